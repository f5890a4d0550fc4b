#pragma once

#include <QPixmap>
#include <QString>

namespace numbrook {

// Reads a face picture from disk. On a screen with more than one device pixel
// to a pixel it reads the twice-as-large picture beside it ("gsmile@2x.bmp"
// for "gsmile.bmp") where there is one, so that the face stays sharp at the
// same size. Throws Failure, naming the file and what is wrong with it, if it
// is missing or is not a picture that can be shown.
QPixmap loadFacePicture(const QString& path, qreal devicePixelRatio = 1.0);

} // namespace numbrook
