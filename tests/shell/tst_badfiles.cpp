// The agreement file and the terms text as a half-finished copy, a stray
// folder or a full disk may leave them. Each case ends in the window it should
// or in a clear message naming the file; never a crash or a hang, and no file
// beside the program changes.
#include "controls.h"
#include "programfixture.h"

#include "shell/mainwindow.h"
#include "shell/termswindow.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#ifndef _WIN32
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <thread>

using namespace numbrook;

namespace {

// What stands at the tested file's path when the program starts. The test's switch builds each
// one.
enum class Shape {
    Missing,          // no such file
    Content,          // a plain file: head, then filler up to size
    Folder,           // a folder of that name
    NamedPipe,        // a pipe with nobody writing to it
    NoReadPermission, // a plain file its owner may not read
};

enum class Outcome {
    Message,    // a message naming the file and the problem, and the end
    TermsShown, // the terms window, showing the expected text
    MainWindow, // straight on to the main window
};

} // namespace

// The macro specialises a Qt template and so must stand at global scope, outside the unnamed
// namespace that holds the enums.
Q_DECLARE_METATYPE(Shape)
Q_DECLARE_METATYPE(Outcome)

namespace {

// A qint64, so that 100 * kMegabyte has the type of the size column without a cast; the 0LL of the
// other rows is there for the same reason.
constexpr qint64 kMegabyte = 1024 * 1024;

#ifndef _WIN32

// Root reads any file whatever its permissions. For as long as this lives
// the thread gives up that right (it keeps it in its permitted set, so it can
// take it back), so that a file without read permission is unreadable.
class WithoutRootsOverride {
public:
    // If either call fails m_active stays false and nothing is undone later. The caller gets no
    // error, so it has to try for itself whether the file has become unreadable.
    WithoutRootsOverride()
    {
        // Version 3 of the interface passes 64 capability bits as two 32-bit structures, hence the
        // arrays of two. The header's pid stays zero, which means the calling thread.
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        // Either capability alone is enough to read the file, so both go. Their numbers are below
        // 32, so both bits lie in the first structure.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_active = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~WithoutRootsOverride()
    {
        // Going on without the rights would change what later tests can read, so the whole run
        // ends here.
        if (m_active && syscall(SYS_capset, &m_header, m_saved) != 0)
            qFatal("cannot take the right to read any file back");
    }
    WithoutRootsOverride(const WithoutRootsOverride&) = delete;
    WithoutRootsOverride& operator=(const WithoutRootsOverride&) = delete;

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_active = false;
};

// Opens the pipe's writing end if the reader is still waiting after a while,
// so that a reader stuck on it shows as a failed test, not a hung suite.
class PipeWatchdog {
public:
    // The thread is started in the body, not in the initialiser list: m_thread is declared before
    // the mutex, the condition variable and the flags, which must exist before the thread uses
    // them.
    explicit PipeWatchdog(QString pipe)
        : m_pipe(std::move(pipe))
    {
        m_thread = std::thread([this] {
            std::unique_lock lock(m_mutex);
            // The condition is checked before waiting and after each wake-up, so a stop() that
            // came first is not missed. False means that 20 seconds went by without one.
            if (m_woken.wait_for(lock, std::chrono::seconds(20), [this] { return m_done; }))
                return;
            m_hung = true;
            // Opening a pipe for reading blocks until a writer appears. This open lets the reader
            // go on, and closing at once gives it the end of the file instead of data.
            const int fd = ::open(QFile::encodeName(m_pipe).constData(), O_WRONLY);
            if (fd >= 0)
                ::close(fd);
        });
    }
    ~PipeWatchdog() { stop(); }
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;

