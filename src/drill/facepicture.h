#pragma once

#include <QPixmap>
#include <QString>

namespace numbrook {

// Reads a face picture from disk. Throws Failure, naming the file and what is
// wrong with it, if it is missing or is not a picture that can be shown.
QPixmap loadFacePicture(const QString& path);

} // namespace numbrook
