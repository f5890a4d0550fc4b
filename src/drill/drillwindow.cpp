#include "drill/drillwindow.h"

#include "drill/facepicture.h"
#include "drill/numbers.h"
#include "drill/spokentexts.h"

#include "app/announcer.h"
#include "app/appcontext.h"
#include "app/handler.h"
#include "app/withinreach.h"

#include "widgets/arrangement.h"
#include "widgets/clickablelabel.h"
#include "widgets/colours.h"
#include "widgets/contrast.h"
#include "widgets/decoration.h"
#include "widgets/design.h"

#include "platform/identity.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace numbrook {
namespace {

QString formatted(double value)
{
    return formatScoreNumber(value);
}

constexpr WindowStyle kStyle = maximizedWithoutControlBox(10725, 5835);

constexpr FontSpec kBold975 = sansSerif(9.75, true);
constexpr FontSpec kPlain825 = sansSerif(8.25);
constexpr FontSpec kPlain975 = sansSerif(9.75);

// The problem the window opens with, as its design shows it.
constexpr double kOpeningMultiplicand = kFirstTable;
constexpr double kOpeningMultiplier = 0;

// The choice of table, in the order of the design: the option of each table,
// then "0-12" (kEveryTable), all in 9.75 points; only "1" is selected.
constexpr int kEveryTable = -1;
struct TableOptionRow {
    const char* name;
    const char* text;
    int table;
    TwipsRect place;
};
constexpr TableOptionRow kTableOptions[] = {
    {"Option13", "0",    0,           {240, 360, 495, 420}  },
    {"Option1",  "1",    1,           {960, 360, 495, 375}  },
    {"Option2",  "2",    2,           {1680, 360, 495, 300} },
    {"Option3",  "3",    3,           {2280, 360, 375, 255} },
    {"Option4",  "4",    4,           {3000, 360, 375, 300} },
    {"Option5",  "5",    5,           {240, 840, 495, 300}  },
    {"Option6",  "6",    6,           {960, 840, 495, 300}  },
    {"Option7",  "7",    7,           {1680, 840, 375, 375} },
    {"Option8",  "8",    8,           {2280, 840, 375, 300} },
    {"Option9",  "9",    9,           {3000, 840, 495, 300} },
    {"Option10", "10",   10,          {240, 1320, 615, 300} },
    {"Option11", "11",   11,          {960, 1320, 615, 375} },
    {"Option12", "12",   12,          {1680, 1320, 615, 375}},
    {"Option14", "0-12", kEveryTable, {2280, 1320, 855, 420}},
};

// The strip of a test round's faces: four to a row, one per answer.
constexpr int kStripColumns = 4;
constexpr TwipsRect kFirstStripFace = {240, 120, 975, 975};
constexpr int kStripPitch = 1080;

} // namespace

DrillWindow::DrillWindow(AppContext& context, DrillState& drill)
    : ChildWindow(QStringLiteral("frmMultiply"), tr("Multiplication"), kStyle),
      m_context(context),
      m_drill(drill),
      m_rules(drill, context.platform),
      m_shown{kOpeningMultiplicand, kOpeningMultiplier}
{
    buildDesign();
    m_helpItem = addMenuItem("mnuHelp", tr("Help"));
    //: Menu item that closes this window only; the program goes on.
    m_exitItem = addMenuItem("mnuExit", tr("Exit", "close this window"));
    connectHandlers();
    applyTabOrder();
    m_productBox->setFocus();
}

void DrillWindow::buildDesign()
{
    Designer d(this, sansSerif(12, true).toFont(), kLightCyan);
    buildProblem(d);
    buildFaces(d);
    buildScore(d);
    buildChoices(d);
    buildButtons(d);

    // The number boxes read left to right in every language, so that digits
    // stand in the order they were typed.
    m_productBox->setLayoutDirection(Qt::LeftToRight);
    m_answerBox->setLayoutDirection(Qt::LeftToRight);
    // The product is a number: an on-screen keyboard opens as a number pad.
    m_productBox->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    describeForScreenReaders();
    // What comes and goes with each check keeps its place where the window
    // flows, so that nothing moves under a finger.
    for (QWidget* control : {static_cast<QWidget*>(m_face), static_cast<QWidget*>(m_answerCaption),
                             static_cast<QWidget*>(m_answerBox)})
        keepPlaceWhenHidden(control);
    // Above an on-screen keyboard the box is shown with its problem and the
    // buttons that check it.
    showWithFocus(m_productBox, {m_multiplicandCaption, m_multiplier, m_checkButton, m_nextButton});
}

