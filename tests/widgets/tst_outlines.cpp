// Outlines that can be seen: the edge of every text box, the ring of every
// option button, the frame of every group, the handle of a scroll bar against
// its groove and the focus frame each stand out from the colours beside them
// by 3:1 or more (WCAG's ratio for the parts that tell a control), read from
// the pixels the windows draw. In the design's colours, and in high contrast,
// where they are drawn in the system's text colour.
#include "contrastratio.h"
#include "controls.h"
#include "programfixture.h"

#include "shell/termswindow.h"

#include "app/childwindow.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>

using namespace numbrook;

namespace {

// WCAG asks 3:1 of what tells a control from what is around it.
constexpr double kLeast = 3.0;

// A dark contrast theme and a light one, as the desktops offer.
const ContrastColours kDarkTheme{
    {0,   0,   0  },
    {255, 255, 255},
    {16,  16,  64 },
    {255, 255, 128},
    {255, 255, 0  },
    {26,  235, 255},
    {0,   0,   16 },
    {63,  242, 0  },
};
const ContrastColours kLightTheme{
    {255, 255, 255},
    {0,   0,   0  },
    {255, 255, 255},
    {0,   0,   0  },
    {0,   0,   159},
    {55,  0,   110},
    {255, 255, 255},
    {96,  96,  96 },
};

enum class Colours { Design, DarkTheme, LightTheme };
enum class Part { BoxOutline, OptionRing, GroupFrame, ScrollHandle, FocusFrame };

QColor colour(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QString describe(const QColor& c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The pixel of a line across an edge that stands out most from the grounds
// at either end of the line: the outline where the line crosses it.
struct Crossing {
    QColor outside;
    QColor outline;
    QColor inside;
    double ratio = 0; // the outline's contrast with the nearer of the two grounds

    QString text() const
    {
        return QStringLiteral("%1 between %2 and %3: %4:1")
            .arg(describe(outline), describe(outside), describe(inside))
            .arg(ratio, 0, 'f', 2);
    }
};

// Crosses an edge of image in a straight line (across or down) from one
// pixel to another, reading each pixel against two grounds.
Crossing crossOn(const QImage& image, QPoint from, QPoint to, const QColor& outside, const QColor& inside)
{
    Crossing crossing{outside, {}, inside};
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    for (QPoint at = from; at != to + step; at += step) {
        const QColor pixel = image.pixelColor(at);
        const double ratio = std::min(contrastRatio(pixel, outside), contrastRatio(pixel, inside));
        if (ratio > crossing.ratio) {
            crossing.ratio = ratio;
            crossing.outline = pixel;
        }
    }
    return crossing;
}

// The same from outside, a pixel on the ground outside, to inside, a pixel on
// the ground within.
Crossing cross(const QImage& image, QPoint outside, QPoint inside)
{
    return crossOn(image, outside, inside, image.pixelColor(outside), image.pixelColor(inside));
}

// The lines across the four edges of a box at their middles, as a window
// draws it: from depth pixels outside the box to depth pixels inside. An edge
// that a scroll bar stands along is left out.
QList<Crossing> crossEdges(const QImage& window, QRect box, int depth, bool besideScrollBar = false)
{
    const QPoint centre = box.center();
    QList<Crossing> crossings{
        cross(window, {box.left() - depth, centre.y()}, {box.left() + depth, centre.y()}),
        cross(window, {centre.x(), box.top() - depth}, {centre.x(), box.top() + depth}),
        cross(window, {centre.x(), box.bottom() + depth}, {centre.x(), box.bottom() - depth}),
    };
    if (!besideScrollBar)
        crossings << cross(window, {box.right() + depth, centre.y()}, {box.right() - depth, centre.y()});
    return crossings;
}

QRect placeIn(const QWidget* window, const QWidget* control, QRect rect)
{
    return rect.translated(control->mapTo(window, QPoint()));
}

QRect placeIn(const QWidget* window, const QWidget* control)
{
    return placeIn(window, control, control->rect());
}

// The ring of an option button: lines into its indicator from the left and
// from above, each through the ring to the ground within it.
QList<Crossing> crossRing(const QWidget* window, const QImage& image, QRadioButton* option)
{
    QStyleOptionButton style;
    style.initFrom(option);
    const QRect indicator = placeIn(
        window, option, option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option));
    const QPoint centre = indicator.center();
    const int depth = indicator.width() / 4;
    return {
        cross(image, {indicator.left() - 2, centre.y()}, {indicator.left() + depth, centre.y()}),
        cross(image, {centre.x(), indicator.top() - 2}, {centre.x(), indicator.top() + depth}),
    };
}

// The handle of a scroll bar against the rest of its groove: the middle of
// each, as drawn.
Crossing readHandle(const QWidget* window, const QImage& image, QScrollBar* bar)
{
    QStyleOptionSlider slider;
    slider.initFrom(bar);
    slider.subControls = QStyle::SC_All;
    slider.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        slider.state |= QStyle::State_Horizontal;
    slider.minimum = bar->minimum();
    slider.maximum = bar->maximum();
    slider.sliderPosition = bar->sliderPosition();
    slider.sliderValue = bar->value();
    slider.singleStep = bar->singleStep();
    slider.pageStep = bar->pageStep();
    slider.upsideDown = bar->invertedAppearance();
    QStyle* style = bar->style();
    const QRect handle = placeIn(
        window, bar, style->subControlRect(QStyle::CC_ScrollBar, &slider, QStyle::SC_ScrollBarSlider, bar));
    const QRect groove = placeIn(
        window, bar, style->subControlRect(QStyle::CC_ScrollBar, &slider, QStyle::SC_ScrollBarGroove, bar));
    // The longer stretch of groove the handle leaves free, before it or after it.
    const bool vertical = bar->orientation() == Qt::Vertical;
    const int before = vertical ? handle.top() - groove.top() : handle.left() - groove.left();
    const int after = vertical ? groove.bottom() - handle.bottom() : groove.right() - handle.right();
    QPoint free = groove.center();
    if (vertical)
        free.setY(before > after ? groove.top() + before / 2 : handle.bottom() + after / 2);
    else
        free.setX(before > after ? groove.left() + before / 2 : handle.right() + after / 2);
    Crossing reading{image.pixelColor(free), image.pixelColor(handle.center()), image.pixelColor(free)};
    reading.ratio = contrastRatio(reading.outline, reading.outside);
    return reading;
}

} // namespace

class TestOutlines : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void outlinesStandOut_data();
    void outlinesStandOut();
    void theFocusFrameStandsOut_data();
    void theFocusFrameStandsOut();

private:
    // Opens the window named by its design name, in the colours asked for.
    QWidget* open(const QString& name, Colours colours);