    // Whether the reader had to be set free.
    bool stop()
    {
        // The test calls stop() itself and the destructor calls it again; after the join the
        // thread is no longer joinable, and the second call only returns the result.
        if (m_thread.joinable()) {
            {
                // Setting the flag under the mutex keeps it from falling between the thread's
                // check and its wait. The inner block must end before the join, since the thread
                // needs the mutex to wake up.
                std::lock_guard lock(m_mutex);
                m_done = true;
            }
            m_woken.notify_one();
            m_thread.join();
        }
        return m_hung;
    }

private:
    QString m_pipe;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_woken;
    bool m_done = false;
    std::atomic<bool> m_hung = false;
};
#endif

// What a folder holds: every entry's name, kind, size and time of change, and
// the content of the small files.
QStringList snapshot(const QString& folder)
{
    // Two snapshots are compared as lists, so the entries are sorted by name. A file of a megabyte
    // or more is told apart by size and time alone.
    QStringList entries;
    const QDir dir(folder);
    // Hidden brings in stray dot files and System the named pipe, which QDir would otherwise leave
    // out.
    for (const QFileInfo& info : dir.entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        QString entry = QStringLiteral("%1 %2 %3 %4")
                            .arg(info.fileName(), info.isFile() ? u"file" : u"other")
                            .arg(info.size())
                            .arg(info.lastModified().toMSecsSinceEpoch());
        // isFile() is false for a pipe, so it is never opened here, where that would block. A file
        // that cannot be opened is listed without its content.
        if (info.isFile() && info.size() < kMegabyte) {
            QFile file(info.filePath());
            if (file.open(QIODevice::ReadOnly))
                entry += u' ' + QString::fromLatin1(file.readAll().toHex());
        }
        entries << entry;
    }
    return entries;
}

// Writes the head, then repeats the filler until the file has the given size. With size 0 the file
// is the head alone; a size beyond the head needs a filler that is not empty. A failed check
// returns only from this function, so the caller has to ask whether the test has failed.
void writeLargeFile(const QString& path, const QByteArray& head, const QByteArray& filler, qint64 size)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(head), head.size());
    // Whole repeats of the filler up to at least a megabyte, so that 100 MB take about a hundred
    // writes. The last write is cut to the bytes still left.
    QByteArray block;
    while (!filler.isEmpty() && block.size() < kMegabyte)
        block += filler;
    for (qint64 left = size - head.size(); left > 0; left -= block.size())
        QCOMPARE(file.write(block.constData(), std::min<qint64>(left, block.size())),
                 std::min<qint64>(left, block.size()));
}

} // namespace

class TestBadFiles : public QObject {
    Q_OBJECT

private slots:
    void aBadDataFileEndsWellAndChangesNothing_data();
    void aBadDataFileEndsWellAndChangesNothing();
    void acceptanceOntoAFullDiskKeepsTheOldFile_data();
    void acceptanceOntoAFullDiskKeepsTheOldFile();
};

void TestBadFiles::aBadDataFileEndsWellAndChangesNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("filler");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<Outcome>("outcome");
    // For a message, a piece of its text; for the terms window, its text.
    QTest::addColumn<QString>("expected");

    const QString agreement = QStringLiteral("agree.dat");
    const QString terms = QStringLiteral("license.txt");
    const QByteArray none;
    QFile license(QStringLiteral(NUMBROOK_DATA_DIR "/license.txt"));
    QVERIFY(license.open(QIODevice::ReadOnly));
    // The text box gives its lines back with LF alone, so the CRs are taken out of the text it is
    // compared with.
    const QString realTerms = QString::fromUtf8(license.readAll()).remove(u'\r');

    QTest::newRow("agreement missing")
        << agreement << Shape::Missing << none << none << 0LL << Outcome::Message << "file not found";
    QTest::newRow("agreement empty") << agreement << Shape::Content << none << none << 0LL << Outcome::Message
                                     << "reading past the end of the file";
    QTest::newRow("agreement only blanks") << agreement << Shape::Content << QByteArray(" \t  \t") << none
                                           << 0LL << Outcome::Message << "reading past the end of the file";
    // Any first field but exactly "no" counts as accepted.
    QTest::newRow("agreement of binary garbage")
        << agreement << Shape::Content << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18) << none
        << 0LL << Outcome::MainWindow << "";
    // Only the first field counts: the "no" before the line end leads to the terms, whatever the
    // 100 MB after it hold.
    QTest::newRow("agreement of 100 MB, no on its first line")
        << agreement << Shape::Content << QByteArray("no\r\n") << QByteArray("yes,\"no\",\x01\xff\r\n")
        << 100 * kMegabyte << Outcome::TermsShown << realTerms;
    // The field is the entire line, 100 MB of n, and that is not "no".
    QTest::newRow("agreement of 100 MB on one line") << agreement << Shape::Content << none << QByteArray("n")
                                                     << 100 * kMegabyte << Outcome::MainWindow << "";
    QTest::newRow("agreement of 100 MB blanks")
        << agreement << Shape::Content << none << QByteArray(" \t") << 100 * kMegabyte << Outcome::Message
        << "reading past the end of the file";
    QTest::newRow("agreement is a folder")
        << agreement << Shape::Folder << none << none << 0LL << Outcome::Message << "folder";