void DrillWindow::buildProblem(Designer& d)
{
    m_programName = d.label("Label8", programName(), {4920, 240, 2775, 375});
    //: The first factor of the problem, the number of the chosen table. The caption stands left of
    //: that number, in the row above the times sign: the school word for a factor, or "1st number".
    m_multiplicandCaption = d.label("Label3", tr("Multiplicand"), {5040, 3600, 1215, 375}, kBold975);
    m_multiplicand =
        d.label("Label1", QString::number(kOpeningMultiplicand), {6720, 3600, 1095, 255}, Align::Right);
    //: The second factor of the problem. The caption stands just before the times sign and that
    //: number ("Multiplier X 7"): the school word for a factor, or "2nd number".
    m_multiplierCaption = d.label("Label4", tr("Multiplier"), {5280, 4320, 1455, 255}, kBold975);
    m_timesSign = d.label("Label6", QStringLiteral("X"), {6360, 4320, 495, 255}, kBold975, Align::Right);
    m_multiplier =
        d.label("Label2", QString::number(kOpeningMultiplier), {7080, 4320, 735, 495}, Align::Right);
    m_rule = d.label("Label7", QStringLiteral("------------------"), {7080, 4680, 1695, 375}, kPlain825);
    hideFromScreenReaders(m_rule);
    //: Caption of the box the child types the product into. The help texts name this box.
    m_productCaption = d.label("Label5", tr("Product "), {5160, 5040, 1095, 375}, kBold975, Align::Right);
    m_productBox = d.textBox("txtDiff", {6720, 5040, 1095, 405}, Align::Right);
    //: Caption of the box that shows the correct product after a check (the child types into the
    //: Product box, not here): a word such as "Solution" or "Correct answer".
    m_answerCaption = d.label("Label18", tr("Answer"), {5040, 5640, 1215, 375}, kBold975, Align::Right);
    m_answerCaption->hide();
    m_answerBox = d.textBox("txtAnswer", {6720, 5640, 1095, 405}, Align::Right);
    // Disabled after a check so it cannot be edited, yet it must stay easy to read.
    // Its text colour holds in every state, and gives way to the system's
    // text colour in high contrast.
    setTextColour(m_answerBox, designApplicationPalette().color(QPalette::Active, QPalette::Text));
}

void DrillWindow::buildFaces(Designer& d)
{
    m_face = d.picture("Picture1(0)", {8280, 3600, 975, 975});
    for (int i = 0; i < kRoundLength; ++i) {
        const QByteArray name = QStringLiteral("Picture1(%1)").arg(i + 1).toLatin1();
        TwipsRect place = kFirstStripFace;
        place.left += kStripPitch * (i % kStripColumns);
        place.top += kStripPitch * (i / kStripColumns);
        m_strip[static_cast<std::size_t>(i)] = d.picture(name.constData(), place);
    }
}

void DrillWindow::buildScore(Designer& d)
{
    //: Heading of the score, shown in test mode above four counts.
    m_scoreHeading = d.label("Label19", tr("Score:"), {3120, 3600, 1335, 375}, kBold975);
    // Each row: its caption, then its count, which a screen reader describes
    // by the caption.
    struct ScoreRow {
        ClickableLabel* DrillWindow::*caption;
        const char* captionName;
        QString text;
        TwipsRect captionPlace;
        ClickableLabel* DrillWindow::*count;
        const char* countName;
        TwipsRect countPlace;
    };
    // Two lines a row, as the design lists them.
    // clang-format off
    const ScoreRow rows[] = {
        //: Score caption before the number of right answers; also the name of a happy face.
        {&DrillWindow::m_rightCaption, "Label10", tr("Right"), {2160, 4440, 975, 375},
         &DrillWindow::m_rightCount, "Label14", {3360, 4440, 735, 255}},
        //: Score caption before the number of wrong answers; also the name of a sad face.
        {&DrillWindow::m_wrongCaption, "Label11", tr("Wrong"), {2160, 4920, 975, 375},
         &DrillWindow::m_wrongCount, "Label15", {3360, 4920, 735, 255}},
        //: Score caption before the number of answers checked.
        {&DrillWindow::m_totalCaption, "Label12", tr("Total"), {2040, 5400, 1095, 255},
         &DrillWindow::m_totalCount, "Label16", {3480, 5400, 615, 255}},
        //: Score caption before the percentage of right answers (the number is shown without "%"):
        //: a noun, such as "Percentage".
        {&DrillWindow::m_percentCaption, "Label13", tr("Percent"), {2040, 5880, 1095, 255},
         &DrillWindow::m_percentRight, "Label17", {3360, 5880, 735, 255}},
    };
    // clang-format on
    for (const ScoreRow& row : rows) {
        this->*row.caption = d.label(row.captionName, row.text, row.captionPlace, kBold975, Align::Right);
        this->*row.count =
            d.label(row.countName, QStringLiteral("1"), row.countPlace, kBold975, Align::Right);
        (this->*row.count)->setAccessibleDescription(row.text);
    }
}

