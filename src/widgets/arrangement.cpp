/*
 * Fits a form's controls, first put at fixed design places, to the width the form has now. The
 * design places are captured once, read as a tree of rows and columns, and laid out by Flow as
 * plain rectangles, so one pass can either measure a height or move the widgets. Resizes, shows
 * and changed settings lead to place(), which flows the controls or puts them back as designed.
 * Mirroring for right-to-left comes last, as the rectangles are handed to the widgets.
 */
#include "widgets/arrangement.h"

#include "widgets/design.h"
#include "widgets/linklabel.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace numbrook {
namespace {

// A control that flows: where the design put it, and its own controls if it
// is a frame.
struct Item {
    QWidget* widget;
    QRect designed;
    // Null for a control with no captured controls of its own. The list can also be empty, when a
    // frame's controls are all hidden; the frame is then laid out like a plain control.
    const std::vector<Item>* inner;
};

// The design's reading order as a tree: controls that no gap separates
// are kept whole (a block); otherwise the widest split is taken, first
// between rows, then between columns, as a page of print is read.
struct Node {
    enum class Kind { Leaf, Stack, Side, Block };
    Kind kind = Kind::Leaf;
    QRect designed;
    const Item* item = nullptr;     // a leaf's control
    std::vector<const Item*> block; // a block's controls
    std::vector<Node> children;     // a stack's rows, a side's columns
};

// A null rectangle united with another gives the other, so the empty start adds nothing: a single
// control at (50, 40) gives bounds that begin there, not at (0, 0).
QRect boundsOf(const std::vector<const Item*>& items)
{
    QRect bounds;
    for (const Item* item : items)
        bounds |= item->designed;
    return bounds;
}

// Splits items where no control spans the gap along one axis: between rows
// (vertical) or between columns (horizontal).
std::vector<std::vector<const Item*>> split(std::vector<const Item*> items, bool rows)
{
    const auto start = [rows](const Item* item) {
        return rows ? item->designed.top() : item->designed.left();
    };
    const auto end = [rows](const Item* item) {
        return rows ? item->designed.bottom() : item->designed.right();
    };
    // Sorted by where they start, the items can be parted in one pass. Items that start level keep
    // the order they came in.
    std::stable_sort(items.begin(), items.end(),
                     [&](const Item* a, const Item* b) { return start(a) < start(b); });
    std::vector<std::vector<const Item*>> parts;
    int reach = 0;
    for (const Item* item : items) {
        // bottom() and right() are the last pixel inside, so controls that merely touch are split:
        // one with top 0 and height 20 ends at 19, and the next at top 20 opens a new part, while
        // one at top 19 joins the first.
        if (parts.empty() || start(item) > reach)
            parts.emplace_back();
        parts.back().push_back(item);
        // The furthest end in the part counts, not the last item's: after controls ending at 99
        // and 19, one that starts at 50 still belongs with them.
        reach = parts.back().size() == 1 ? end(item) : std::max(reach, end(item));
    }
    return parts;
}

// The recursion ends because a split is taken only when it yields two parts or more, each smaller
// than the list. A stack's child cannot split into rows again, so it is a side, a block or a leaf.
Node treeOf(const std::vector<const Item*>& items)
{
    Node node;
    node.designed = boundsOf(items);
    if (items.size() == 1) {
        node.item = items.front();
        return node;
    }
    for (const bool rows : {true, false}) {
        std::vector<std::vector<const Item*>> parts = split(items, rows);
        if (parts.size() > 1) {
            node.kind = rows ? Node::Kind::Stack : Node::Kind::Side;
            for (const std::vector<const Item*>& part : parts)
                node.children.push_back(treeOf(part));
            return node;
        }
    }
    node.kind = Node::Kind::Block;
    node.block = items;
    // Reading order, top first and then left, for the case that the block has to be stacked in a
    // narrow room.
    std::stable_sort(node.block.begin(), node.block.end(), [](const Item* a, const Item* b) {
        return std::pair(a->designed.top(), a->designed.left()) <
            std::pair(b->designed.top(), b->designed.left());
    });
    return node;
}

// Where each control goes, relative to the node it belongs to, before
// mirroring; a frame's own controls relative to the frame.
struct Place {
    QWidget* widget;
    QRect rect;
    QWidget* container; // null: the node's container
};
struct Laid {
    QSize size;
    std::vector<Place> places;
};

void shift(Laid& into, Laid&& part, QPoint by)
{
    // A place that has a container is relative to that frame and moves with it; shifting it as
    // well would move it twice.
    for (Place& place : part.places) {
        if (!place.container)
            place.rect.translate(by);
        into.places.push_back(place);
    }
    into.size = into.size.expandedTo(QSize(by.x() + part.size.width(), by.y() + part.size.height()));
}

class Flow {
public:
    explicit Flow(bool touch)
        : m_touch(touch)
    {
    }

