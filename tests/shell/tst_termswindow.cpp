#include "controls.h"
#include "programfixture.h"

#include "shell/mainwindow.h"
#include "shell/termswindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#ifndef _WIN32
#include <unistd.h>
#endif

using namespace numbrook;

namespace {

#ifdef _WIN32
// Takes away the right to write the agreement file in a program folder for as
// long as it lives. Windows has no folder attribute that refuses writes, and
// Wine runs the tests as an administrator, so the file is marked read-only:
// the refusal a standard user meets under Program Files, seen from the program.
class UnwritableFolder {
public:
    UnwritableFolder(const QString& folder, const QString&)
        : m_file(folder + QStringLiteral("/agree.dat"))
    {
        QFile::setPermissions(m_file, QFile::ReadOwner | QFile::ReadUser);
    }
    ~UnwritableFolder() { QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner); }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    // Whether writing there really fails now, the way the program writes it.
    bool holds() const
    {
        QSaveFile probe(m_file);
        const bool opened = probe.open(QIODevice::WriteOnly);
        probe.cancelWriting();
        return !opened;
    }

private:
    QString m_file;
};
#else
// Takes away the right to write in a folder for as long as it lives. Root
// writes anywhere, so a test run as root gives up its rights meanwhile; the
// user's folder is opened to everyone so that it stays writable.
class UnwritableFolder {
public:
    UnwritableFolder(const QString& folder, const QString& userFolderParent)
        : m_folder(folder)
    {
        QFile::setPermissions(folder,
                              QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                  QFile::ReadOther | QFile::ExeOther);
        if (geteuid() == 0) {
            QFile::setPermissions(userFolderParent, QFileDevice::Permissions(0x7777));
            m_wasRoot = seteuid(kNobody) == 0;
        }
    }
    ~UnwritableFolder()
    {
        if (m_wasRoot && seteuid(0) != 0)
            qFatal("cannot take root rights back");
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    // Whether writing there really fails now.
    bool holds() const
    {
        QFile probe(m_folder + QStringLiteral("/probe"));
        return !probe.open(QIODevice::WriteOnly);
    }

private:
    static constexpr uid_t kNobody = 65534;
    QString m_folder;
    bool m_wasRoot = false;
};
#endif

bool termsOnShow(const ProgramFixture& fixture)
{
    const TermsWindow* agree = fixture.program->agreeWindow();
    return agree && agree->isVisible();
}

// The terms window's controls, by their design names.
QPlainTextEdit* termsBox(const TermsWindow* agree)
{
    return control<QPlainTextEdit>(agree, QStringLiteral("Text1"));
}

QRadioButton* option(const TermsWindow* agree, const char* name)
{
    return control<QRadioButton>(agree, QLatin1String(name));
}

QPushButton* button(const TermsWindow* agree, const char* name)
{
    return control<QPushButton>(agree, QLatin1String(name));
}

// "I accept", then "Next >".
void acceptTerms(const TermsWindow* agree)
{
    QTest::mouseClick(option(agree, "Option1"), Qt::LeftButton);
    QTest::mouseClick(button(agree, "Command1"), Qt::LeftButton);
}

// Accepts the terms on show while the program folder may not be written to;
// false, nothing pressed, where this run cannot take that right away.
bool acceptWithTheProgramFolderReadOnly(const ProgramFixture& fixture)
{
    UnwritableFolder readOnly(fixture.dir(), QFileInfo(fixture.userDataDir()).path());
    if (!readOnly.holds())
        return false;
    acceptTerms(fixture.program->agreeWindow());
    return true;
}

} // namespace

