/*
 * Hooks Qt's accessibility updates and hands a notification's new name to one stored callback,
 * which is set before the hook goes in.
 */
#include "platform/announcementwatch.h"

#include "platform/qtbridge.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <utility>

namespace numbrook {
namespace {

// Kept in a static because the update handler is a plain function pointer and can carry no state.
AnnouncementSaid& saidHandler()
{
    static AnnouncementSaid said;
    return said;
}

// Every event goes on to Qt's own bridge first.
void onAccessibilityUpdate(QAccessibleEvent* event)
{
    forwardToQtBridge(event);
    if (event->type() != QAccessible::NameChanged)
        return;
    QAccessibleInterface* accessible = event->accessibleInterface();
    if (!accessible || !accessible->isValid() || accessible->role() != QAccessible::Notification)
        return;
    const QString text = accessible->text(QAccessible::Name);
    // A name of spaces alone is dropped; other text is passed on untrimmed.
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
