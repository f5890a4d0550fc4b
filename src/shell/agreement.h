#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace numbrook {

// The first field of the agreement file, read as a list field: leading blanks
// (spaces and tabs) are skipped; the field ends at a comma or at the end of
// the line; a field that begins with a double quote runs to the closing quote
// (or to the end of the file), the quotes not being part of it. Nothing when
// the file holds no field at all.
std::optional<QByteArray> ReadFirstField(QByteArrayView fileContent);

// The terms text as the terms window shows it: every line followed by CR LF,
// the last one too when the file does not end with a line end. A line ends at
// LF or CR LF; a CR not followed by LF belongs to the line.
QByteArray JoinTermsLines(QByteArrayView fileContent);

} // namespace numbrook
