#pragma once

#include <QString>
#include <QStringList>

namespace numbrook {

// Runs a test in one language: installs the program's translation for it (as
// start-up does for the desktop's language) and takes every translation away
// again at the end, so the next test starts in English, left to right.
class LanguageScope {
public:
    // "en" for English, else a shipped language such as "de" or "pt_BR".
    explicit LanguageScope(const QString& language);
    // A translation file of the test's own, such as the pseudo-translation.
    static LanguageScope fromFile(const QString& qmFile);
    ~LanguageScope();
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
    LanguageScope(LanguageScope&&) = default;

    QString installed() const { return m_installed; }

    // English followed by every shipped language: the rows of a test that
    // runs in each.
    static QStringList everyLanguage();

private:
    LanguageScope() = default;
    QString m_installed;
};

} // namespace numbrook
