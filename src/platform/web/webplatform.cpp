#include "platform/web/webplatform.h"

#include "platform/identity.h"
#include "platform/native.h"
#include "platform/web/browser.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QStandardPaths>

#include <emscripten.h>
#include <sys/stat.h>

namespace numbrook {
namespace {

// The browser's storage holds the user's folder as one entry: each file's
// name with its content in base64.
constexpr char kStorageKey[] = "numbrook/user-data";

// The fonts the design needs, cut down to the program's own texts in every
// language it speaks (see src/platform/web/CMakeLists.txt); a browser page
// can use no font of the system's.
void addFonts()
{
    QDirIterator fonts(QStringLiteral(":/fonts"));
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
}

// Files that come with the program are read, never written: accepting the
// terms goes to the user's own folder, which the browser keeps.
void makeReadOnly(const QString& folder)
{
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        ::chmod(QFile::encodeName(folder + u'/' + name).constData(), 0444);
    ::chmod(QFile::encodeName(folder).constData(), 0555);
}

void restoreUserFolder(const QString& folder)
{
    const std::optional<std::string> stored = browser::storedText(kStorageKey);
    if (!stored)
        return;
    const QJsonObject files = QJsonDocument::fromJson(QByteArray::fromStdString(*stored)).object();
    if (files.isEmpty() || !QDir().mkpath(folder))
        return;
    for (auto file = files.begin(); file != files.end(); ++file) {
        // Only plain names: an entry cannot reach outside the folder.
        if (file.key().isEmpty() || file.key().contains(u'/') || file.key().startsWith(u'.'))
            continue;
        QFile out(folder + u'/' + file.key());
        if (out.open(QIODevice::WriteOnly))
            out.write(QByteArray::fromBase64(file.value().toString().toLatin1()));
    }
}

} // namespace

WebPlatform::WebPlatform()
    : m_userFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
{
    addFonts();
    makeReadOnly(QString::fromStdString(programFolder()));
    restoreUserFolder(m_userFolder);
}

void WebPlatform::showMessage(const std::string& title, const std::string& text)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, QString::fromStdString(title),
                                QString::fromStdString(text), QMessageBox::Ok,
                                QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    m_message = box;
}

void WebPlatform::endProgram(int exitCode)
{
    std::string text;
    if (m_message)
        text = m_message->text().toStdString() + '\n';
    //: Shown in the web browser, in the program's place, once it has ended (the menu's Exit, or
    //: the terms declined). %1 is the program's name.
    text += QCoreApplication::translate("WebPlatform", "%1 has ended. Reload the page to start it again.")
                .arg(QString::fromLatin1(kProgramName))
                .toStdString();
    browser::showEndPage(kProgramName, text);
    emscripten_force_exit(exitCode);
}

void WebPlatform::userDataWritten()
{
    QJsonObject files;
    for (const QString& name : QDir(m_userFolder).entryList(QDir::Files)) {
        QFile in(m_userFolder + u'/' + name);
        if (in.open(QIODevice::ReadOnly))
            files.insert(name, QString::fromLatin1(in.readAll().toBase64()));
    }
    // Refused storage (a private window) keeps the files for this visit only.
    browser::storeText(kStorageKey, QJsonDocument(files).toJson(QJsonDocument::Compact).toStdString());
}

std::unique_ptr<Platform> makeNativePlatform()
{
    return std::make_unique<WebPlatform>();
}

std::vector<std::string> preferredLanguages()
{
    return browser::languages();
}

std::string programFolder()
{
    // Where the build puts the data files in the page's own file system.
    return "/numbrook";
}

} // namespace numbrook
