#include "drill/frmmultiply.h"

#include "app/announcer.h"
#include "app/appcontext.h"
#include "app/handler.h"
#include "app/windownames.h"
#include "drill/facepicture.h"
#include "drill/module1.h"
#include "widgets/clickablelabel.h"
#include "widgets/colours.h"
#include "widgets/design.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace numbrook {
namespace {

QString formatted(double value)
{
    return QString::fromStdString(FormatScoreNumber(value));
}

double readNumber(const QString& text)
{
    return ReadNumber(text.toStdString());
}

constexpr WindowStyle kStyle = maximizedWithoutControlBox(10725, 5835);

} // namespace

frmMultiply::frmMultiply(AppContext& context, Module1& drill)
    : ChildWindow(QString::fromLatin1(windows::kMultiply), tr("Multiplication"), kStyle),
      m_context(context), m_drill(drill), m_rules(drill)
{
    buildDesign();
    mnuHelp = addMenuItem("mnuHelp", tr("Help"));
    //: Menu item that closes this window only; the program goes on.
    mnuExit = addMenuItem("mnuExit", tr("Exit", "close this window"));
    connectHandlers();
    setTabOrder();
    txtDiff->setFocus();
}

void frmMultiply::buildDesign()
{
    const FontSpec bold975 = sansSerif(9.75, true);
    const FontSpec plain825 = sansSerif(8.25);
    const FontSpec plain975 = sansSerif(9.75);
    Designer d(this, sansSerif(12, true).toFont(), kLightCyan);

    Label8 = d.label("Label8", QStringLiteral("Numbrook"), {4920, 240, 2775, 375});
    //: The first factor of the problem, the number of the chosen table. The caption stands left of
    //: that number, in the row above the times sign: the school word for a factor, or "1st number".
    Label3 = d.label("Label3", tr("Multiplicand"), {5040, 3600, 1215, 375}, bold975);
    Label1 = d.label("Label1", QStringLiteral("1"), {6720, 3600, 1095, 255}, Align::Right);
    //: The second factor of the problem. The caption stands just before the times sign and that
    //: number ("Multiplier X 7"): the school word for a factor, or "2nd number".
    Label4 = d.label("Label4", tr("Multiplier"), {5280, 4320, 1455, 255}, bold975);
    Label6 = d.label("Label6", QStringLiteral("X"), {6360, 4320, 495, 255}, bold975, Align::Right);
    Label2 = d.label("Label2", QStringLiteral("0"), {7080, 4320, 735, 495}, Align::Right);
    Label7 = d.label("Label7", QStringLiteral("------------------"), {7080, 4680, 1695, 375}, plain825);
    //: Caption of the box the child types the product into. The help texts name this box.
    Label5 = d.label("Label5", tr("Product "), {5160, 5040, 1095, 375}, bold975, Align::Right);
    txtDiff = d.textBox("txtDiff", {6720, 5040, 1095, 405}, Align::Right);
    //: Caption of the box that shows the correct product after a check (the child types into the
    //: Product box, not here): a word such as "Solution" or "Correct answer".
    Label18 = d.label("Label18", tr("Answer"), {5040, 5640, 1215, 375}, bold975, Align::Right);
    Label18->hide();
    txtAnswer = d.textBox("txtAnswer", {6720, 5640, 1095, 405}, Align::Right);
    // Disabled after a check so it cannot be edited, yet it must stay easy to read.
    QPalette answerPalette = txtAnswer->palette();
    answerPalette.setColor(QPalette::Disabled, QPalette::Text,
                           answerPalette.color(QPalette::Active, QPalette::Text));
    txtAnswer->setPalette(answerPalette);
    Picture1[0] = d.picture("Picture1(0)", {8280, 3600, 975, 975});
    for (int i = 1; i <= 12; ++i) {
        const int column = (i - 1) % 4;
        const int row = (i - 1) / 4;
        const QByteArray name = QStringLiteral("Picture1(%1)").arg(i).toLatin1();
        Picture1[i] = d.picture(name.constData(), {240 + 1080 * column, 120 + 1080 * row, 975, 975});
    }
    //: Heading of the score, shown in test mode above four counts.
    Label19 = d.label("Label19", tr("Score:"), {3120, 3600, 1335, 375}, bold975);
    //: Score caption before the number of right answers; also the name of a happy face.
    Label10 = d.label("Label10", tr("Right"), {2160, 4440, 975, 375}, bold975, Align::Right);
    Label14 = d.label("Label14", QStringLiteral("1"), {3360, 4440, 735, 255}, bold975, Align::Right);
    //: Score caption before the number of wrong answers; also the name of a sad face.
    Label11 = d.label("Label11", tr("Wrong"), {2160, 4920, 975, 375}, bold975, Align::Right);
    Label15 = d.label("Label15", QStringLiteral("1"), {3360, 4920, 735, 255}, bold975, Align::Right);
    //: Score caption before the number of answers checked.
    Label12 = d.label("Label12", tr("Total"), {2040, 5400, 1095, 255}, bold975, Align::Right);
    Label16 = d.label("Label16", QStringLiteral("1"), {3480, 5400, 615, 255}, bold975, Align::Right);
    //: Score caption before the percentage of right answers (the number is shown without "%"):
    //: a noun, such as "Percentage".
    Label13 = d.label("Label13", tr("Percent"), {2040, 5880, 1095, 255}, bold975, Align::Right);
    Label17 = d.label("Label17", QStringLiteral("1"), {3360, 5880, 735, 255}, bold975, Align::Right);
    //: Title of the choice of the order of the problems: "Sequential" or "Random".
    Frame2 = d.frame("Frame2", tr("Select Mode"), {4800, 1080, 1815, 1215}, plain825);
    //: Title of the choice of the times table, 0 to 12.
    Frame1 = d.frame("Frame1", tr("Select Table"), {6840, 840, 3855, 1935}, plain975);
    //: Button that puts up the next problem. The help and a spoken text name it.
    cmdNext = d.button("cmdNext", tr("Next Problem"), {6480, 6240, 1695, 735}, plain825);
    //: Button that checks the typed product and shows the correct one. The help names it.
    cmdCheck = d.button("cmdCheck", tr("Check Answer"), {8400, 6240, 1575, 735}, plain825);
    //: Button that clears the score and the problem. The help names it.
    cmdStartOver = d.button("cmdStartOver", tr("Start Over"), {6480, 7560, 1575, 735}, plain825);
    //: Button that starts a test: rounds of twelve problems with the score shown.
    Command1 = d.button("Command1", tr("Test Me"), {8520, 7560, 1575, 735}, plain825);
    //: Button that ends the test and goes back to practice, the score hidden; the counterpart of
    //: "Test Me" beside it.
    Command2 = d.button("Command2", tr("Don't Test Me"), {10440, 7560, 1695, 735}, plain825);

    Designer mode(Frame2, d);
    //: The problems of a table in order: 1, 2, 3 ...
    Option[15] = mode.option("Option15", tr("Sequential"), {120, 360, 1335, 300}, plain825, true);
    //: The problems of a table in no order.
    Option[16] = mode.option("Option16", tr("Random"), {120, 720, 1215, 375}, plain825, false);

    Designer table(Frame1, d);
    Option[13] = table.option("Option13", QStringLiteral("0"), {240, 360, 495, 420}, plain975, false);
    Option[1] = table.option("Option1", QStringLiteral("1"), {960, 360, 495, 375}, plain975, true);
    Option[2] = table.option("Option2", QStringLiteral("2"), {1680, 360, 495, 300}, plain975, false);
    Option[3] = table.option("Option3", QStringLiteral("3"), {2280, 360, 375, 255}, plain975, false);
    Option[4] = table.option("Option4", QStringLiteral("4"), {3000, 360, 375, 300}, plain975, false);
    Option[5] = table.option("Option5", QStringLiteral("5"), {240, 840, 495, 300}, plain975, false);
    Option[6] = table.option("Option6", QStringLiteral("6"), {960, 840, 495, 300}, plain975, false);
    Option[7] = table.option("Option7", QStringLiteral("7"), {1680, 840, 375, 375}, plain975, false);
    Option[8] = table.option("Option8", QStringLiteral("8"), {2280, 840, 375, 300}, plain975, false);
    Option[9] = table.option("Option9", QStringLiteral("9"), {3000, 840, 495, 300}, plain975, false);
    Option[10] = table.option("Option10", QStringLiteral("10"), {240, 1320, 615, 300}, plain975, false);
    Option[11] = table.option("Option11", QStringLiteral("11"), {960, 1320, 615, 375}, plain975, false);
    Option[12] = table.option("Option12", QStringLiteral("12"), {1680, 1320, 615, 375}, plain975, false);
    Option[14] = table.option("Option14", QStringLiteral("0-12"), {2280, 1320, 855, 420}, plain975, false);

    // The number boxes read left to right in every language, so that digits
    // stand in the order they were typed.
    txtDiff->setLayoutDirection(Qt::LeftToRight);
    txtAnswer->setLayoutDirection(Qt::LeftToRight);
    // The product is a number: an on-screen keyboard opens as a number pad.
    txtDiff->setInputMethodHints(Qt::ImhFormattedNumbersOnly);

    // What a screen reader says for controls that show a bare value.
    //: What a screen reader calls the box the child types the product into.
    txtDiff->setAccessibleName(tr("Product"));
    txtAnswer->setAccessibleName(tr("Answer"));
    //: What a screen reader says for the times sign "X" between the two factors, as in "6 times 7".
    Label6->setAccessibleName(tr("times"));
    Label1->setAccessibleDescription(tr("Multiplicand"));
    Label2->setAccessibleDescription(tr("Multiplier"));
    Label14->setAccessibleDescription(tr("Right"));
    Label15->setAccessibleDescription(tr("Wrong"));
    Label16->setAccessibleDescription(tr("Total"));
    Label17->setAccessibleDescription(tr("Percent"));
}