#ifndef _WIN32
    // Windows has no named pipes among files, nor a file its owner may not read.
    QTest::newRow("agreement not readable") << agreement << Shape::NoReadPermission << QByteArray("no\r\n")
                                            << none << 0LL << Outcome::Message << "Permission denied";
    QTest::newRow("agreement is a named pipe")
        << agreement << Shape::NamedPipe << none << none << 0LL << Outcome::Message << "not a plain file";
#endif

    QTest::newRow("terms missing") << terms << Shape::Missing << none << none << 0LL << Outcome::Message
                                   << "file not found";
    QTest::newRow("terms empty") << terms << Shape::Content << none << none << 0LL << Outcome::TermsShown
                                 << "";
    // Each of the three bytes that are not valid UTF-8 becomes one U+FFFD, and the text around
    // them stays.
    QTest::newRow("terms not UTF-8") << terms << Shape::Content
                                     << QByteArray("Caf\xe9 au lait\r\nna\xefve\xff\r\n") << none << 0LL
                                     << Outcome::TermsShown
                                     << QStringLiteral("Caf\ufffd au lait\nna\ufffdve\ufffd\n");
    QTest::newRow("terms with CR LF") << terms << Shape::Content << QByteArray("One.\r\n\r\nTwo.\r\n") << none
                                      << 0LL << Outcome::TermsShown << "One.\n\nTwo.\n";
    // 262144 bytes without a line end. 1048576 / 24 + 1 = 43691 repeats of six letters make
    // 262146, cut to 262144; the LF is the line end added to a last line that has none.
    QTest::newRow("terms with a 256 KB line")
        << terms << Shape::Content << none << QByteArray("terms ") << kMegabyte / 4 << Outcome::TermsShown
        << QStringLiteral("terms ").repeated(kMegabyte / 24 + 1).left(kMegabyte / 4) + u'\n';
    QTest::newRow("terms of 50 MB") << terms << Shape::Content << none << QByteArray("Line of the terms.\r\n")
                                    << 50 * kMegabyte << Outcome::Message << "too large";
}

void TestBadFiles::aBadDataFileEndsWellAndChangesNothing()
{
    QFETCH(QString, file);
    QFETCH(Shape, shape);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, filler);
    QFETCH(qint64, size);
    QFETCH(Outcome, outcome);
    QFETCH(QString, expected);

    // The agreement says "no", so in the rows about the terms file the program gets as far as
    // reading it.
    ProgramFixture fixture("no\r\n");
    const QString path = fixture.path(file);
    // The supplied file goes first in every case. That alone makes the missing file, and it frees
    // the name for mkdir and mkfifo, which fail on one that exists.
    fixture.removeFile(file);
    switch (shape) {
    case Shape::Missing:
        break;
    case Shape::Content:
    case Shape::NoReadPermission:
        writeLargeFile(path, head, filler, size);
        // The checks inside writeLargeFile cannot end this function, so their failure is picked up
        // here.
        if (QTest::currentTestFailed())
            return;
        break;
    case Shape::Folder:
        QVERIFY(QDir().mkdir(path));
        break;
    case Shape::NamedPipe:
#ifndef _WIN32
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
        break;
    }
    // Taken before the read permission goes, so it includes the file's content. Changing
    // permissions does not touch the time of modification that the snapshot records.
    const QStringList before = snapshot(fixture.dir());
