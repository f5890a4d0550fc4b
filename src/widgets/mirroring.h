#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <utility>
#include <vector>

namespace numbrook {

// Under a right-to-left language a window is mirrored, as the system mirrors
// a right-to-left window: each control's left edge becomes its container's
// width minus the control's own left edge and width. The controls keep their
// designed (and fitted) places as they stand when the container is first
// shown, and are placed again whenever the container changes size, so that a
// maximized window keeps them against its right edge.
class MirroredPlacement final : public QObject {
public:
    // Mirrors the controls of container if the application is laid out right
    // to left; does nothing otherwise.
    static void follow(QWidget* container);

    // Where a control designed at left, with the given width, stands in a
    // container of containerWidth when mirrored.
    static int mirroredLeft(int left, int width, int containerWidth) { return containerWidth - left - width; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit MirroredPlacement(QWidget* container);
    void place();

    QWidget* m_container;
    std::vector<std::pair<QPointer<QWidget>, QRect>> m_designed;
    bool m_captured = false;
};

} // namespace numbrook
