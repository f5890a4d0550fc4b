#pragma once

#include <QByteArray>
#include <QString>

namespace numbrook {

struct AppContext;
class Platform;

// The files of the terms window: the agreement file and the terms text beside
// the program, and the user's own copy of the agreement file, used where the
// program folder cannot be written (a system-wide install). Every problem is
// thrown as a Failure that names the file and what went wrong.
class AgreementStore {
public:
    AgreementStore(const AppContext& context, QString userDataDir);

    // The first field of the agreement file; the user's copy wins where it exists.
    QByteArray readAgreement() const;
    // The terms text, each line followed by CR LF.
    QString readTerms() const;
    // Records acceptance ("yes", CR LF) beside the program, or else in the
    // user's folder. A write that fails leaves the file as it was.
    void recordAcceptance() const;

    QString userAgreementFile() const;

    // Where an acceptance is recorded when the program folder is not writable.
    static QString defaultUserDataDir();

private:
    QString m_agreementFile;
    QString m_termsFile;
    QString m_userDataDir;
    Platform& m_platform;
};

} // namespace numbrook