#ifdef _WIN32
    fixture.start();
    const bool hung = false;
#else
    // Optional, so that the rights can be given up in one case only and taken back before the end
    // of the function.
    std::optional<WithoutRootsOverride> cannotRead;
    if (shape == Shape::NoReadPermission) {
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        cannotRead.emplace();
        // Tries the read instead of trusting the calls above: where the file still opens, the case
        // would prove nothing and is skipped.
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this test cannot take away the right to read a file here");
    }

    std::optional<PipeWatchdog> watchdog;
    // Has to be running before start(), which is the call that would block on the pipe.
    if (shape == Shape::NamedPipe)
        watchdog.emplace(path);
    fixture.start();
    const bool hung = watchdog && watchdog->stop();
    // Gives root its rights back before the second snapshot, which must read the file again to
    // match the first.
    cannotRead.reset();
#endif

    QVERIFY2(!hung, "the program waited for someone to write into the pipe");
    const auto& messages = fixture.platform.messages;
    switch (outcome) {
    case Outcome::Message: {
        QVERIFY(fixture.platform.ended);
        QCOMPARE(fixture.platform.exitCode, 1);
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].title, "Numbrook");
        const QString text = messages[0].text;
        // The message shows the path with the platform's own separators, so the expected path is
        // converted before the search.
        QVERIFY2(text.contains(QDir::toNativeSeparators(path)) && text.contains(expected), qPrintable(text));
        QVERIFY(!fixture.mainWindow());
        break;
    }
    case Outcome::TermsShown: {
        // The description may be evaluated even when the check passes, so messages[0] is touched
        // only if there is one.
        QVERIFY2(messages.empty(), messages.empty() ? "" : qPrintable(messages[0].text));
        TermsWindow* agree = fixture.program->agreeWindow();
        QVERIFY(agree && agree->isVisible());
        QVERIFY(control<QPlainTextEdit>(agree, QStringLiteral("Text1"))->toPlainText() == expected);
        QVERIFY(!fixture.mainWindow());
        break;
    }
    case Outcome::MainWindow:
        QVERIFY2(messages.empty(), messages.empty() ? "" : qPrintable(messages[0].text));
        QVERIFY(!fixture.platform.ended);
        QVERIFY(fixture.mainWindow());
        break;
    }
    // Covers the bad file itself as well as its neighbours: it must be neither repaired, replaced
    // nor removed.
    QCOMPARE(snapshot(fixture.dir()), before);
    // Nor may the program have started a record in the user's folder.
    QVERIFY(!QFileInfo::exists(fixture.userDataDir()));
}

void TestBadFiles::acceptanceOntoAFullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("userFolderFullToo");
    QTest::newRow("the user's folder has room") << false;
    QTest::newRow("the user's folder is full too") << true;
}