void DrillWindow::buildChoices(Designer& d)
{
    //: Title of the choice of the order of the problems: "Sequential" or "Random".
    m_orderFrame = d.frame("Frame2", tr("Select Mode"), {4800, 1080, 1815, 1215}, kPlain825);
    //: Title of the choice of the times table, 0 to 12.
    m_tableFrame = d.frame("Frame1", tr("Select Table"), {6840, 840, 3855, 1935}, kPlain975);

    Designer order(m_orderFrame);
    //: The problems of a table in order: 1, 2, 3 ...
    m_sequentialOption = order.option("Option15", tr("Sequential"), {120, 360, 1335, 300}, kPlain825, true);
    //: The problems of a table in no order.
    m_randomOption = order.option("Option16", tr("Random"), {120, 720, 1215, 375}, kPlain825, false);

    Designer table(m_tableFrame);
    for (const TableOptionRow& row : kTableOptions) {
        QRadioButton* option = table.option(row.name, QString::fromLatin1(row.text), row.place, kPlain975,
                                            row.table == kFirstTable);
        if (row.table == kEveryTable)
            m_everyTableOption = option;
        else
            m_tableOptions[static_cast<std::size_t>(row.table)] = option;
    }
}

void DrillWindow::buildButtons(Designer& d)
{
    //: Button that puts up the next problem. The help and a spoken text name it.
    m_nextButton = d.button("cmdNext", tr("Next Problem"), {6480, 6240, 1695, 735}, kPlain825);
    //: Button that checks the typed product and shows the correct one. The help names it.
    m_checkButton = d.button("cmdCheck", tr("Check Answer"), {8400, 6240, 1575, 735}, kPlain825);
    //: Button that clears the score and the problem. The help names it.
    m_startOverButton = d.button("cmdStartOver", tr("Start Over"), {6480, 7560, 1575, 735}, kPlain825);
    //: Button that starts a test: rounds of twelve problems with the score shown.
    m_testMeButton = d.button("Command1", tr("Test Me"), {8520, 7560, 1575, 735}, kPlain825);
    //: Button that ends the test and goes back to practice, the score hidden; the counterpart of
    //: "Test Me" beside it.
    m_dontTestMeButton = d.button("Command2", tr("Don't Test Me"), {10440, 7560, 1695, 735}, kPlain825);
}

// What a screen reader says for controls that show a bare value; the score's
// counts are described by their captions as they are built.
void DrillWindow::describeForScreenReaders()
{
    //: What a screen reader calls the box the child types the product into.
    m_productBox->setAccessibleName(tr("Product"));
    m_answerBox->setAccessibleName(tr("Answer"));
    //: What a screen reader says for the times sign "X" between the two factors, as in "6 times 7".
    m_timesSign->setAccessibleName(tr("times"));
    m_multiplicand->setAccessibleDescription(tr("Multiplicand"));
    m_multiplier->setAccessibleDescription(tr("Multiplier"));
    // The boxes' captions label them for a screen reader that follows
    // labels, and read as the boxes' names, without the design's trailing
    // blank after "Product ". (The factors and the score's counts are
    // described by their captions instead: a label of a label makes Qt read
    // a blank value by its caption's words.)
    const std::pair<QLabel*, QLineEdit*> boxCaptions[] = {
        {m_productCaption, m_productBox},
        {m_answerCaption,  m_answerBox }
    };
    for (const auto& [caption, box] : boxCaptions) {
        caption->setBuddy(box);
        caption->setAccessibleName(box->accessibleName());
    }
}

