#include "childwindow.h"
#include "fonts.h"
#include "frmagree.h"
#include "frmmultiply.h"
#include "programfixture.h"
#include "windownames.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>

using namespace numbrook;

namespace {

QString describe(const QWidget* control, const QString& text, QSize needed)
{
    return QStringLiteral("%1 \"%2\" needs %3 x %4 px, has %5 x %6")
        .arg(control->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(control->width())
        .arg(control->height());
}

// The room a label's text takes in its box, wrapped as the label wraps it.
QString clippedLabel(const QLabel* label)
{
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return {};
    const QRect room = label->contentsRect();
    const QFontMetrics metrics = label->fontMetrics();
    const QSize needed = label->wordWrap()
        ? metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, label->text()).size()
        : QSize(metrics.horizontalAdvance(label->text()), metrics.height());
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return describe(label, label->text(), needed);
}

// Buttons and option buttons draw their caption in the style's contents
// rectangle; the caption must fit it.
QString clippedButton(const QAbstractButton* button)
{
    if (button->text().isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool isOption = qobject_cast<const QRadioButton*>(button) != nullptr;
    const QRect room = button->style()->subElementRect(
        isOption ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
    const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return describe(button, button->text(), needed);
}

QString clippedFrameTitle(const QGroupBox* frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = frame->alignment();
    const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, frame);
    if (frame->rect().contains(title))
        return {};
    return describe(frame, frame->title(), title.size());
}

// Every caption of a window that does not fit its control.
QStringList clippedCaptions(const QWidget* window)
{
    QStringList clipped;
    for (const QLabel* label : window->findChildren<QLabel*>())
        clipped << clippedLabel(label);
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        clipped << clippedButton(button);
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>())
        clipped << clippedFrameTitle(frame);
    clipped.removeAll(QString());
    return clipped;
}

} // namespace

// No caption of any window is cut off: each label's, button's, option's and
// frame's text fits its control in the fonts the program really uses.
class TestCaptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void childWindowCaptionsFit_data();
    void childWindowCaptionsFit();
    void drillCaptionsFitOnceTheScoreIsShown();
    void termsWindowCaptionsFit();
};

void TestCaptions::initTestCase()
{
    installFontSubstitutes(); // as the program does at start-up
}

void TestCaptions::childWindowCaptionsFit_data()
{
    QTest::addColumn<QString>("window");
    for (const char* name : {windows::kWelcome, windows::kMultiply, windows::kGeneralHelp,
                             windows::kMultiplicationHelp, windows::kAbout})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestCaptions::childWindowCaptionsFit()
{
    QFETCH(QString, window);
    ProgramFixture fixture;
    fixture.start();
    fixture.windows().load(window);
    const ChildWindow* child = fixture.windows().window(window);
    QVERIFY(child);
    const QStringList clipped = clippedCaptions(child);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void TestCaptions::drillCaptionsFitOnceTheScoreIsShown()
{
    ProgramFixture fixture;
    fixture.start();
    fixture.chooseMenu(QStringLiteral("mnuStart"));
    auto* drill = fixture.windows().window<frmMultiply>(QString::fromLatin1(windows::kMultiply));
    QVERIFY(drill);
    // A test round with a right and a wrong answer fills every caption that
    // the drill writes: factors, answer, score counts and percentage.
    QTest::mouseClick(drill->Command1, Qt::LeftButton);
    for (const bool right : {true, false}) {
        QTest::mouseClick(drill->cmdNext, Qt::LeftButton);
        const int product = drill->Label1->text().toInt() * drill->Label2->text().toInt();
        drill->txtDiff->setText(QString::number(right ? product : product + 1));
        QTest::mouseClick(drill->cmdCheck, Qt::LeftButton);
    }
    QCOMPARE(fixture.platform.beeps, 1);
    const QStringList clipped = clippedCaptions(drill);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void TestCaptions::termsWindowCaptionsFit()
{
    ProgramFixture fixture("no\r\n");
    fixture.start();
    const frmAgree* terms = fixture.program->agreeWindow();
    QVERIFY(terms);
    const QStringList clipped = clippedCaptions(terms);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
