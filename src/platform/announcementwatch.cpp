#include "platform/announcementwatch.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <utility>

namespace numbrook {
namespace {

AnnouncementSaid& saidHandler()
{
    static AnnouncementSaid said;
    return said;
}

// Qt has one handler of accessibility events; taking it over, this one
// passes every event on to the bridge that Qt would have used.
void forwardToQt(QAccessibleEvent* event)
{
    if (QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility* accessibility = integration->accessibility())
            accessibility->notifyAccessibilityUpdate(event);
}

void onAccessibilityUpdate(QAccessibleEvent* event)
{
    forwardToQt(event);
    if (event->type() != QAccessible::NameChanged)
        return;
    QAccessibleInterface* accessible = event->accessibleInterface();
    if (!accessible || !accessible->isValid() || accessible->role() != QAccessible::Notification)
        return;
    const QString text = accessible->text(QAccessible::Name);
    if (!text.trimmed().isEmpty() && saidHandler())
        saidHandler()(text, accessible->window());
}

} // namespace

void watchAnnouncements(AnnouncementSaid said)
{
    saidHandler() = std::move(said);
    QAccessible::installUpdateHandler(onAccessibilityUpdate);
}

} // namespace numbrook
