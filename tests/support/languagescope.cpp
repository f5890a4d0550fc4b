/*
 * Installs translators on the running application and later takes away only those. Start-up's own
 * installer does not hand back the translators it makes, so the application's direct children are
 * compared before and after the call; a scope loaded from a file records its own translator
 * instead. Guarded pointers carry the record to the destructor.
 */
#include "languagescope.h"

#include "app/translations.h"

#include <QCoreApplication>
#include <QTranslator>

#include <utility>

namespace numbrook {
namespace {

QList<QTranslator*> applicationTranslators()
{
    return QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
}

} // namespace

QList<QPointer<QTranslator>> LanguageScope::installedSince(const QList<QTranslator*>& before)
{
    QList<QPointer<QTranslator>> added;
    for (QTranslator* translator : applicationTranslators()) {
        if (!before.contains(translator))
            added.append(translator);
    }
    return added;
}

LanguageScope::LanguageScope(const QString& language)
{
    if (language != QStringLiteral("en"))
        installAsStartUp({language});
}

LanguageScope LanguageScope::fromDesktop(const QStringList& uiLanguages)
{
    LanguageScope scope;
    scope.installAsStartUp(uiLanguages);
    return scope;
}

void LanguageScope::installAsStartUp(const QStringList& uiLanguages)
{
    const QList<QTranslator*> before = applicationTranslators();
    m_installed = installTranslations(uiLanguages);
    // With two translators there before and three after, only the third is recorded.
    m_translators = installedSince(before);
}

// Emptying the source's list keeps its destructor from removing translators that the new scope now
// holds.
LanguageScope::LanguageScope(LanguageScope&& other) noexcept
    : m_installed(std::move(other.m_installed)),
      m_translators(std::exchange(other.m_translators, {}))
{
}

LanguageScope LanguageScope::fromFile(const QString& qmFile)
{
    LanguageScope scope;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(qmFile)) {
        QCoreApplication::installTranslator(translator);
        scope.m_installed = qmFile;
        scope.m_translators.append(translator);
    } else {
        // A file that fails to load leaves installed() empty and nothing to remove.
        delete translator;
    }
    return scope;
}

LanguageScope::~LanguageScope()
{
    for (const QPointer<QTranslator>& translator : std::as_const(m_translators)) {
        // Null when something else deleted the translator first.
        if (!translator)
            continue;
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

QStringList LanguageScope::everyLanguage()
{
    return QStringList{QStringLiteral("en")} + shippedLanguages();
}

} // namespace numbrook