void DrillWindow::connectHandlers()
{
    AppContext& c = m_context;
    onEvent(c, m_productBox, &QLineEdit::returnPressed, this, [this] { onProductEntered(); });
    onEvent(c, m_nextButton, &QPushButton::clicked, this, [this] { onNextProblem(); });
    onEvent(c, m_checkButton, &QPushButton::clicked, this, [this] { onCheckAnswer(); });
    onEvent(c, m_startOverButton, &QPushButton::clicked, this, [this] { onStartOver(); });
    onEvent(c, m_testMeButton, &QPushButton::clicked, this, [this] { onTestMe(); });
    onEvent(c, m_dontTestMeButton, &QPushButton::clicked, this, [this] { onDontTestMe(); });
    onEvent(c, m_percentCaption, &ClickableLabel::clicked, this, [this] { m_rules.pickTableZero(); });
    onEvent(c, m_helpItem, &QAction::triggered, this, [this] { onHelp(); });
    onEvent(c, m_exitItem, &QAction::triggered, this, [this] { onExit(); });

    // Options follow every way of selecting them, keyboard and screen reader
    // included, so they listen to toggled rather than clicked.
    const auto whenSelected = [&](QRadioButton* option, auto handler) {
        onEvent(c, option, &QRadioButton::toggled, this, [option, handler] {
            if (option->isChecked())
                handler();
        });
    };
    for (int table = 0; table <= kLastFactor; ++table)
        whenSelected(m_tableOptions[static_cast<std::size_t>(table)],
                     [this, table] { m_rules.chooseTable(table); });
    whenSelected(m_everyTableOption, [this] { m_rules.chooseEveryTable(); });
    whenSelected(m_sequentialOption, [this] { m_rules.chooseOrder(DrillRules::Order::Sequential); });
    whenSelected(m_randomOption, [this] { m_rules.chooseOrder(DrillRules::Order::Random); });
}

