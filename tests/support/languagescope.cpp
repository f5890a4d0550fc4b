#include "languagescope.h"

#include "app/translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace numbrook {

LanguageScope::LanguageScope(const QString& language)
{
    if (language != QStringLiteral("en"))
        m_installed = installTranslations({language});
}

LanguageScope LanguageScope::fromFile(const QString& qmFile)
{
    LanguageScope scope;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(qmFile)) {
        QCoreApplication::installTranslator(translator);
        scope.m_installed = qmFile;
    } else {
        delete translator;
    }
    return scope;
}

LanguageScope::~LanguageScope()
{
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

QStringList LanguageScope::everyLanguage()
{
    return QStringList{QStringLiteral("en")} + shippedLanguages();
}

} // namespace numbrook