    std::unique_ptr<ProgramFixture> fixture;
};

void TestOutlines::cleanup()
{
    fixture.reset();
}

QWidget* TestOutlines::open(const QString& name, Colours colours)
{
    QWidget* window = nullptr;
    if (name == QLatin1String("frmAgree")) {
        fixture = std::make_unique<ProgramFixture>(QByteArray("no\r\n"));
        fixture->start();
        QCoreApplication::processEvents();
        window = fixture->program->agreeWindow();
    } else {
        fixture = std::make_unique<ProgramFixture>();
        fixture->start();
        QCoreApplication::processEvents();
        window = fixture->loadWindow(name);
    }
    if (colours != Colours::Design)
        fixture->platform.setContrast(colours == Colours::DarkTheme ? kDarkTheme : kLightTheme);
    return window;
}

namespace {

void addColourRows(const char* name, const char* window, const char* control, Part part)
{
    const std::pair<Colours, const char*> kColours[] = {
        {Colours::Design,     "design"     },
        {Colours::DarkTheme,  "dark theme" },
        {Colours::LightTheme, "light theme"},
    };
    for (const auto& [colours, coloursName] : kColours) {
        QTest::addRow("%s, %s", name, coloursName)
            << QString::fromLatin1(window) << QString::fromLatin1(control) << int(part) << int(colours);
    }
}

void addColumns()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("controlName");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("colours");
}

} // namespace

void TestOutlines::outlinesStandOut_data()
{
    addColumns();
    addColourRows("terms: the terms box", "frmAgree", "Text1", Part::BoxOutline);
    addColourRows("terms: an option's ring", "frmAgree", "Option1", Part::OptionRing);
    addColourRows("terms: the scroll bar's handle", "frmAgree", "Text1", Part::ScrollHandle);
    addColourRows("drill: the product's box", "frmMultiply", "txtDiff", Part::BoxOutline);
    addColourRows("drill: a table's ring", "frmMultiply", "Option14", Part::OptionRing);
    addColourRows("drill: a chosen table's ring", "frmMultiply", "Option1", Part::OptionRing);
    addColourRows("drill: the order's ring", "frmMultiply", "Option16", Part::OptionRing);
    addColourRows("drill: the frame of the tables", "frmMultiply", "Frame1", Part::GroupFrame);
    addColourRows("drill: the frame of the order", "frmMultiply", "Frame2", Part::GroupFrame);
}

