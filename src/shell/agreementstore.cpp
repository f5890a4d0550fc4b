#include "shell/agreementstore.h"

#include "shell/agreement.h"

#include "app/appcontext.h"
#include "app/handler.h"
#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <limits>

namespace numbrook {
namespace {

constexpr char kAgreementName[] = "agree.dat";
constexpr char kTermsName[] = "license.txt";
constexpr char kAcceptance[] = "yes\r\n";

[[noreturn]] void failToRead(const QString& path, const QString& problem)
{
    //: %1 is the file's path, %2 what went wrong (one of the texts below).
    throw Failure(QCoreApplication::translate("AgreementStore", "Cannot read the file \"%1\": %2.")
                      .arg(isolated(QDir::toNativeSeparators(path)), problem));
}

// The number that picks the plural form for a count of any size. The plural
// rules of every language look at most at a count's last two digits and at
// whether it is 0, 1 or 2, so a count too large for tr() is represented by
// one that shares its last six digits.
int pluralCount(qint64 count)
{
    if (count <= std::numeric_limits<int>::max())
        return static_cast<int>(count);
    return 1'000'000'000 + static_cast<int>(count % 1'000'000);
}

// A terms text is a page or two. A file a thousand times that size is not
// one, and the text box would take minutes and gigabytes to show it.
constexpr qint64 kMaxTermsBytes = 1024 * 1024;
// Only whether the agreement's first field is "no" matters, so reading stops
// once this much of the field is in hand.
constexpr qint64 kFieldBytesKept = 64 * 1024;

// Opens a data file for reading. Only a plain file will do: opening a named
// pipe would wait for a writer that never comes.
void openForReading(QFile& file)
{
    const QString path = file.fileName();
    const QFileInfo info(path);
    if (!info.exists())
        failToRead(path, QCoreApplication::translate("AgreementStore", "file not found"));
    if (info.isDir())
        failToRead(path, QCoreApplication::translate("AgreementStore", "it is a folder, not a file"));
    if (!info.isFile())
        failToRead(path, QCoreApplication::translate("AgreementStore", "it is not a plain file"));
    if (!file.open(QIODevice::ReadOnly))
        failToRead(path,
                   QCoreApplication::translate("AgreementStore", "the file is not readable (%1)")
                       .arg(file.errorString()));
}

QByteArray readWhole(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    openForReading(file);
    if (file.size() > maxBytes)
        //: %1 is the file's size in bytes, always more than a million.
        failToRead(path,
                   QCoreApplication::translate("AgreementStore",
                                               "the file is too large (%1 bytes) to be the terms text",
                                               nullptr, pluralCount(file.size()))
                       .arg(isolated(QString::number(file.size()))));
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        failToRead(path,
                   QCoreApplication::translate("AgreementStore", "the file is not readable (%1)")
                       .arg(file.errorString()));
    return content;
}

// The start of the file from its first character that is not a blank, up to
// some kFieldBytesKept bytes: enough to hold the first field or to show that
// it is longer than "no". Blanks before it are read past, not kept.
QByteArray readFieldStart(const QString& path)
{
    QFile file(path);
    openForReading(file);
    QByteArray start;
    QByteArray chunk(kFieldBytesKept, Qt::Uninitialized);
    while (start.size() < kFieldBytesKept) {
        const qint64 got = file.read(chunk.data(), chunk.size());
        if (got < 0)
            failToRead(path,
                       QCoreApplication::translate("AgreementStore", "the file is not readable (%1)")
                           .arg(file.errorString()));
        if (got == 0)
            break;
        qint64 from = 0;
        while (start.isEmpty() && from < got && (chunk[from] == ' ' || chunk[from] == '\t'))
            ++from;
        start.append(chunk.constData() + from, got - from);
    }
    return start;
}

// Empty on success, else what went wrong.
QString writeWhole(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return file.errorString();
    // Flushed here, not left to commit: on a full disk Qt 6.4's commit puts
    // the empty new file in place of the old one and reports success.
    if (!file.flush()) {
        const QString problem = file.errorString();
        file.cancelWriting();
        return problem;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace

AgreementStore::AgreementStore(const AppContext& context, QString userDataDir)
    : m_agreementFile(context.dataFile(QString::fromLatin1(kAgreementName))),
      m_termsFile(context.dataFile(QString::fromLatin1(kTermsName))),
      m_userDataDir(std::move(userDataDir)),
      m_platform(context.platform)
{
}

QString AgreementStore::defaultUserDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString AgreementStore::userAgreementFile() const
{
    return m_userDataDir.isEmpty() ? QString() : m_userDataDir + u'/' + QString::fromLatin1(kAgreementName);
}

QByteArray AgreementStore::readAgreement() const
{
    const QString userFile = userAgreementFile();
    const QString path = !userFile.isEmpty() && QFileInfo::exists(userFile) ? userFile : m_agreementFile;
    const QByteArray content = readFieldStart(path);
    std::optional<QByteArray> field = ReadFirstField(content);
    if (!field)
        failToRead(path, QCoreApplication::translate("AgreementStore", "reading past the end of the file"));
    return *field;
}

QString AgreementStore::readTerms() const
{
    const QByteArray content = readWhole(m_termsFile, kMaxTermsBytes);
    return QString::fromUtf8(JoinTermsLines(content));
}

void AgreementStore::recordAcceptance() const
{
    const QByteArray content(kAcceptance);
    const QString besideProgram = writeWhole(m_agreementFile, content);
    if (besideProgram.isEmpty())
        return;

    const QString userFile = userAgreementFile();
    QString inUserFolder =
        QCoreApplication::translate("AgreementStore", "no folder of the user's own is known");
    if (!userFile.isEmpty()) {
        inUserFolder = QDir().mkpath(m_userDataDir)
            ? writeWhole(userFile, content)
            : QCoreApplication::translate("AgreementStore", "the folder cannot be created");
        if (inUserFolder.isEmpty()) {
            m_platform.userDataWritten();
            return;
        }
    }
    //: %1 and %3 are the paths of the two places tried, %2 and %4 what went wrong at each.
    throw Failure(QCoreApplication::translate(
                      "AgreementStore", "Cannot record the acceptance of the terms. \"%1\": %2. \"%3\": %4.")
                      .arg(isolated(QDir::toNativeSeparators(m_agreementFile)), besideProgram,
                           isolated(QDir::toNativeSeparators(userFile.isEmpty() ? m_userDataDir : userFile)),
                           inUserFolder));
}

} // namespace numbrook
