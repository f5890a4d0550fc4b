#include "app/translations.h"

#include "widgets/fonts.h"

#include <QCoreApplication>
#include <QDir>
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
    // The names are matched by hand: a name filter would compile a regular
    // expression, and with it load its engine, at every start.
    constexpr QLatin1StringView prefix("numbrook_");
    constexpr QLatin1StringView suffix(".qm");
    QStringList languages;
    for (const QString& name : QDir(QString::fromLatin1(kTranslationsFolder)).entryList(QDir::Files)) {
        if (name.startsWith(prefix) && name.endsWith(suffix) && name.size() > prefix.size() + suffix.size())
            languages << name.sliced(prefix.size(), name.size() - prefix.size() - suffix.size());
    }
    return languages;
}

QString installTranslations(const QStringList& uiLanguages)
{
    // Looked up once a language other than English is asked for.
    QStringList shipped;
    for (const QString& uiLanguage : uiLanguages) {
        // "pt-BR" is shipped as "pt_BR"; "de-AT" falls back to "de".
        const QLocale locale(uiLanguage);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            break;
        if (shipped.isEmpty())
            shipped = shippedLanguages();
        const QString name = locale.name();                // e.g. de_AT, pt_BR, zh_CN
        const QString language = name.section(u'_', 0, 0); // e.g. de
        for (const QString& candidate : {name, language}) {
            if (shipped.contains(candidate) && install(QStringLiteral("numbrook"), candidate)) {
                install(QStringLiteral("qtbase"), candidate);
                setShownScript(QLocale(candidate).script());
                return candidate;
            }
        }
    }
    setShownScript(QLocale::LatinScript);
    return {};
}

QString isolated(const QString& run)
{
    return QChar(kFirstStrongIsolate) + run + QChar(kPopDirectionalIsolate);
}

} // namespace numbrook
