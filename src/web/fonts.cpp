#include "web/fonts.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

#include <emscripten/eventloop.h>
#include <emscripten/html5.h>
#include <functional>
#include <memory>

namespace numbrook::web {
namespace {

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

// Runs the work in a task of its own once the browser has run its next
// frame's drawing, which for work asked for before the first window shows is
// the frame that first shows it: what that picture does not need can wait.
void afterNextFrame(std::function<void()> work)
{
    // Qt's page draws its windows in animation frame callbacks too. Asked
    // for before a window shows, this callback comes first in the frame that
    // draws it, and the task it sets runs once that frame is drawn.
    emscripten_request_animation_frame(
        [](double, void* work) -> EM_BOOL {
            emscripten_set_timeout(
                [](void* work) {
                    const std::unique_ptr<std::function<void()>> owned(
                        static_cast<std::function<void()>*>(work));
                    (*owned)();
                },
                0, work);
            return EM_FALSE;
        },
        new std::function<void()>(std::move(work)));
}

} // namespace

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
        afterNextFrame([later] {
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

} // namespace numbrook::web
