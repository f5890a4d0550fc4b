#include "drill/facepicture.h"

#include "app/handler.h"
#include "app/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>

#include <cstdint>

namespace numbrook {
namespace {

// Faces are small; anything far larger is not one of ours.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
constexpr qint64 kMaxPixels = 4096LL * 4096LL;

// The header's numbers, little-endian. The bytes are taken one by one, each
// through the array's own bounds-checked access, before Qt puts them together.
template <typename Number>
Number readLittleEndian(const QByteArray& data, int offset)
{
    char bytes[sizeof(Number)];
    for (std::size_t i = 0; i < sizeof(Number); ++i)
        bytes[i] = data.at(offset + static_cast<int>(i));
    return qFromLittleEndian<Number>(bytes);
}

std::uint32_t readLE32(const QByteArray& data, int offset)
{
    return readLittleEndian<std::uint32_t>(data, offset);
}

std::uint16_t readLE16(const QByteArray& data, int offset)
{
    return readLittleEndian<std::uint16_t>(data, offset);
}

// Qt decodes a truncated bitmap without complaint, so the header's promises
// are checked against the file before it is decoded.
QString bitmapProblem(const QByteArray& data)
{
    constexpr int kFileHeader = 14;
    if (data.size() < kFileHeader + 16)
        return QCoreApplication::translate("FacePicture", "the picture is cut short");
    const std::uint32_t pixelOffset = readLE32(data, 10);
    const std::uint32_t infoSize = readLE32(data, 14);
    if (infoSize < 40 || kFileHeader + static_cast<qint64>(infoSize) > data.size())
        return QCoreApplication::translate("FacePicture", "the picture is cut short");
    const auto width = static_cast<std::int32_t>(readLE32(data, 18));
    const auto height = static_cast<std::int32_t>(readLE32(data, 22));
    const std::uint16_t bitsPerPixel = readLE16(data, 28);
    const std::uint32_t compression = readLE32(data, 30);
    const qint64 rows = height < 0 ? -static_cast<qint64>(height) : height;
    if (width <= 0 || rows == 0 || width * rows > kMaxPixels)
        return QCoreApplication::translate("FacePicture", "the picture's size is not plausible");
    if (compression == 0 && bitsPerPixel > 0) {
        const qint64 stride = ((static_cast<qint64>(width) * bitsPerPixel + 31) / 32) * 4;
        if (static_cast<qint64>(pixelOffset) + stride * rows > data.size())
            return QCoreApplication::translate("FacePicture", "the picture is cut short");
    }
    return {};
}

[[noreturn]] void fail(const QString& path, const QString& problem)
{
    //: %1 is the picture file's path, %2 what went wrong (one of the texts below).
    throw Failure(QCoreApplication::translate("FacePicture", "Cannot show the picture \"%1\": %2.")
                      .arg(isolated(path), problem));
}

QPixmap readPicture(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile())
        fail(path, QCoreApplication::translate("FacePicture", "file not found"));
    if (!file.open(QIODevice::ReadOnly))
        fail(path, file.errorString());
    if (file.size() > kMaxFileBytes)
        fail(path, QCoreApplication::translate("FacePicture", "the file is too large to be a face picture"));
    const QByteArray data = file.readAll();
    if (data.isEmpty())
        fail(path, QCoreApplication::translate("FacePicture", "the file is empty"));
    if (data.startsWith("BM")) {
        const QString problem = bitmapProblem(data);
        if (!problem.isEmpty())
            fail(path, problem);
    }
    QImage image;
    if (!image.loadFromData(data))
        fail(path, QCoreApplication::translate("FacePicture", "the file is not a picture"));
    return QPixmap::fromImage(std::move(image));
}

// "gsmile@2x.bmp" for "gsmile.bmp": the name that desktops use for pictures
// drawn for screens with two device pixels to a pixel.
QString doubleSizePath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype end = dot > slash ? dot : path.size();
    return path.left(end) + QStringLiteral("@2x") + path.mid(end);
}

} // namespace

QPixmap loadFacePicture(const QString& path, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0) {
        const QString sharp = doubleSizePath(path);
        if (QFileInfo(sharp).isFile()) {
            QPixmap pixmap = readPicture(sharp);
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    return readPicture(path);
}

} // namespace numbrook