    // The room is a wish, not a bound: a touch size can make the result wider, so callers go by
    // the size that comes back.
    Laid lay(const Node& node, int room) const
    {
        switch (node.kind) {
        case Node::Kind::Leaf:
            return layItem(*node.item, room);
        case Node::Kind::Side:
            return node.designed.width() <= room ? layAsDesigned(node) : layWrapped(node, room);
        case Node::Kind::Stack:
            return layStacked(node, room);
        case Node::Kind::Block:
            if (node.designed.width() <= room)
                return layAsDesigned(node);
            return layStacked(node, room);
        }
        return {};
    }

    Laid layAll(const std::vector<Item>& items, int room) const
    {
        std::vector<const Item*> shown;
        for (const Item& item : items)
            shown.push_back(&item);
        if (shown.empty())
            return {};
        return lay(treeOf(shown), room);
    }

private:
    // Side by side as the design has them, each at its design width.
    Laid layAsDesigned(const Node& node) const
    {
        Laid laid;
        const auto layOne = [&](const QRect& designed, Laid&& part) {
            shift(laid, std::move(part), designed.topLeft() - node.designed.topLeft());
        };
        if (node.kind == Node::Kind::Block) {
            for (const Item* item : node.block)
                layOne(item->designed, layItem(*item, item->designed.width()));
        } else {
            // With its design width as its room, a child keeps the columns it was drawn with. Its
            // height may still differ, since a stack inside it bounds its gaps and a frame takes
            // its height from its contents.
            for (const Node& child : node.children)
                layOne(child.designed, lay(child, child.designed.width()));
        }
        return laid;
    }

    // Left to right, onto a new line where the room ends.
    Laid layWrapped(const Node& node, int room) const
    {
        Laid laid;
        QPoint at(0, 0);
        int lineHeight = 0;
        for (const Node& child : node.children) {
            // Laid out for a whole line, not for what is left of this one, so a part moves to the
            // next line rather than being squeezed.
            Laid part = lay(child, room);
            // In a room of 300, a part 140 wide after one of 180 goes onto a new line. A part at
            // the start of a line stays there even if it is too wide, as a new line would give it
            // no more room.
            if (at.x() > 0 && at.x() + part.size.width() > room) {
                at = QPoint(0, at.y() + lineHeight + Arrangement::kSpacing);
                lineHeight = 0;
            }
            const QSize size = part.size;
            shift(laid, std::move(part), at);
            at.rx() += size.width() + Arrangement::kSpacing;
            lineHeight = std::max(lineHeight, size.height());
        }
        return laid;
    }