void frmMultiply::connectHandlers()
{
    AppContext& c = m_context;
    onEvent(c, txtDiff, &QLineEdit::returnPressed, this, [this] { txtDiff_Enter(); });
    onEvent(c, cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    onEvent(c, cmdCheck, &QPushButton::clicked, this, [this] { cmdCheck_Click(); });
    onEvent(c, cmdStartOver, &QPushButton::clicked, this, [this] { cmdStartOver_Click(); });
    onEvent(c, Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    onEvent(c, Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    onEvent(c, Label13, &ClickableLabel::clicked, this, [this] { Label13_Click(); });
    onEvent(c, mnuHelp, &QAction::triggered, this, [this] { mnuHelp_Click(); });
    onEvent(c, mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });

    // Options follow every way of selecting them, keyboard and screen reader
    // included, so they listen to toggled rather than clicked.
    const auto whenSelected = [&](QRadioButton* option, auto handler) {
        onEvent(c, option, &QRadioButton::toggled, this, [option, handler] {
            if (option->isChecked())
                handler();
        });
    };
    for (int number = 1; number <= 12; ++number)
        whenSelected(Option[number], [this, number] { tableOption_Click(number); });
    whenSelected(Option[13], [this] { tableOption_Click(0); });
    whenSelected(Option[14], [this] { Option14_Click(); });
    whenSelected(Option[15], [this] { Option15_Click(); });
    whenSelected(Option[16], [this] { m_rules.chooseOrder(DrillRules::Order::Random); });
}

void frmMultiply::setTabOrder()
{
    const QList<QWidget*> order = {txtDiff, cmdNext, cmdCheck, txtAnswer, cmdStartOver,
                                   Option[1], Option[2], Option[3], Option[4], Option[5],
                                   Option[6], Option[7], Option[8], Option[9], Option[10],
                                   Option[11], Option[12], Option[13], Option[14],
                                   Option[15], Option[16], Command1, Command2};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void frmMultiply::formLoad()
{
    m_rules.open();
    txtAnswer->hide();
    cmdCheck->setEnabled(false);
    hidePictures();
    showScore(false);
    // Only here is a beep ever needed; readied now, the first one is on time.
    m_context.platform.prepareBeep();
    // The window opens with the focus in the box; the problem is told after it.
    announce(this, problemText());
}

// Enter in the product's box goes on with the drill: it checks the typed
// answer, or brings the next problem when there is none to check. A box with
// nothing typed is never judged by Enter: a second Enter after "Next Problem"
// must not count an answer the child never gave.
void frmMultiply::txtDiff_Enter()
{
    if (cmdCheck->isEnabled()) {
        if (!txtDiff->text().trimmed().isEmpty())
            cmdCheck->click();
    } else if (cmdNext->isEnabled()) {
        cmdNext->click();
    }
}

void frmMultiply::cmdNext_Click()
{
    if (!m_rules.inTest())
        hidePictures();
    txtAnswer->hide();
    Picture1[0]->hide();
    m_rules.nextProblem();
    Label1->setText(formatted(m_drill.Multiplicand));
    Label2->setText(formatted(m_drill.Multiplier));
    const bool roundOver = m_rules.roundOver();
    //: Spoken. "Next Problem" is the button's caption: quote it as the button reads.
    const QString newRound = tr("A new round: press Next Problem for its first problem.");
    // The focus goes to the box, and a screen reader is told the new problem
    // after it. The focus moves before the box empties: a screen reader that
    // sees the text change first takes the box as focused already and never
    // names it.
    focusAndSay(txtDiff, roundOver ? newRound : problemText());
    txtAnswer->clear();
    txtDiff->clear();
    cmdCheck->setEnabled(true);
    cmdNext->setEnabled(false);
    if (roundOver)
        startOver(); // the round is over; the next press starts a new one
}

void frmMultiply::cmdCheck_Click()
{
    txtAnswer->show();
    Picture1[0]->show();
    // The problem judged is the one on display.
    const DrillRules::Check result = m_rules.check(
        readNumber(txtDiff->text()), readNumber(Label1->text()), readNumber(Label2->text()));
    const bool right = result.right;
    txtAnswer->setText(formatted(result.product));
    showFace(Picture1[0], right);
    if (result.stripPlace > 0)
        showFace(Picture1.at(static_cast<std::size_t>(result.stripPlace)), right);
    if (!right)
        m_context.platform.beep();
    Label14->setText(formatted(static_cast<double>(m_drill.RightCount)));
    Label15->setText(formatted(static_cast<double>(m_drill.WrongCount)));
    Label16->setText(formatted(static_cast<double>(m_drill.TotalCount)));
    Label17->setText(formatted(m_drill.PercentRight));
    cmdNext->setEnabled(true);
    // On to "Next Problem", and a screen reader is told the result after it:
    // Enter or Space there brings the next problem, and no second press of
    // the same key can reach "Start Over" and wipe a round.
    focusAndSay(cmdNext, checkResultText(right));
    cmdCheck->setEnabled(false);
    Label18->show();
    txtAnswer->setEnabled(false);
}

void frmMultiply::cmdStartOver_Click()
{
    startOver();
}

void frmMultiply::startOver()
{
    txtAnswer->hide();
    hidePictures();
    m_rules.startOver();
    clearScoreAndProblem();
    Label18->hide();
}

// Blanks the problem, the score and both text boxes, and waits for "Next
// Problem".
void frmMultiply::clearScoreAndProblem()
{
    for (QLabel* label : {Label1, Label2, Label16, Label14, Label15, Label17})
        label->clear();
    cmdNext->setEnabled(true);
    cmdCheck->setEnabled(false);
    txtDiff->clear();
    txtAnswer->clear();
}

void frmMultiply::Command1_Click()
{
    showScore(true);
    m_rules.startTest();
    clearScoreAndProblem();
    Option[1]->setChecked(true);
    //: Spoken when "Test Me" is pressed: the score is now on show.
    focusAndSay(Command1, tr("Test mode: the score is shown."));
}

void frmMultiply::Command2_Click()
{
    showScore(false);
    hidePictures();
    m_rules.stopTest();
    //: Spoken when "Don't Test Me" is pressed: back to practice, the score hidden.
    focusAndSay(Command2, tr("Practice mode: the score is hidden."));
}

void frmMultiply::tableOption_Click(int number)
{
    m_rules.chooseTable(number);
}

void frmMultiply::Option14_Click()
{
    m_rules.chooseEveryTable();
}

void frmMultiply::Option15_Click()
{
    m_rules.chooseOrder(DrillRules::Order::Sequential);
}

void frmMultiply::Label13_Click()
{
    m_rules.pickTableZero();
}

void frmMultiply::mnuHelp_Click()
{
    m_context.windows.load(QString::fromLatin1(windows::kMultiplicationHelp));
}

void frmMultiply::mnuExit_Click()
{
    m_context.windows.unload(QString::fromLatin1(windows::kMultiply));
}

QString frmMultiply::problemText() const
{
    //: Spoken problem: %1 and %2 are its two factors, as in "6 times 7".
    return tr("%1 times %2").arg(Label1->text().trimmed(), Label2->text().trimmed());
}

QString frmMultiply::checkResultText(bool right) const
{
    const QString answer = txtAnswer->text().trimmed();
    //: Spoken after a right answer: %1 is the problem ("6 times 7"), %2 its product.
    QString text = right ? tr("Right: %1 is %2.").arg(problemText(), answer)
                         //: Spoken after a wrong answer: %1 is the problem ("6 times 7"), %2 its product.
                         : tr("Wrong: %1 is %2.").arg(problemText(), answer);
    if (m_rules.inTest()) {
        // Each count is a phrase of its own, so that its words agree with its number.
        //: Part of the spoken score: the number of right answers.
        const QString rightCount = tr("%n right", nullptr, static_cast<int>(m_drill.RightCount));
        //: Part of the spoken score: the number of wrong answers.
        const QString wrongCount = tr("%n wrong", nullptr, static_cast<int>(m_drill.WrongCount));
        //: Part of the spoken score: the number of answers checked.
        const QString totalCount = tr("%n total", nullptr, static_cast<int>(m_drill.TotalCount));
        //: Part of the spoken score: the percentage of right answers.
        const QString percent = tr("%n percent", nullptr, m_drill.PercentRight);
        //: Spoken score in test mode: %1 to %4 are the four counts, said as "3 right", "1 wrong",
        //: "4 total" and "75 percent".
        text += u' ' + tr("Score: %1, %2, %3, %4.").arg(rightCount, wrongCount, totalCount, percent);
    }
    if (m_rules.roundOver())
        text += u' ' + tr("The round is over.");
    return text;
}

void frmMultiply::showScore(bool visible)
{
    for (QLabel* label : {Label10, Label11, Label12, Label13, Label14, Label15, Label16, Label17, Label19})
        label->setVisible(visible);
}

void frmMultiply::hidePictures()
{
    for (QLabel* picture : Picture1)
        picture->hide();
}

void frmMultiply::showFace(QLabel* picture, bool right)
{
    const QString file = right ? QStringLiteral("gsmile.bmp") : QStringLiteral("bsmile.bmp");
    picture->setPixmap(loadFacePicture(m_context.dataFile(file), picture->devicePixelRatioF()));
    // Named again only when its name changes: every change is one more event
    // for a screen reader to work through at full pace.
    const QString name = right ? tr("Right") : tr("Wrong");
    if (picture->accessibleName() != name)
        picture->setAccessibleName(name);
    picture->show();
}

} // namespace numbrook