void TestBadFiles::acceptanceOntoAFullDiskKeepsTheOldFile()
{
    QFETCH(bool, userFolderFullToo);
#ifdef _WIN32
    Q_UNUSED(userFolderFullToo);
    QSKIP("a small disk to fill is mounted only on Linux");
#else
    QTemporaryDir disk;
    const QByteArray mountPoint = QFile::encodeName(disk.path());
    // Needs the right to mount, which an ordinary user lacks; the test is then skipped. The 64k
    // limit makes the disk quick to fill.
    if (::mount("numbrook-full", mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                "size=64k,mode=0700") != 0)
        QSKIP("this test cannot mount a small disk here");
    // Declared after disk, so it runs before the temporary folder is removed. MNT_DETACH takes the
    // mount away even if something on it is still in use.
    const auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });

    // The program folder on the small disk, holding the agreement file as
    // supplied and the terms, and then filled to the last byte.
    const QString programDir = disk.filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkdir(programDir));
    // Flushes because QFile buffers what it writes: without that, a full disk would show only when
    // the file is closed, and put() would have returned true.
    const auto put = [&](const QString& name, const QByteArray& content) {
        QFile out(programDir + u'/' + name);
        return out.open(QIODevice::WriteOnly) && out.write(content) == content.size() && out.flush();
    };
    QVERIFY(put(QStringLiteral("agree.dat"), "no\r\n"));
    QVERIFY(put(QStringLiteral("license.txt"), "Terms.\r\n"));
    {
        QFile filler(programDir + QStringLiteral("/filler"));
        // Unbuffered, so that each write reports at once how much the disk took.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'x');
        // Blocks of 512 bytes until one does not fit whole, then single bytes for whatever room is
        // left.
        while (filler.write(block) == block.size()) { }
        while (filler.write("x", 1) == 1) { }
    }
    // Shows that even five bytes no longer fit. The attempt can leave an empty file behind, which
    // is removed before the snapshot.
    QVERIFY(!put(QStringLiteral("probe"), "yes\r\n"));
    QFile::remove(programDir + QStringLiteral("/probe"));
    const QStringList before = snapshot(programDir);

    QTemporaryDir elsewhere;
    // On the full disk in one row and in an ordinary temporary folder in the other, so only the
    // first leaves no place to record the acceptance.
    const QString userDir = userFolderFullToo ? disk.filePath(QStringLiteral("user"))
                                              : elsewhere.filePath(QStringLiteral("Numbrook"));
    TestPlatform platform;
    auto program = std::make_unique<Program>(platform, programDir);
    program->setUserDataDir(userDir);
    program->start();
    TermsWindow* agree = program->agreeWindow();
    QVERIFY(agree);
    QTest::mouseClick(control<QRadioButton>(agree, QStringLiteral("Option1")), Qt::LeftButton); // I accept
    QTest::mouseClick(control<QPushButton>(agree, QStringLiteral("Command1")), Qt::LeftButton); // Next >

    // Holds in both rows: the supplied agreement file still says "no", even where the acceptance
    // was recorded elsewhere.
    QCOMPARE(snapshot(programDir), before); // no half-written file, no stray temporary file
    QFile userRecord(userDir + QStringLiteral("/agree.dat"));
    if (userFolderFullToo) {
        QVERIFY(platform.ended);
        QCOMPARE(platform.messages.size(), std::size_t{1});
        QCOMPARE(platform.messages[0].title, "Numbrook");
        const QString text = platform.messages[0].text;
        // With both places full, the message names the file in the program folder, not the one in
        // the user's folder.
        QVERIFY2(text.contains(programDir + QStringLiteral("/agree.dat")) &&
                     text.contains(QStringLiteral("No space left on device")),
                 qPrintable(text));
        QVERIFY(!program->mainWindow());
        QVERIFY(!userRecord.exists());
    } else {
        QVERIFY(platform.messages.empty());
        QVERIFY(program->mainWindow());
        QVERIFY(userRecord.open(QIODevice::ReadOnly));
        // The user's folder takes the record in place of the program folder, and the main window
        // opens without a message.
        QCOMPARE(userRecord.readAll(), QByteArray("yes\r\n"));
    }
    // The program goes while its folder is still mounted; the guard and the temporary folders are
    // undone only when the function ends.
    program.reset();
    // Objects given to deleteLater() wait for an event loop, and none runs here, so their deletion
    // is carried out by hand before the disk goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#endif
}

// Makes a full QApplication, which the windows and the mouse clicks need.
QTEST_MAIN(TestBadFiles)
#include "tst_badfiles.moc"
