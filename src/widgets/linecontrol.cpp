#include "widgets/linecontrol.h"

#include "widgets/contrast.h"

#include <QPainter>

#include <algorithm>

namespace numbrook {

LineControl::LineControl(const QColor& colour, int penPixels, QWidget* parent)
    : QWidget(parent),
      m_pen(std::max(1, penPixels))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Drawn in its palette's text colour, which high contrast changes.
    setDesignColour(this, ColourRole::Text, colour);
}

void LineControl::setEnds(QPoint from, QPoint to)
{
    // The widget covers the line plus its pen width; the pen is drawn inside
    // it. The ends are kept in the widget's own coordinates, so that the line
    // goes where the widget goes (mirrored under a right-to-left language).
    const QRect box = QRect(from, to).normalized().adjusted(0, 0, m_pen, m_pen);
    m_from = from - box.topLeft();
    m_to = to - box.topLeft();
    setGeometry(box);
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal half = m_pen / 2.0;
    painter.setPen(QPen(palette().color(QPalette::WindowText), m_pen, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(m_from) + QPointF(0, half), QPointF(m_to) + QPointF(m_pen, half));
}

} // namespace numbrook
