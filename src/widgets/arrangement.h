#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

namespace numbrook {

// Where a window's controls stand. As designed, while the window has the
// design's width: each control at its place in twips, mirrored under a
// right-to-left language as the system mirrors a right-to-left window (its
// left edge becomes the container's width minus its own left edge and width).
//
// Where the room is narrower than the design, or a finger is the pointer,
// the controls flow at full size instead, in the design's reading order,
// derived from the same places: controls that the design sets side by side
// (no control spans the gap between them) stay side by side while the room
// has their width and wrap onto the next line where it has not; what the
// design stacks stays stacked; controls that the design overlaps or
// interlocks (a problem with its captions and its box) are kept whole as
// they stand; a frame keeps its options; a control wider than the room
// narrows to it, and a caption wraps. Only height is added, so nothing
// scrolls sideways. For a finger every control that takes a press is at
// least kTouchTarget high, a push button kTouchButton.
//
// A hidden control takes no room, unless its size policy keeps its size
// when hidden (QSizePolicy::setRetainSizeWhenHidden): what comes and goes
// with each answer keeps its place, so nothing under a finger moves.
class Arrangement final : public QObject {
    Q_OBJECT
public:
    static constexpr int kTouchTarget = 24;
    static constexpr int kTouchButton = 44;
    // Around the flowing controls, and between neighbours.
    static constexpr int kMargin = 8;
    static constexpr int kSpacing = 6;

    // The arrangement of the form's controls (a window, or the page a window
    // scrolls), made at the first call. Controls are taken as designed when
    // the form is first shown or first flows: by then each is built, fitted
    // to its caption and set up by the window's load.
    static Arrangement* of(QWidget* form);
    // The form's arrangement if it has one.
    static Arrangement* find(const QWidget* form);

    // Whether the controls flow; the window's frame decides, from its room.
    void setFlowing(bool flowing);
    bool isFlowing() const { return m_flowing; }
    void setTouchTargets(bool touch);
    bool hasTouchTargets() const { return m_touch; }

    // The height the flowing controls take in a form of the given width.
    int flowingHeight(int width);
    // The text size changed (Look): the controls are placed and sized anew
    // as their design makes them at that size, fitted to their captions,
    // taken as designed from there, and placed.
    void redesign();
    // Where the design places control, in its container; nothing for a
    // control the arrangement does not place.
    QRect designedPlace(const QWidget* control) const;

    // A control as the design placed it, and a frame's own controls.
    struct Control {
        QPointer<QWidget> widget;
        QRect designed;
        std::vector<Control> inner;
    };

signals:
    // The controls flowed anew in the form's width and take this height.
    void flowed(int height);
    // The controls were designed anew at a new text size (redesign), before
    // they are placed.
    void redesigned();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Arrangement(QWidget* form);

    void capture();
    std::vector<Control> captureChildren(QWidget* container);
    void place();
    void placeAsDesigned(std::vector<Control>& controls, int containerWidth);
    int flow(int width, bool apply);

    QWidget* m_form;
    std::vector<Control> m_controls;
    bool m_captured = false;
    bool m_flowing = false;
    bool m_touch = false;
    bool m_hasFlowed = false;
    bool m_placing = false;
};

// Whether control keeps its place in a flowing window while it is hidden.
void keepPlaceWhenHidden(QWidget* control, bool keep = true);

} // namespace numbrook