    // Top to bottom, each part indented as designed where the room allows,
    // the design's gaps kept within bounds.
    Laid layStacked(const Node& node, int room) const
    {
        Laid laid;
        int y = 0;
        int designedBottom = node.designed.top();
        const auto layOne = [&](const QRect& designed, Laid&& part) {
            // Nothing stands above the first part, so it gets no gap. Controls of a block may
            // overlap in height, which makes the designed gap negative; the clamp raises it to
            // half the spacing.
            const int gap = laid.places.empty()
                ? 0
                : std::clamp(designed.top() - designedBottom, Arrangement::kSpacing / 2,
                             Arrangement::kSpacing * 3);
            int indent = std::max(0, designed.left() - node.designed.left());
            // The indent gives way before the part does: in a room of 300, a part 200 wide and
            // designed 150 in is indented by 100.
            if (indent + part.size.width() > room)
                indent = std::max(0, room - part.size.width());
            const int height = part.size.height();
            shift(laid, std::move(part), QPoint(indent, y + gap));
            y += gap + height;
            // One past the last pixel, so that subtracting it from the next top gives the true
            // gap: a bottom of 19 and a top of 30 are 10 apart.
            designedBottom = designed.bottom() + 1;
        };
        if (node.kind == Node::Kind::Block) {
            for (const Item* item : node.block)
                layOne(item->designed, layItem(*item, room));
        } else {
            for (const Node& child : node.children)
                layOne(child.designed, lay(child, room));
        }
        return laid;
    }

    Laid layItem(const Item& item, int room) const
    {
        QWidget* widget = item.widget;
        if (item.inner && !item.inner->empty())
            return layFrame(item, room);
        QSize size = item.designed.size();
        // Controls are narrowed to the room but not widened to fill it. A wrapping label trades
        // width for height: one of 300 by 20 whose text needs 45 at a width of 150 becomes 150 by
        // 45.
        if (size.width() > room) {
            size.setWidth(std::max(room, 1));
            if (auto* label = qobject_cast<QLabel*>(widget); label && label->wordWrap())
                size.setHeight(std::max(size.height(), label->heightForWidth(size.width())));
        }
        // After the narrowing, so that a small room cannot take a control below its touch size.
        if (m_touch)
            size = size.expandedTo(touchSize(widget));
        return {size, {{widget, QRect(QPoint(0, 0), size), nullptr}}};
    }

    // A frame keeps its options: they flow inside it, in the margins the
    // design gives them.
    Laid layFrame(const Item& item, int room) const
    {
        const std::vector<Item>& inner = *item.inner;
        QRect innerBounds;
        for (const Item& control : inner)
            innerBounds |= control.designed;
        const int left = std::max(innerBounds.left(), 0);
        const int top = std::max(innerBounds.top(), 0);
        // The right margin is at most the left one. In a frame 200 wide whose controls span 10 to
        // 179, 20 pixels are free at the right, of which 10 are kept, leaving the controls a room
        // of 180.
        const int right = std::clamp(item.designed.width() - innerBounds.right() - 1, 0, left);
        const int bottom = std::clamp(item.designed.height() - innerBounds.bottom() - 1,
                                      Arrangement::kSpacing / 2, Arrangement::kSpacing * 3);
        const int width = std::min(item.designed.width(), room);
        Laid contents = layAll(inner, std::max(width - left - right, 1));
        // The height follows the contents, not the design, so a frame shrinks when some of its
        // options are hidden and grows when they wrap. Contents wider than their room widen the
        // frame.
        const QSize size(std::max(width, left + contents.size.width() + right),
                         top + contents.size.height() + bottom);
        // The frame goes into the list before its controls: flow() needs its new width by the time
        // it mirrors them.
        Laid laid{size, {{item.widget, QRect(QPoint(0, 0), size), nullptr}}};
        for (Place& place : contents.places) {
            // A place without a container is the frame's own control. One from a frame further in
            // already names its container and is passed on as it is.
            if (!place.container) {
                place.rect.translate(left, top);
                place.container = item.widget;
            }
            laid.places.push_back(place);
        }
        return laid;
    }

    static QSize touchSize(const QWidget* widget)
    {
        // A push button is an abstract button too, so it has to be asked for first to get its own
        // size.
        if (qobject_cast<const QPushButton*>(widget))
            return QSize(Arrangement::kTouchButton, Arrangement::kTouchButton);
        if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
            qobject_cast<const LinkLabel*>(widget))
            return QSize(Arrangement::kTouchTarget, Arrangement::kTouchTarget);
        return QSize(0, 0);
    }

