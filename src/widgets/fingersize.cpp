/*
 * Enlarges menu bar items through a proxy style set on one bar alone, so other widgets keep their
 * style.
 */
#include "widgets/fingersize.h"

#include "widgets/arrangement.h"

#include <QMenuBar>
#include <QProxyStyle>

namespace numbrook {
namespace {

// The program's style, with menu bar items grown to a finger's size.
class FingerMenuStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        // The base style measures first; expandedTo then raises only a width or height below the
        // target, so long captions keep their width.
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type == CT_MenuBarItem)
            size = size.expandedTo(QSize(Arrangement::kTouchTarget, Arrangement::kTouchTarget));
        return size;
    }
};

} // namespace

void fitMenuBarForFinger(QMenuBar* bar)
{
    auto* style = new FingerMenuStyle;
    // QWidget::setStyle takes no ownership, so the bar as parent deletes the style.
    style->setParent(bar);
    bar->setStyle(style);
}

} // namespace numbrook