void TestOutlines::outlinesStandOut()
{
    QFETCH(QString, window);
    QFETCH(QString, controlName);
    QFETCH(int, part);
    QFETCH(int, colours);
    QWidget* shown = open(window, Colours(colours));
    QVERIFY(shown);
    QWidget* target = control(shown, controlName);
    // Outlines as they are drawn without the focus, which a focus frame
    // would draw over.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    const QImage image = shown->grab().toImage();

    QList<Crossing> crossings;
    switch (Part(part)) {
    case Part::BoxOutline:
        crossings = crossEdges(image, placeIn(shown, target), 3, qobject_cast<QPlainTextEdit*>(target));
        break;
    case Part::OptionRing:
        crossings = crossRing(shown, image, qobject_cast<QRadioButton*>(target));
        break;
    case Part::GroupFrame: {
        // The frame's line runs round its options, below its title: crossed
        // at the middle of each side, and from above the title near the right.
        const QRect frame = placeIn(shown, target);
        const QPoint centre = frame.center();
        const int below = frame.top() + target->fontMetrics().height() + 8;
        crossings = {
            cross(image, {frame.left() - 4, centre.y()}, {frame.left() + 4, centre.y()}),
            cross(image, {frame.right() + 4, centre.y()}, {frame.right() - 4, centre.y()}),
            cross(image, {centre.x(), frame.bottom() + 4}, {centre.x(), frame.bottom() - 4}),
            cross(image, {frame.right() - 6, frame.top() - 2}, {frame.right() - 6, below}),
        };
        break;
    }
    case Part::ScrollHandle:
        crossings = {readHandle(shown, image, qobject_cast<QPlainTextEdit*>(target)->verticalScrollBar())};
        break;
    case Part::FocusFrame:
        break;
    }
    QVERIFY(!crossings.isEmpty());
    const QColor text =
        colours == int(Colours::DarkTheme) ? colour(kDarkTheme.windowText) : colour(kLightTheme.windowText);
    for (const Crossing& crossing : std::as_const(crossings)) {
        QVERIFY2(crossing.ratio >= kLeast, qPrintable(crossing.text()));
        // In high contrast the outline is the system's text colour.
        if (colours != int(Colours::Design) && Part(part) != Part::OptionRing)
            QVERIFY2(crossing.outline == text, qPrintable(crossing.text()));
    }
}

void TestOutlines::theFocusFrameStandsOut_data()
{
    addColumns();
    addColourRows("drill: a button", "frmMultiply", "cmdStartOver", Part::FocusFrame);
    addColourRows("drill: the product's box", "frmMultiply", "txtDiff", Part::FocusFrame);
    addColourRows("drill: a table's option", "frmMultiply", "Option14", Part::FocusFrame);
    addColourRows("terms: an option", "frmAgree", "Option2", Part::FocusFrame);
    addColourRows("general help: the link", "frmhelp", "lblLink", Part::FocusFrame);
}

void TestOutlines::theFocusFrameStandsOut()
{
    QFETCH(QString, window);
    QFETCH(QString, controlName);
    QFETCH(int, colours);
    QWidget* shown = open(window, Colours(colours));
    QVERIFY(shown);
    QWidget* target = control(shown, controlName);
    QWidget* other = control(shown,
                             window == QLatin1String("frmhelp")        ? "Label1"
                                 : window == QLatin1String("frmAgree") ? "Option1"
                                                                       : "cmdNext");
    QApplication::setActiveWindow(shown->window());
    // As after a Tab: the style shows the focus frame to a keyboard user.
    target->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    other->setFocus(Qt::TabFocusReason);
    const QRect place = placeIn(shown, target).adjusted(-3, -3, 3, 3);
    const QImage unfocused = shown->grab(place).toImage();
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    const QImage focused = shown->grab(place).toImage();
    QCOMPARE(focused.size(), unfocused.size());

    // The focus frame is the edge of what the focus changed: crossed at
    // every pixel along each side (its rounded corners left out), it stands
    // out from the grounds it is drawn on, the window's or frame's around the
    // control and the control's own, all the way round. An option's focus
    // frame is the one round its caption; its ring, which the focus colours
    // too, is read with the outlines.
    QRect region = focused.rect();
    if (auto* option = qobject_cast<QRadioButton*>(target)) {
        QStyleOptionButton style;
        style.initFrom(option);
        style.text = option->text();
        region = placeIn(shown, option,
                         option->style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &style, option))
                     .translated(-place.topLeft())
                     .adjusted(-1, -1, 1, 1);
    }
    QRect changed;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (focused.pixel(x, y) != unfocused.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY2(changed.width() > 6 && changed.height() > 6, "the focus changes next to nothing on show");
    const QColor around = target->parentWidget()->palette().color(QPalette::Window);
    const QColor own = target->palette().color(target->backgroundRole());
    QList<Crossing> crossings;
    for (int x = changed.left() + 3; x <= changed.right() - 3; ++x) {
        crossings << crossOn(focused, {x, changed.top()}, {x, changed.top() + 1}, around, own)
                  << crossOn(focused, {x, changed.bottom()}, {x, changed.bottom() - 1}, around, own);
    }
    for (int y = changed.top() + 3; y <= changed.bottom() - 3; ++y) {
        crossings << crossOn(focused, {changed.left(), y}, {changed.left() + 1, y}, around, own)
                  << crossOn(focused, {changed.right(), y}, {changed.right() - 1, y}, around, own);
    }
    for (const Crossing& crossing : std::as_const(crossings))
        QVERIFY2(crossing.ratio >= kLeast, qPrintable(crossing.text()));
}

QTEST_MAIN(TestOutlines)
#include "tst_outlines.moc"
