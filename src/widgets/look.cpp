#include "widgets/look.h"

#include "widgets/contrast.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace numbrook {
namespace {

// The application keeps its current look as one of its own properties.
constexpr char kCurrentLook[] = "numbrookLook";

} // namespace

Look::Look()
{
    Q_ASSERT(!current());
    qApp->setProperty(kCurrentLook, QVariant::fromValue(static_cast<QObject*>(this)));
}

Look::~Look()
{
    setHighContrast(std::nullopt);
    if (current() == this)
        qApp->setProperty(kCurrentLook, QVariant());
}

const Look* Look::current()
{
    auto* application = QCoreApplication::instance();
    return application ? qobject_cast<const Look*>(application->property(kCurrentLook).value<QObject*>())
                       : nullptr;
}

void Look::setHighContrast(const std::optional<ContrastColours>& colours)
{
    if (colours == m_contrast)
        return;
    if (colours) {
        if (!m_designPalette)
            m_designPalette = QApplication::palette();
        QApplication::setPalette(contrastApplicationPalette(*colours));
    } else if (m_designPalette) {
        QApplication::setPalette(*m_designPalette);
        m_designPalette.reset();
    }
    m_contrast = colours;
    restyleEveryWidget();
    emit changed();
}

void Look::restyleEveryWidget()
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        // Qt tells the widgets of a new application palette itself only once
        // its event loop runs; the first window may be up before that.
        QEvent paletteChange(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(widget, &paletteChange);
        showDesignColours(widget, m_contrast);
    }
}

QPalette Look::designPalette() const
{
    return m_designPalette ? *m_designPalette : QApplication::palette();
}

} // namespace numbrook
