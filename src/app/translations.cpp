#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

namespace numbrook {
namespace {

// Built into the program (see src/app/CMakeLists.txt): numbrook_<language>.qm and
// Qt's qtbase_<language>.qm for each shipped language.
constexpr char kTranslationsFolder[] = ":/i18n";

constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';

// Qt lays a window out right to left when the program's translation says so;
// each translation answers this with "LTR" or "RTL".
//: "LTR" for a language written left to right, "RTL" for one written right to left.
[[maybe_unused]] constexpr char kLayoutDirection[] =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

bool install(const QString& catalogue, const QString& language)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(catalogue + u'_' + language, QString::fromLatin1(kTranslationsFolder))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

QStringList shippedLanguages()
{
    QStringList languages;
    const QDir folder(QString::fromLatin1(kTranslationsFolder), QStringLiteral("numbrook_*.qm"));
    for (const QFileInfo& file : folder.entryInfoList())
        languages << file.completeBaseName().mid(int(sizeof "numbrook_") - 1);
    return languages;
}

QString installTranslations(const QStringList& uiLanguages)
{
    const QStringList shipped = shippedLanguages();
    for (const QString& uiLanguage : uiLanguages) {
        // "pt-BR" is shipped as "pt_BR"; "de-AT" falls back to "de".
        const QLocale locale(uiLanguage);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return {};
        const QString name = locale.name();                // e.g. de_AT, pt_BR, zh_CN
        const QString language = name.section(u'_', 0, 0); // e.g. de
        for (const QString& candidate : {name, language}) {
            if (shipped.contains(candidate) && install(QStringLiteral("numbrook"), candidate)) {
                install(QStringLiteral("qtbase"), candidate);
                return candidate;
            }
        }
    }
    return {};
}

QString isolated(const QString& run)
{
    return QChar(kFirstStrongIsolate) + run + QChar(kPopDirectionalIsolate);
}

} // namespace numbrook
