#include "widgets/mirroring.h"

#include <QEvent>
#include <QGuiApplication>

namespace numbrook {

MirroredPlacement::MirroredPlacement(QWidget* container)
    : QObject(container),
      m_container(container)
{
    container->installEventFilter(this);
}

void MirroredPlacement::follow(QWidget* container)
{
    if (QGuiApplication::isRightToLeft())
        new MirroredPlacement(container);
}

bool MirroredPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_container && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        place();
    return QObject::eventFilter(watched, event);
}

void MirroredPlacement::place()
{
    if (!m_captured) {
        // By the first showing every control is built, fitted to its caption
        // and set up by the window's load: that is the design to mirror.
        m_captured = true;
        for (QWidget* control : m_container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isWindow())
                m_designed.emplace_back(control, control->geometry());
        }
    }
    const int width = m_container->width();
    for (const auto& [control, designed] : m_designed) {
        if (control)
            control->move(mirroredLeft(designed.left(), designed.width(), width), designed.top());
    }
}

} // namespace numbrook
