#include "platform/web/webplatform.h"

#include "platform/identity.h"
#include "platform/native.h"
#include "platform/web/browser.h"
#include "platform/web/pageroom.h"
#include "platform/web/screenreader.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMessageBox>
#include <QResource>
#include <QStandardPaths>
#include <QWidget>

#include <emscripten.h>
#include <sys/stat.h>

namespace numbrook {
namespace {

// The browser's storage holds the user's folder as one entry: each file's
// name with its content in base64.
constexpr char kStorageKey[] = "numbrook/user-data";

// The fonts the design needs, cut down to the program's own texts in every
// language it speaks, one folder for each script (see
// src/platform/web/CMakeLists.txt); a browser page can use no font of the
// system's.
void addFontsOf(const QString& script)
{
    QDirIterator fonts(QStringLiteral(":/fonts/") + script, QDir::Files);
    while (fonts.hasNext()) {
        // Read where the program keeps it, uncompressed, rather than copied.
        const QResource font(fonts.next());
        if (font.compressionAlgorithm() == QResource::NoCompression)
            QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), font.size()));
        else
            QFontDatabase::addApplicationFont(font.fileName());
    }
}

// The scripts a language's texts draw from, by its name for the page (the
// build's fonts/scripts.txt); none for a language it does not list.
QStringList scriptsOf(const QString& language)
{
    QFile scripts(QStringLiteral(":/fonts/scripts.txt"));
    if (!scripts.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!scripts.atEnd()) {
        const QStringList line =
            QString::fromUtf8(scripts.readLine()).trimmed().split(u' ', Qt::SkipEmptyParts);
        if (!line.isEmpty() && line.first() == language)
            return line.mid(1);
    }
    return {};
}

// The fonts of the scripts the shown language draws from come before the
// first window shows; the others, which a digit typed in another script
// needs, once it is on show (all at once where the language is not listed).
void addFonts(const QString& language)
{
    const QStringList first = scriptsOf(language);
    QStringList later;
    QDirIterator scripts(QStringLiteral(":/fonts"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (scripts.hasNext()) {
        const QString script = scripts.nextFileInfo().fileName();
        if (first.isEmpty() || first.contains(script))
            addFontsOf(script);
        else
            later << script;
    }
    if (!later.isEmpty())
        browser::afterNextFrame([later] {
            for (const QString& script : later)
                addFontsOf(script);
        });
    // Qt's own texts (the menus, a message box and its buttons) are drawn in
    // the application's font. Qt's page would bring a font for them; this
    // page brings none but the program's, whose sans serif faces stand in,
    // one for each script.
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans Arabic UI"),
                      QStringLiteral("Noto Sans CJK SC")});
    QApplication::setFont(font);
}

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

// The user's own folder in the page's file system. A page has no program
// file whose name names it, as on the desktop, so the program's name does.
QString userFolder()
{
    QCoreApplication::setApplicationName(programName().toLower());
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// An on-screen keyboard that fits the box with the focus: a number pad for
// a box that takes a number.
void fitKeyboard(QObject* focus)
{
    const auto* box = qobject_cast<QWidget*>(focus);
    constexpr Qt::InputMethodHints numbers = Qt::ImhDigitsOnly | Qt::ImhFormattedNumbersOnly;
    browser::setKeyboardForNumbers(box && (box->inputMethodHints() & numbers));
}

// Qt reads a modifier key's own event as the desktop systems report it: the
// state before the key, which Qt turns around (an Alt press then carries
// Alt). A browser reports the state after the key, so Qt's page turns it
// the wrong way: Alt pressed comes without Alt, and the menu bar, which opens
// on Alt pressed and released alone, never sees it. The state is set as the
// desktop systems give it before any widget sees the key. (Qt 6.8.2's wasm
// plugin, qwasmevent.cpp: a key event's modifiers are the browser's state
// of the event, KeyboardModifier::getForEvent.)
class ModifierKeys final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers own = modifierOf(key->key());
            const Qt::KeyboardModifiers before = key->QInputEvent::modifiers();
            if (own != Qt::NoModifier)
                key->setModifiers(type == QEvent::KeyRelease ? before | own : before & ~own);
        }
        return QObject::eventFilter(receiver, event);
    }

private:
    static Qt::KeyboardModifiers modifierOf(int key)
    {
        switch (key) {
        case Qt::Key_Alt:
            return Qt::AltModifier;
        case Qt::Key_Shift:
            return Qt::ShiftModifier;
        case Qt::Key_Control:
            return Qt::ControlModifier;
        case Qt::Key_Meta:
            return Qt::MetaModifier;
        default:
            return Qt::NoModifier;
        }
    }
};

} // namespace

WebPlatform::WebPlatform()
    : m_userFolder(userFolder())
{
    //: The language of this translation as a web page names it (a BCP 47 tag: "de", "pt-BR",
    //: "zh-CN"), so that a screen reader reads the page in it.
    const QString language = QCoreApplication::translate("WebPlatform", "en");
    addFonts(language);
    makeReadOnly(programFolder());
    restoreUserFolder(m_userFolder);
    QObject::connect(qApp, &QGuiApplication::focusObjectChanged, qApp, fitKeyboard);
    browser::setPageLanguage(language.toStdString(), QGuiApplication::layoutDirection() == Qt::RightToLeft);
    web::giveWindowsRoom();
    qApp->installEventFilter(new ModifierKeys(qApp));
    //: The first thing a screen reader meets on the web page: a button that makes the
    //: program's controls readable. %1 is the program's name.
    web::startScreenReaderBridge(
        QCoreApplication::translate("WebPlatform", "Read %1 with a screen reader").arg(programName()),
        programName());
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

std::unique_ptr<Platform> makeNativePlatform()
{
    return std::make_unique<WebPlatform>();
}

QString programFolder()
{
    // Where the build puts the data files in the page's own file system.
    return QStringLiteral("/numbrook");
}

} // namespace numbrook
