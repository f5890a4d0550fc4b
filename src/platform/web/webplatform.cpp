#include "platform/web/webplatform.h"

#include "platform/identity.h"
#include "platform/native.h"
#include "platform/web/browser.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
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

// Files that come with the program are read, never written: accepting the
// terms goes to the user's own folder, which the browser keeps.
void makeReadOnly(const QString& folder)
{
    QDirIterator files(folder, QDir::Files);
    while (files.hasNext())
        ::chmod(QFile::encodeName(files.next()).constData(), 0444);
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

// The user's own folder in the page's file system, named for the
// application, whose name the page's start set (web/pagestart.cpp).
QString userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

WebPlatform::WebPlatform()
    : NativePlatform(makeNativeTextScaleSetting()),
      m_userFolder(userFolder())
{
    makeReadOnly(programFolder());
    restoreUserFolder(m_userFolder);
}

bool WebPlatform::pointsByTouch()
{
    return browser::pointsByTouch();
}

void WebPlatform::showMessage(const QString& title, const QString& text)
{
    auto* box =
        new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    // As a desktop's message box waits: nothing else takes input until OK.
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    m_message = box;
}

void WebPlatform::endProgram(int exitCode)
{
    // A message on show (a failure's) is read first, as on the desktop, where
    // the run ends once its box is closed. The handler that ends the run
    // stops here all the same; the box is modal, so none other starts.
    if (m_message && m_message->isVisible() && !m_ending) {
        m_ending = true;
        QMessageBox* box = m_message;
        const QString text = box->text();
        QObject::connect(box, &QMessageBox::finished, box,
                         [this, exitCode, text] { endNow(exitCode, text); });
        QObject::connect(box, &QObject::destroyed, qApp, [this, exitCode, text] { endNow(exitCode, text); });
        throw ProgramEnded{exitCode};
    }
    endNow(exitCode, m_message ? m_message->text() : QString());
}

void WebPlatform::endNow(int exitCode, const QString& lastMessage)
{
    m_ending = true;
    try {
        QString text;
        if (!lastMessage.isEmpty())
            text = lastMessage + u'\n';
        //: Shown in the web browser, in the program's place, once it has ended (the menu's Exit, or
        //: the terms declined). %1 is the program's name.
        text += QCoreApplication::translate("WebPlatform", "%1 has ended. Reload the page to start it again.")
                    .arg(programName());
        browser::showEndPage(kProgramName, text.toStdString());
    } catch (...) {
        // The run ends all the same, under the program's name alone.
        browser::showEndPage(kProgramName, std::string());
    }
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

QString programFolder()
{
    // Where the build puts the data files in the page's own file system.
    return QStringLiteral("/numbrook");
}

} // namespace numbrook