    bool m_touch;
};

// The controls that take room now, each with its design place.
std::vector<Item> itemsOf(const std::vector<Arrangement::Control>& controls,
                          std::vector<std::vector<Item>>& store);

} // namespace

// The form is the parent, so it owns its arrangement and takes it along when it is destroyed;
// find() relies on the same tie.
Arrangement::Arrangement(QWidget* form)
    : QObject(form),
      m_form(form)
{
    form->installEventFilter(this);
}

Arrangement* Arrangement::of(QWidget* form)
{
    if (Arrangement* existing = find(form))
        return existing;
    return new Arrangement(form);
}

Arrangement* Arrangement::find(const QWidget* form)
{
    // Direct children only, so that the arrangement of a form nested in this one is not taken for
    // its own.
    return form->findChild<Arrangement*>(QString(), Qt::FindDirectChildrenOnly);
}

void Arrangement::setFlowing(bool flowing)
{
    if (flowing == m_flowing)
        return;
    // Turning it off needs place() as well, to bring the controls back from where they flowed.
    // While the form is hidden place() does nothing, and the form's Show event makes up for it.
    m_flowing = flowing;
    place();
}

void Arrangement::setTouchTargets(bool touch)
{
    if (touch == m_touch)
        return;
    m_touch = touch;
    if (m_flowing)
        place();
}

std::vector<Arrangement::Control> Arrangement::captureChildren(QWidget* container)
{
    std::vector<Control> controls;
    // Controls without an object name and windows of their own are left where they are. Only group
    // boxes are searched further, and the places inside one are relative to it.
    for (QWidget* widget : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget->isWindow() || widget->objectName().isEmpty())
            continue;
        Control control{widget, widget->geometry(), {}};
        if (auto* frame = qobject_cast<QGroupBox*>(widget))
            control.inner = captureChildren(frame);
        // The filter lets a control that is shown or hidden later set off a new flow.
        widget->installEventFilter(this);
        controls.push_back(std::move(control));
    }
    return controls;
}

void Arrangement::capture()
{
    // Once only: after a flow the widgets no longer stand where the design put them, and a second
    // reading would take the flowed places for the design.
    if (m_captured)
        return;
    m_captured = true;
    m_controls = captureChildren(m_form);
}

void Arrangement::redesign()
{
    if (m_captured) {
        const auto again = [](std::vector<Control>& controls, const auto& self) -> void {
            for (Control& control : controls) {
                // Geometry is read again only where the design was applied anew; elsewhere it may
                // be a flowed place. The namespace is spelled out because this method's own name
                // hides the free function.
                if (control.widget && numbrook::redesign(control.widget))
                    control.designed = control.widget->geometry();
                self(control.inner, self);
            }
        };
        again(m_controls, again);
    } else {
        // Still where the design put them.
        for (QWidget* control : m_form->findChildren<QWidget*>())
            numbrook::redesign(control);
    }
    emit redesigned();
    place();
}

bool Arrangement::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
        if (watched == m_form)
            place();
        break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        // The controls close up or make room as one is hidden or shown. Events that come while
        // controls are being placed are passed over, or placing would start itself again.
        if (watched != m_form && m_flowing && !m_placing)
            place();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void Arrangement::placeAsDesigned(std::vector<Control>& controls, int containerWidth)
{
    const bool mirrored = QGuiApplication::isRightToLeft();
    for (Control& control : controls) {
        if (!control.widget)
            continue;
        // Mirroring swaps the side the distance is kept from: in a container 400 wide, a control
        // at 20 and 100 wide goes to 280, which leaves 20 at its right.
        QRect rect = control.designed;
        if (mirrored)
            rect.moveLeft(containerWidth - rect.left() - rect.width());
        // Never flowed, a control keeps the size its window may have given
        // it since; only its place is the design's.
        if (m_hasFlowed)
            control.widget->setGeometry(rect);
        else
            control.widget->move(rect.topLeft());
        // After the frame itself has been placed, since its controls mirror against the width it
        // has now.
        if (!control.inner.empty())
            placeAsDesigned(control.inner, control.widget->width());
    }
}

