#include "agreementstore.h"

#include "agreement.h"
#include "appcontext.h"
#include "handler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace numbrook {
namespace {

constexpr char kAgreementName[] = "agree.dat";
constexpr char kTermsName[] = "license.txt";
constexpr char kAcceptance[] = "yes\r\n";

[[noreturn]] void failToRead(const QString& path, const QString& problem)
{
    throw Failure(QStringLiteral("Cannot read the file \"%1\": %2.")
                      .arg(QDir::toNativeSeparators(path), problem));
}

QByteArray readWhole(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        failToRead(path, QStringLiteral("file not found"));
    if (info.isDir())
        failToRead(path, QStringLiteral("it is a folder, not a file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        failToRead(path, QStringLiteral("the file is not readable (%1)").arg(file.errorString()));
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        failToRead(path, QStringLiteral("the file is not readable (%1)").arg(file.errorString()));
    return content;
}

// Empty on success, else what went wrong.
QString writeWhole(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return file.errorString();
    return {};
}

} // namespace

AgreementStore::AgreementStore(const AppContext& context, QString userDataDir)
    : m_agreementFile(context.dataFile(QString::fromLatin1(kAgreementName))),
      m_termsFile(context.dataFile(QString::fromLatin1(kTermsName))),
      m_userDataDir(std::move(userDataDir))
{
}

QString AgreementStore::defaultUserDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString AgreementStore::userAgreementFile() const
{
    return m_userDataDir.isEmpty() ? QString()
                                   : m_userDataDir + u'/' + QString::fromLatin1(kAgreementName);
}

std::string AgreementStore::readAgreement() const
{
    const QString userFile = userAgreementFile();
    const QString path = !userFile.isEmpty() && QFileInfo::exists(userFile) ? userFile : m_agreementFile;
    const QByteArray content = readWhole(path);
    std::optional<std::string> field = ReadFirstField(std::string_view(content.constData(), content.size()));
    if (!field)
        failToRead(path, QStringLiteral("reading past the end of the file"));
    return *field;
}

QString AgreementStore::readTerms() const
{
    const QByteArray content = readWhole(m_termsFile);
    return QString::fromStdString(JoinTermsLines(std::string_view(content.constData(), content.size())));
}

void AgreementStore::recordAcceptance() const
{
    const QByteArray content(kAcceptance);
    const QString besideProgram = writeWhole(m_agreementFile, content);
    if (besideProgram.isEmpty())
        return;

    const QString userFile = userAgreementFile();
    QString inUserFolder = QStringLiteral("no folder of the user's own is known");
    if (!userFile.isEmpty()) {
        inUserFolder = QDir().mkpath(m_userDataDir) ? writeWhole(userFile, content)
                                                    : QStringLiteral("the folder cannot be created");
        if (inUserFolder.isEmpty())
            return;
    }
    throw Failure(QStringLiteral("Cannot record the acceptance of the terms. \"%1\": %2. \"%3\": %4.")
                      .arg(QDir::toNativeSeparators(m_agreementFile), besideProgram,
                           QDir::toNativeSeparators(userFile.isEmpty() ? m_userDataDir : userFile),
                           inUserFolder));
}

} // namespace numbrook
