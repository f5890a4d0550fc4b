#include "widgets/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace numbrook {
namespace {

struct StandIns {
    QLatin1StringView design;
    QLatin1StringView sameMetrics;
    QLatin1StringView arabic;
    QLatin1StringView han;
};

// The Liberation fonts share the metrics of the design fonts; the Noto fonts
// carry the scripts they lack.
constexpr StandIns kStandIns[] = {
    {QLatin1StringView("MS Sans Serif"),   QLatin1StringView("Liberation Sans"),
     QLatin1StringView("Noto Sans Arabic UI"),  QLatin1StringView("Noto Sans CJK SC") },
    {QLatin1StringView("Times New Roman"), QLatin1StringView("Liberation Serif"),
     QLatin1StringView("Noto Naskh Arabic UI"), QLatin1StringView("Noto Serif CJK SC")},
};

QLocale::Script shownScript = QLocale::LatinScript;

// Each widget with a design font keeps its design's size itself.
constexpr char kDesignPoints[] = "numbrookDesignPoints";

// Whether the system has the family under this very name, as Qt lists it
// ("Family [Foundry]" where foundries share a name). Unlike hasFamily(), this
// does not ask the font system for the aliases of the name, which costs about
// a millisecond a call.
bool systemHas(const QString& family)
{
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.cbegin(), families.cend(), [&family](const QString& listed) {
        const qsizetype foundry = listed.indexOf(QLatin1StringView(" ["));
        return QStringView(listed)
                   .left(foundry < 0 ? listed.size() : foundry)
                   .compare(family, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

void setShownScript(QLocale::Script script)
{
    shownScript = script;
}

QStringList designFontFamilies(const char* designFamily)
{
    const QString design = QString::fromLatin1(designFamily);
    for (const StandIns& standIns : kStandIns) {
        if (standIns.design != design)
            continue;
        QStringList families{systemHas(design) ? design : QString(standIns.sameMetrics)};
        // Only the shown script's fonts: each font named after the first has
        // the font system look through all the fonts it knows, which is most
        // of what it costs to open a window.
        switch (shownScript) {
        case QLocale::ArabicScript:
            families << QString(standIns.arabic);
            break;
        case QLocale::HanScript:
        case QLocale::SimplifiedHanScript:
        case QLocale::TraditionalHanScript:
            families << QString(standIns.han);
            break;
        default:
            break;
        }
        return families;
    }
    return {design};
}

void setDesignFont(QWidget* widget, const QFont& font, double designPoints)
{
    widget->setFont(font);
    widget->setProperty(kDesignPoints, designPoints);
}

void scaleDesignFonts(double factor)
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        const QVariant designPoints = widget->property(kDesignPoints);
        if (!designPoints.isValid())
            continue;
        QFont font = widget->font();
        font.setPointSizeF(designPoints.toDouble() * factor);
        widget->setFont(font);
    }
}

} // namespace numbrook
