#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QTranslator;

namespace numbrook {

// Runs a test in one language: installs the program's translation for it (as
// start-up does for the desktop's language) and takes those translations away
// again at the end, and only those, so the next test starts as this one did.
class LanguageScope {
public:
    // "en" for English, else a shipped language such as "de" or "pt_BR".
    explicit LanguageScope(const QString& language);
    // What start-up installs for a desktop whose languages are uiLanguages.
    static LanguageScope fromDesktop(const QStringList& uiLanguages);
    // A translation file of the test's own, such as the pseudo-translation.
    static LanguageScope fromFile(const QString& qmFile);
    ~LanguageScope();
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
    LanguageScope(LanguageScope&& other) noexcept;
    LanguageScope& operator=(LanguageScope&&) = delete;

    QString installed() const { return m_installed; }

    // English followed by every shipped language: the rows of a test that
    // runs in each.
    static QStringList everyLanguage();

private:
    LanguageScope() = default;
    void installAsStartUp(const QStringList& uiLanguages);
    // The translators of the application that were not there before.
    static QList<QPointer<QTranslator>> installedSince(const QList<QTranslator*>& before);

    QString m_installed;
    QList<QPointer<QTranslator>> m_translators;
};

} // namespace numbrook
