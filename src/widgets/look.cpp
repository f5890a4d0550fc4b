#include "widgets/look.h"

#include "widgets/arrangement.h"
#include "widgets/contrast.h"
#include "widgets/fonts.h"
#include "widgets/outlinestyle.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace numbrook {
namespace {

// The application keeps its current look as one of its own properties.
constexpr char kCurrentLook[] = "numbrookLook";

} // namespace

Look::Look()
{
    Q_ASSERT(!current());
    qApp->setProperty(kCurrentLook, QVariant::fromValue(static_cast<QObject*>(this)));
    // Made once for the application, and left there: without a look it
    // draws as the desktop's own style.
    if (!qobject_cast<OutlineStyle*>(QApplication::style()))
        QApplication::setStyle(new OutlineStyle);
}

Look::~Look()
{
    setHighContrast(std::nullopt);
    // The widgets left take their design fonts back; their windows are
    // going, and are not laid out again.
    m_textScale = 1;
    scaleDesignFonts(1);
    setApplicationTextScale(1);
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

void Look::setTextScale(double factor, bool systemFontScaled)
{
    factor = std::max(factor, 1.0);
    const double application = systemFontScaled ? 1.0 : factor;
    if (factor == m_textScale && application == m_applicationTextScale)
        return;
    const bool designFontsChange = factor != m_textScale;
    m_textScale = factor;
    setApplicationTextScale(application);
    if (designFontsChange)
        scaleDesignFonts(factor);
    // Every window's design is drawn anew at the new size.
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        if (Arrangement* arrangement = Arrangement::find(widget))
            arrangement->redesign();
    }
    emit changed();
}

void Look::setApplicationTextScale(double factor)
{
    if (factor == m_applicationTextScale)
        return;
    if (!m_designFont)
        m_designFont = QApplication::font();
    QFont font = *m_designFont;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(qRound(font.pixelSize() * factor));
    QApplication::setFont(font);
    if (factor == 1)
        m_designFont.reset();
    m_applicationTextScale = factor;
    // Qt tells the widgets of a new application font itself only once its
    // event loop runs.
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        QEvent fontChange(QEvent::ApplicationFontChange);
        QCoreApplication::sendEvent(widget, &fontChange);
    }
}

} // namespace numbrook