class TestTermsWindow : public QObject {
    Q_OBJECT

private slots:
    void agreementFieldDecidesWhetherTheTermsAreShown_data();
    void agreementFieldDecidesWhetherTheTermsAreShown();
    void termsWindowOpensAsDesigned();
    void keyboardAloneGoesFromTheTermsToTheOptions();
    void termsBoxOpensAtTheTopWithItsScrollBar();
    void acceptingRecordsItAndOpensTheMainWindow();
    void anythingButAcceptingEndsTheProgramAndKeepsTheFile_data();
    void anythingButAcceptingEndsTheProgramAndKeepsTheFile();
    void failureWhoseMessageBoxFailsEndsTheProgramOnce();
    void readOnlyProgramFolderRecordsAcceptanceInTheUsersFolder();
    void usersRecordIsReadFirst();
    void failingToRecordAcceptanceEndsTheProgram();
};

void TestTermsWindow::agreementFieldDecidesWhetherTheTermsAreShown_data()
{
    QTest::addColumn<QByteArray>("agreement");
    QTest::addColumn<bool>("termsShown");

    QTest::newRow("yes") << QByteArray("yes\r\n") << false;
    QTest::newRow("No") << QByteArray("No\r\n") << false;
    QTest::newRow("NO") << QByteArray("NO\r\n") << false;
    QTest::newRow("nope") << QByteArray("nope\r\n") << false;
    QTest::newRow("no") << QByteArray("no\r\n") << true;
    QTest::newRow("quoted no") << QByteArray("\"no\"\r\n") << true;
    QTest::newRow("no,more") << QByteArray("no,more\r\n") << true;
    QTest::newRow("blanks before no") << QByteArray("   no\r\n") << true;
}

void TestTermsWindow::agreementFieldDecidesWhetherTheTermsAreShown()
{
    QFETCH(QByteArray, agreement);
    QFETCH(bool, termsShown);
    ProgramFixture fixture(agreement);
    fixture.start();

    QCOMPARE(termsOnShow(fixture), termsShown);
    QCOMPARE(fixture.mainWindow() != nullptr, !termsShown);
    QVERIFY(!fixture.platform.ended);
    QVERIFY(fixture.platform.messages.empty());
}

