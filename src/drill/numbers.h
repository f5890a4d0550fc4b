#pragma once

#include <QByteArrayView>
#include <QString>

namespace numbrook {

// The value of the longest leading part of text (UTF-8) that reads as a
// number, with blanks, tabs and line feeds anywhere skipped first; 0 if there
// is none. Digits of any script count at their value ("٤٢" is 42); only "."
// is a decimal point, whatever the language. Read as bytes, so that a byte
// that is not UTF-8 stops the number as any other non-digit does.
double readNumber(QByteArrayView text);

// The shortest decimal form of value, with a blank in place of a plus sign.
QString formatScoreNumber(double value);

} // namespace numbrook