namespace {

std::vector<Item> itemsOf(const std::vector<Arrangement::Control>& controls,
                          std::vector<std::vector<Item>>& store)
{
    std::vector<Item> items;
    for (const Arrangement::Control& control : controls) {
        QWidget* widget = control.widget;
        if (!widget || control.designed.isEmpty())
            continue;
        // isHidden() asks about the control itself, so one whose window is not shown yet still
        // counts. A hidden one gives up its room unless its size policy retains it.
        if (widget->isHidden() && !widget->sizePolicy().retainSizeWhenHidden())
            continue;
        const std::vector<Item>* inner = nullptr;
        if (!control.inner.empty()) {
            store.push_back(itemsOf(control.inner, store));
            inner = &store.back();
        }
        items.push_back({widget, control.designed, inner});
    }
    return items;
}

} // namespace

// Returns the height the form needs at this width, both margins included. Without apply no widget
// moves, yet the first call still captures, so the controls must stand at their design places by
// then.
int Arrangement::flow(int width, bool apply)
{
    capture();
    // Frames' controls are kept apart from their frames' items; reserve so
    // that no pointer into the store moves.
    std::vector<std::vector<Item>> store;
    store.reserve(m_controls.size() + 1);
    const std::vector<Item> items = itemsOf(m_controls, store);
    Laid laid = Flow(m_touch).layAll(items, std::max(width - 2 * kMargin, 1));
    const int height = laid.size.height() + 2 * kMargin;
    if (!apply)
        return height;
    const bool mirrored = QGuiApplication::isRightToLeft();
    // Frames first: their own controls mirror against their new widths.
    for (const Place& place : laid.places) {
        if (place.container)
            continue;
        QRect rect = place.rect.translated(kMargin, kMargin);
        if (mirrored)
            rect.moveLeft(width - rect.left() - rect.width());
        place.widget->setGeometry(rect);
    }
    // In list order an outer frame comes before the frames in it, so each container has its final
    // width when its controls are mirrored.
    for (const Place& place : laid.places) {
        if (!place.container)
            continue;
        QRect rect = place.rect;
        if (mirrored)
            rect.moveLeft(place.container->width() - rect.left() - rect.width());
        place.widget->setGeometry(rect);
    }
    m_hasFlowed = true;
    return height;
}

// A control inside a frame gets its place relative to that frame. The result is null for a control
// that was not captured, and for all of them before the capture.
QRect Arrangement::designedPlace(const QWidget* control) const
{
    const auto search = [control](const std::vector<Control>& controls, const auto& self) -> QRect {
        for (const Control& each : controls) {
            if (each.widget == control)
                return each.designed;
            if (const QRect inner = self(each.inner, self); !inner.isNull())
                return inner;
        }
        return {};
    };
    return search(m_controls, search);
}

int Arrangement::flowingHeight(int width)
{
    return flow(width, false);
}

void Arrangement::place()
{
    // Until the form shows, its window may still be building its controls.
    if (m_placing || !m_form->isVisible())
        return;
    m_placing = true;
    capture();
    if (m_flowing) {
        const int height = flow(m_form->width(), true);
        // Cleared before the signal, so that a receiver that resizes the form to the new height
        // can set off another placing.
        m_placing = false;
        emit flowed(height);
        return;
    }
    // Left to right and never flowed, the controls already stand as designed and are not touched.
    if (m_hasFlowed || QGuiApplication::isRightToLeft())
        placeAsDesigned(m_controls, m_form->width());
    // The design sizes have been restored once; from here on the controls keep the sizes they are
    // given until the next flow.
    m_hasFlowed = false;
    m_placing = false;
}

// This changes the policy alone and places nothing: the next flow reads it, so it should be set
// before the control is hidden.
void keepPlaceWhenHidden(QWidget* control, bool keep)
{
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(keep);
    control->setSizePolicy(policy);
}

} // namespace numbrook