void TestTermsWindow::termsWindowOpensAsDesigned()
{
    ProgramFixture fixture("no\r\n");
    fixture.writeFile(QStringLiteral("license.txt"), "First line\r\nSecond line\nLast line");
    fixture.start();

    TermsWindow* agree = fixture.program->agreeWindow();
    QVERIFY(termsOnShow(fixture));
    QVERIFY(agree->isWindow());
    QCOMPARE(agree->windowTitle(), "License");
    QVERIFY(!(agree->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(agree->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(termsBox(agree)->toPlainText(), "First line\nSecond line\nLast line\n");
    QVERIFY(!termsBox(agree)->isReadOnly());
    QVERIFY(!option(agree, "Option1")->isChecked());
    QVERIFY(!option(agree, "Option2")->isChecked());
    QCOMPARE(option(agree, "Option1")->text(), "I accept terms of the  License.");
    QCOMPARE(option(agree, "Option2")->text(), "I do not accept terms of the  License.");
    QCOMPARE(button(agree, "Command1")->text(), "Next >");
    QCOMPARE(button(agree, "Command2")->text(), "Cancel");
    QCOMPARE(agree->focusWidget(), termsBox(agree));

    // Neither button is a default one: Enter in the terms starts a new line
    // and Esc does nothing; Enter presses a button only where it has the focus.
    QVERIFY(!button(agree, "Command1")->isDefault() && !button(agree, "Command2")->isDefault());
    QTest::keyClick(termsBox(agree), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(termsBox(agree), Qt::Key_Return);
    QTest::keyClick(termsBox(agree), Qt::Key_Escape);
    QCOMPARE(termsBox(agree)->toPlainText(), "First line\nSecond line\nLast line\n\n");
    QVERIFY(!fixture.platform.ended);
    QTest::keyClick(button(agree, "Command2"), Qt::Key_Return);
    QVERIFY(fixture.platform.ended);
}

// The terms open at their first line, and the scroll bar's handle says so:
// at the top of its groove, as the style of each system draws it. (Fusion,
// the style on Linux and in a browser, draws the handle lighter than the
// groove below it.)
void TestTermsWindow::termsBoxOpensAtTheTopWithItsScrollBar()
{
    ProgramFixture fixture("no\r\n");
    fixture.start();
    QPlainTextEdit* box = termsBox(fixture.program->agreeWindow());
    QVERIFY(termsOnShow(fixture));
    QScrollBar* bar = box->verticalScrollBar();
    QCOMPARE(box->cursorForPosition(QPoint(0, 0)).blockNumber(), 0);
    QVERIFY2(bar->maximum() > bar->minimum(), "the real terms are longer than the box");
    QCOMPARE(bar->value(), bar->minimum());

    QStyleOptionSlider handle;
    handle.initFrom(bar);
    handle.orientation = bar->orientation();
    handle.minimum = bar->minimum();
    handle.maximum = bar->maximum();
    handle.sliderPosition = bar->sliderPosition();
    handle.sliderValue = bar->value();
    handle.pageStep = bar->pageStep();
    handle.singleStep = bar->singleStep();
    const QRect groove =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &handle, QStyle::SC_ScrollBarGroove, bar);
    const QRect slider =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &handle, QStyle::SC_ScrollBarSlider, bar);
    QCOMPARE(slider.top(), groove.top());
}

void TestTermsWindow::keyboardAloneGoesFromTheTermsToTheOptions()
{
    ProgramFixture fixture("no\r\n");
    fixture.start();
    TermsWindow* agree = fixture.program->agreeWindow();
    const QString terms = termsBox(agree)->toPlainText();
    // A screen reader names the terms by their heading.
    QCOMPARE(termsBox(agree)->accessibleName(), control<QLabel>(agree, QStringLiteral("Label1"))->text());

    QTest::keyClick(termsBox(agree), Qt::Key_Tab);
    QCOMPARE(agree->focusWidget(), option(agree, "Option1"));
    QCOMPARE(termsBox(agree)->toPlainText(), terms);
}

void TestTermsWindow::acceptingRecordsItAndOpensTheMainWindow()
{
    ProgramFixture fixture("no\r\n");
    fixture.start();
    TermsWindow* agree = fixture.program->agreeWindow();
    QVERIFY(agree);

    acceptTerms(agree);

    QCOMPARE(fixture.readFile(QStringLiteral("agree.dat")), QByteArray("yes\r\n"));
    QVERIFY(fixture.mainWindow());
    QVERIFY(agree->isHidden());
    QVERIFY(!fixture.platform.ended);
    QVERIFY(!QFile::exists(fixture.userDataDir() + QStringLiteral("/agree.dat")));
    // Nothing of the user's own was written, so nothing is to be kept elsewhere.
    QCOMPARE(fixture.platform.userDataWrites, 0);

    // The next run passes straight to the main window.
    ProgramFixture nextRun(fixture.readFile(QStringLiteral("agree.dat")));
    nextRun.start();
    QVERIFY(!termsOnShow(nextRun));
    QVERIFY(nextRun.mainWindow());
}

void TestTermsWindow::anythingButAcceptingEndsTheProgramAndKeepsTheFile_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Next with nothing selected") << QStringLiteral("next");
    QTest::newRow("Next with do not accept") << QStringLiteral("decline");
    QTest::newRow("Cancel after accepting") << QStringLiteral("cancel");
    QTest::newRow("close box") << QStringLiteral("close");
}

void TestTermsWindow::anythingButAcceptingEndsTheProgramAndKeepsTheFile()
{
    QFETCH(QString, action);
    ProgramFixture fixture("no\r\n");
    fixture.start();
    TermsWindow* agree = fixture.program->agreeWindow();
    QVERIFY(agree);

    if (action == "next") {
        QTest::mouseClick(button(agree, "Command1"), Qt::LeftButton);
    } else if (action == "decline") {
        QTest::mouseClick(option(agree, "Option2"), Qt::LeftButton);
        QTest::mouseClick(button(agree, "Command1"), Qt::LeftButton);
    } else if (action == "cancel") {
        QTest::mouseClick(option(agree, "Option1"), Qt::LeftButton);
        QTest::mouseClick(button(agree, "Command2"), Qt::LeftButton);
    } else {
        agree->close();
    }

    QVERIFY(fixture.platform.ended);
    QCOMPARE(fixture.platform.exitCode, 0);
    QVERIFY(fixture.platform.messages.empty());
    QVERIFY(!fixture.mainWindow());
    QCOMPARE(fixture.readFile(QStringLiteral("agree.dat")), QByteArray("no\r\n"));
    QVERIFY(!QFile::exists(fixture.userDataDir()));
}

// A failure inside the failure's own message box: the program still ends,
// once, and nothing tries to report the second failure.
void TestTermsWindow::failureWhoseMessageBoxFailsEndsTheProgramOnce()
{
    ProgramFixture fixture{QByteArray()};
    fixture.platform.messagesFail = true;
    fixture.start();

    QVERIFY(fixture.platform.ended);
    QCOMPARE(fixture.platform.exitCode, 1);
    QCOMPARE(fixture.platform.messages.size(), 1u);
    QVERIFY(!fixture.mainWindow());
}

void TestTermsWindow::readOnlyProgramFolderRecordsAcceptanceInTheUsersFolder()
{
    ProgramFixture fixture("no\r\n");
    fixture.start();
    QVERIFY(fixture.program->agreeWindow());
    if (!acceptWithTheProgramFolderReadOnly(fixture))
        QSKIP("this test cannot take away the right to write in a folder here");

    QVERIFY(fixture.platform.messages.empty());
    QVERIFY(fixture.mainWindow());
    QCOMPARE(fixture.readFile(QStringLiteral("agree.dat")), QByteArray("no\r\n"));
    QFile userRecord(fixture.userDataDir() + QStringLiteral("/agree.dat"));
    QVERIFY(userRecord.open(QIODevice::ReadOnly));
    QCOMPARE(userRecord.readAll(), QByteArray("yes\r\n"));
    // Where the user's folder lives in storage of its own (a browser's), the
    // platform is told to keep it there.
    QCOMPARE(fixture.platform.userDataWrites, 1);
}

void TestTermsWindow::usersRecordIsReadFirst()
{
    ProgramFixture fixture("no\r\n");
    QVERIFY(QDir().mkpath(fixture.userDataDir()));
    QFile userRecord(fixture.userDataDir() + QStringLiteral("/agree.dat"));
    QVERIFY(userRecord.open(QIODevice::WriteOnly));
    userRecord.write("yes\r\n");
    userRecord.close();

    fixture.start();

    QVERIFY(!termsOnShow(fixture));
    QVERIFY(fixture.mainWindow());
}

void TestTermsWindow::failingToRecordAcceptanceEndsTheProgram()
{
    ProgramFixture fixture("no\r\n");
    // A folder inside a plain file can never be made.
    const QString blocker = QFileInfo(fixture.userDataDir()).path() + QStringLiteral("/blocker");
    QFile block(blocker);
    QVERIFY(block.open(QIODevice::WriteOnly));
    block.close();
    fixture.program->setUserDataDir(blocker + QStringLiteral("/Numbrook"));
    fixture.start();
    QVERIFY(fixture.program->agreeWindow());
    if (!acceptWithTheProgramFolderReadOnly(fixture))
        QSKIP("this test cannot take away the right to write in a folder here");

    QVERIFY(fixture.platform.ended);
    QCOMPARE(fixture.platform.messages.size(), 1u);
    const QString text = fixture.platform.messages[0].text;
    QVERIFY2(text.contains(QDir::toNativeSeparators(fixture.path(QStringLiteral("agree.dat")))),
             qPrintable(text));
    QVERIFY2(text.contains(QDir::toNativeSeparators(blocker)), qPrintable(text));
    QVERIFY(!fixture.mainWindow());
    QCOMPARE(fixture.readFile(QStringLiteral("agree.dat")), QByteArray("no\r\n"));
}

QTEST_MAIN(TestTermsWindow)
#include "tst_termswindow.moc"
