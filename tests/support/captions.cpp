#include "captions.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace numbrook {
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

// An option button grows to fit its caption, and a longer caption can carry
// it past the edge of the frame it stands in, which then cuts it off.
QString buttonPastItsFrame(const QAbstractButton* button)
{
    const auto* frame = qobject_cast<const QGroupBox*>(button->parentWidget());
    if (!frame || button->text().isEmpty() || frame->contentsRect().contains(button->geometry()))
        return {};
    const auto span = [](const QRect& box) {
        return QStringLiteral("%1..%2 x %3..%4")
            .arg(box.left())
            .arg(box.right())
            .arg(box.top())
            .arg(box.bottom());
    };
    return QStringLiteral("%1 \"%2\" spans %3 px, past the inside of %4, %5")
        .arg(button->objectName(), button->text(), span(button->geometry()), frame->objectName(),
             span(frame->contentsRect()));
}

QString clippedFrameTitle(const QGroupBox* frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = frame->alignment();
    const QRect title =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    if (frame->rect().contains(title))
        return {};
    return describe(frame, frame->title(), title.size());
}

// Where a label draws its text: the text's size placed in the label by its
// alignment, in the coordinates of the label's parent.
QRect labelTextRect(const QLabel* label)
{
    const QRect room = label->contentsRect();
    const QFontMetrics metrics = label->fontMetrics();
    const QSize size = label->wordWrap()
        ? metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, label->text()).size()
        : QSize(metrics.horizontalAdvance(label->text()), metrics.height());
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    QRect text(QPoint(0, 0), size.boundedTo(room.size()));
    if (align & Qt::AlignRight)
        text.moveRight(room.right());
    else if (align & Qt::AlignHCenter)
        text.moveLeft(room.left() + (room.width() - text.width()) / 2);
    else
        text.moveLeft(room.left());
    text.moveTop(room.top());
    return text.translated(label->pos());
}

// A label's text under a visible sibling stacked above it (created later):
// a caption in a longer language can run under the control beside it.
QString hiddenLabelText(const QLabel* label)
{
    if (label->text().isEmpty() || !label->isVisibleTo(label->window()) || !label->pixmap().isNull())
        return {};
    const QRect text = labelTextRect(label);
    const QObjectList& siblings = label->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings[i]);
        if (!above || !above->isVisibleTo(label->window()) || above->isWindow())
            continue;
        // A label with no text of its own hides nothing unless it fills its background.
        const auto* aboveLabel = qobject_cast<const QLabel*>(above);
        if (aboveLabel && aboveLabel->text().isEmpty() && aboveLabel->pixmap().isNull())
            continue;
        QRect covered = above->geometry().intersected(text);
        if (aboveLabel && aboveLabel->pixmap().isNull()) {
            // Another label covers only where it fills its box; its own text may be short.
            if (!aboveLabel->autoFillBackground())
                covered = labelTextRect(aboveLabel).intersected(text);
        }
        if (!covered.isEmpty())
            return QStringLiteral("%1 \"%2\" is drawn under %3")
                .arg(label->objectName(), label->text(), above->objectName());
    }
    return {};
}

} // namespace

QStringList clippedCaptions(const QWidget* window)
{
    QStringList clipped;
    for (const QLabel* label : window->findChildren<QLabel*>())
        clipped << clippedLabel(label) << hiddenLabelText(label);
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        clipped << clippedButton(button) << buttonPastItsFrame(button);
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>())
        clipped << clippedFrameTitle(frame);
    clipped.removeAll(QString());
    return clipped;
}

} // namespace numbrook
