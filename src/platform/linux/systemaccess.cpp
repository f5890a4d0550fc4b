// The free desktops' side of SystemAccess: the system information viewer is
// the first of the desktops' viewers that is installed; programs and web
// addresses go through Qt.
#include "platform/systemaccess.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

namespace numbrook {
namespace {

// System information viewers of the Linux desktops, most specific first.
constexpr const char* kViewers[] = {"hardinfo2", "hardinfo", "kinfocenter", "lshw-gtk"};

class PosixSystemAccess final : public SystemAccess {
public:
    std::optional<std::string> systemInfoViewer() override
    {
        for (const char* viewer : kViewers) {
            const QString path = QStandardPaths::findExecutable(QString::fromLatin1(viewer));
            if (!path.isEmpty())
                return path.toStdString();
        }
        return std::nullopt;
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
