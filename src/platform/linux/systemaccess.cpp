// Where there is no registry, the two look-ups that find the system
// information viewer are answered from what is installed: the viewer's path
// for the first, and nothing for the second, since no viewer folder is known.
#ifndef _WIN32

#include "systemaccess.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

namespace numbrook {
namespace {

constexpr const char* kViewerKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kViewerValue = "PATH";

// System information viewers of the Linux desktops, most specific first.
constexpr const char* kViewers[] = {"hardinfo2", "hardinfo", "kinfocenter", "lshw-gtk"};

class PosixSystemAccess final : public SystemAccess {
public:
    bool GetKeyValue(std::uint32_t KeyRoot, const std::string& KeyName,
                     const std::string& SubKeyRef, std::string& KeyVal) override
    {
        const bool isViewerKey =
            KeyRoot == HKEY_LOCAL_MACHINE_ROOT
            && QString::fromStdString(KeyName).compare(QLatin1String(kViewerKey), Qt::CaseInsensitive) == 0
            && QString::fromStdString(SubKeyRef).compare(QLatin1String(kViewerValue), Qt::CaseInsensitive) == 0;
        if (isViewerKey) {
            for (const char* viewer : kViewers) {
                const QString path = QStandardPaths::findExecutable(QString::fromLatin1(viewer));
                if (!path.isEmpty()) {
                    KeyVal = path.toStdString();
                    return true;
                }
            }
        }
        KeyVal.clear();
        return false;
    }

    bool fileExists(const std::string& path) override
    {
        return QFileInfo(QString::fromStdString(path)).isFile();
    }

    bool startProgram(const std::string& path) override
    {
        return QProcess::startDetached(QString::fromStdString(path), {});
    }

    void openAddress(const std::string& address) override
    {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
    }
};

} // namespace

std::unique_ptr<SystemAccess> makeNativeSystemAccess()
{
    return std::make_unique<PosixSystemAccess>();
}

} // namespace numbrook

#endif