// The keyboard's way through the window: the drill's own controls, then the
// tables 1 to 12, 0 and "0-12", the order, and the test.
void DrillWindow::applyTabOrder()
{
    QList<QWidget*> order = {m_productBox, m_nextButton, m_checkButton, m_answerBox, m_startOverButton};
    for (int table = 1; table <= kLastFactor; ++table)
        order.append(m_tableOptions[static_cast<std::size_t>(table)]);
    order += {m_tableOptions[0], m_everyTableOption, m_sequentialOption,
              m_randomOption,    m_testMeButton,     m_dontTestMeButton};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void DrillWindow::formLoad()
{
    m_rules.open();
    m_answerBox->hide();
    m_checkButton->setEnabled(false);
    hidePictures();
    showScore(false);
    // Only here is a beep ever needed; readied now, the first one is on time.
    m_context.platform.prepareBeep();
    // The window opens with the focus in the box; the problem is told after it.
    announce(this, spokenProblem(m_shown.multiplicand, m_shown.multiplier));
}

// Enter in the product's box goes on with the drill: it checks the typed
// answer, or brings the next problem when there is none to check. A box with
// nothing typed is never judged by Enter: a second Enter after "Next Problem"
// must not count an answer the child never gave.
void DrillWindow::onProductEntered()
{
    if (m_checkButton->isEnabled()) {
        if (!m_productBox->text().trimmed().isEmpty())
            m_checkButton->click();
    } else if (m_nextButton->isEnabled()) {
        m_nextButton->click();
    }
}

void DrillWindow::onNextProblem()
{
    if (!m_drill.inTest())
        hidePictures();
    m_answerBox->hide();
    m_face->hide();
    m_rules.nextProblem();
    showProblem({static_cast<double>(m_drill.multiplicand()), static_cast<double>(m_drill.multiplier())});
    const bool roundOver = m_drill.roundOver();
    // The focus goes to the box, and a screen reader is told the new problem
    // after it. The focus moves before the box empties: a screen reader that
    // sees the text change first takes the box as focused already and never
    // names it.
    focusAndSay(m_productBox,
                roundOver ? spokenNewRound() : spokenProblem(m_shown.multiplicand, m_shown.multiplier));
    emptyBoxes();
    m_checkButton->setEnabled(true);
    m_nextButton->setEnabled(false);
    if (roundOver)
        startOver(); // the round is over; the next press starts a new one
}

void DrillWindow::onCheckAnswer()
{
    m_answerBox->show();
    m_face->show();
    // The problem judged is the one on display.
    const DrillRules::Check result =
        m_rules.check(readNumber(m_productBox->text().toUtf8()), m_shown.multiplicand, m_shown.multiplier);
    const bool right = result.right;
    m_answerBox->setText(formatted(result.product));
    showFace(m_face, right);
    if (result.stripPlace > 0)
        showFace(m_strip.at(static_cast<std::size_t>(result.stripPlace - 1)), right);
    if (!right)
        m_context.platform.beep();
    m_rightCount->setText(formatted(static_cast<double>(m_drill.rightCount())));
    m_wrongCount->setText(formatted(static_cast<double>(m_drill.wrongCount())));
    m_totalCount->setText(formatted(static_cast<double>(m_drill.totalCount())));
    m_percentRight->setText(formatted(m_drill.percentRight()));
    m_nextButton->setEnabled(true);
    // On to "Next Problem", and a screen reader is told the result after it:
    // Enter or Space there brings the next problem, and no second press of
    // the same key can reach "Start Over" and wipe a round.
    focusAndSay(m_nextButton, spokenCheckResult(result, m_shown.multiplicand, m_shown.multiplier, m_drill));
    m_checkButton->setEnabled(false);
    m_answerCaption->show();
    m_answerBox->setEnabled(false);
}

void DrillWindow::onStartOver()
{
    startOver();
}

void DrillWindow::startOver()
{
    m_answerBox->hide();
    hidePictures();
    m_rules.startOver();
    clearScoreAndProblem();
    m_answerCaption->hide();
}

// Blanks the problem, the score and both text boxes, and waits for "Next
// Problem".
void DrillWindow::clearScoreAndProblem()
{
    m_shown = Problem{}; // blank factors, judged as 0
    for (QLabel* label :
         {m_multiplicand, m_multiplier, m_totalCount, m_rightCount, m_wrongCount, m_percentRight})
        label->clear();
    m_nextButton->setEnabled(true);
    m_checkButton->setEnabled(false);
    emptyBoxes();
}

// Both boxes emptied as a new problem or a blank one comes up. Set empty
// rather than cleared: clearing selects the old text to remove it, one more
// event for a screen reader to work through, and keeps it for an undo that
// would bring back the last answer under the new problem.
void DrillWindow::emptyBoxes()
{
    m_answerBox->setText(QString());
    m_productBox->setText(QString());
}

void DrillWindow::showProblem(const Problem& problem)
{
    m_shown = problem;
    m_multiplicand->setText(formatted(problem.multiplicand));
    m_multiplier->setText(formatted(problem.multiplier));
}

void DrillWindow::onTestMe()
{
    showScore(true);
    m_rules.startTest();
    clearScoreAndProblem();
    m_tableOptions[kFirstTable]->setChecked(true);
    //: Spoken when "Test Me" is pressed: the score is now on show.
    focusAndSay(m_testMeButton, tr("Test mode: the score is shown."));
}

void DrillWindow::onDontTestMe()
{
    showScore(false);
    hidePictures();
    m_rules.stopTest();
    //: Spoken when "Don't Test Me" is pressed: back to practice, the score hidden.
    focusAndSay(m_dontTestMeButton, tr("Practice mode: the score is hidden."));
}

void DrillWindow::onHelp()
{
    emit helpWanted();
}

void DrillWindow::onExit()
{
    emit closeWanted();
}

void DrillWindow::showScore(bool visible)
{
    // Through a round the strip keeps the room of all its faces, so that
    // nothing moves under a finger as they come.
    for (QLabel* picture : m_strip)
        keepPlaceWhenHidden(picture, visible);
    for (QLabel* label : {m_rightCaption, m_wrongCaption, m_totalCaption, m_percentCaption, m_rightCount,
                          m_wrongCount, m_totalCount, m_percentRight, m_scoreHeading})
        label->setVisible(visible);
}

void DrillWindow::hidePictures()
{
    m_face->hide();
    for (QLabel* picture : m_strip)
        picture->hide();
}

void DrillWindow::showFace(QLabel* picture, bool right)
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
