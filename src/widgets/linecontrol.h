#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace numbrook {

// A straight line drawn between two points of its parent.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(const QColor& colour, int penPixels, QWidget* parent);

    void setEnds(QPoint from, QPoint to);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_pen;
    QPoint m_from; // in the widget's own coordinates
    QPoint m_to;
};

} // namespace numbrook
