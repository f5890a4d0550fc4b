/*
 * Passes an accessibility event directly to the platform plugin's bridge, reached through Qt's
 * private headers; with no integration or no bridge, the event is dropped.
 */
#include "platform/qtbridge.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace numbrook {

void forwardToQtBridge(QAccessibleEvent* event)
{
    if (QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility* accessibility = integration->accessibility())
            accessibility->notifyAccessibilityUpdate(event);
}

} // namespace numbrook
