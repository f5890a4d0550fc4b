#include "web/screenreader.h"

#include "platform/qtbridge.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QtGui/private/qaccessiblebridgeutils_p.h>

#include <emscripten.h>
#include <emscripten/val.h>
#include <string>
#include <utility>

namespace numbrook::web {
namespace {

// The page's side of the bridge: screenreader.js.
emscripten::val script()
{
    return emscripten::val::module_property("numbrookScreenReader");
}

// The id under which Qt's mirror keeps a control's element: Qt's own.
std::string elementId(QAccessibleInterface* accessible)
{
    return QAccessibleBridgeUtils::accessibleId(accessible).toStdString();
}

std::string textOf(QAccessibleInterface* accessible, QAccessible::Text text)
{
    return accessible->text(text).toStdString();
}

void completeElement(QAccessibleInterface* accessible)
{
    const QAccessible::Role role = accessible->role();
    if (role == QAccessible::Link) {
        script().call<void>("completeLink", elementId(accessible), textOf(accessible, QAccessible::Name),
                            QAccessible::uniqueId(accessible));
        return;
    }
    if (role == QAccessible::Graphic) {
        script().call<void>("completeImage", elementId(accessible), textOf(accessible, QAccessible::Name));
        return;
    }
    if (role != QAccessible::RadioButton && role != QAccessible::CheckBox &&
        role != QAccessible::EditableText)
        return;
    QAccessibleInterface* parent = accessible->parent();
    script().call<void>("completeInput", elementId(accessible), textOf(accessible, QAccessible::Name),
                        textOf(accessible, QAccessible::Value), bool(accessible->state().checked),
                        parent ? elementId(parent) : std::string());
}

void completeTree(QAccessibleInterface* accessible)
{
    if (!accessible)
        return;
    completeElement(accessible);
    for (int i = 0; i < accessible->childCount(); ++i)
        completeTree(accessible->child(i));
}

bool onShow(QAccessibleInterface* accessible)
{
    return accessible->isValid() && !accessible->state().invisible;
}

// Qt makes a control's element in the page at the first event it sees of
// the control, and names it by the control's object names at that moment. A
// window being built has neither its names nor its place yet, so its
// controls' events reach Qt once it shows: then each control on show gets
// its element, named as it stays.
void showTree(QAccessibleInterface* accessible)
{
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* child = accessible->child(i);
        if (!child || !onShow(child))
            continue;
        QAccessibleEvent shown(child, QAccessible::ObjectShow);
        forwardToQtBridge(&shown);
        completeElement(child);
        showTree(child);
    }
}

// A window that hides takes its controls' elements out of the reader's view.
void hideTree(QAccessibleInterface* accessible)
{
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* child = accessible->child(i);
        if (!child || !child->isValid())
            continue;
        QAccessibleEvent hidden(child, QAccessible::ObjectHide);
        forwardToQtBridge(&hidden);
        hideTree(child);
    }
}

void onAccessibilityUpdate(QAccessibleEvent* event)
{
    QAccessibleInterface* accessible = event->accessibleInterface();
    if (!accessible || !accessible->isValid())
        return;
    // A notification is said as the program names it, in the order the
    // program says things, even when the keys come faster than it shows.
    if (event->type() == QAccessible::NameChanged && accessible->role() == QAccessible::Notification) {
        script().call<void>("speak", textOf(accessible, QAccessible::Name));
        return;
    }
    if (event->type() == QAccessible::ObjectHide) {
        forwardToQtBridge(event);
        hideTree(accessible);
        return;
    }
    if (!onShow(accessible))
        return;
    forwardToQtBridge(event);
    switch (event->type()) {
    case QAccessible::Alert: {
        // A message box, said as a desktop reader says one.
        script().call<void>("speakAlert", textOf(accessible, QAccessible::Name),
                            textOf(accessible, QAccessible::Value));
        break;
    }
    case QAccessible::Focus: {
        // As a desktop reader says it: the control, then what it carries.
        script().call<void>("speakFocus", textOf(accessible, QAccessible::Name),
                            textOf(accessible, QAccessible::Description));
        completeElement(accessible);
        break;
    }
    case QAccessible::ObjectShow:
        completeElement(accessible);
        showTree(accessible);
        break;
    case QAccessible::NameChanged:
    case QAccessible::StateChanged:
    case QAccessible::ValueChanged:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
        completeElement(accessible);
        break;
    default:
        break;
    }
}

// A menu bar whose items are swapped (a window with a menu of its own comes
// to the front) tells Qt's mirror nothing of it: the items that left are
// taken out of the reader's view, and those that came in are put in it.
// (Qt 6.8.2: QMenuBar sends no accessibility event for an added or removed
// action, and qwasmaccessibility.cpp makes an element only at an event.) An
// item's interface comes from its menu or bar, which makes it at first asking.
QAccessibleInterface* menuItem(QWidget* menu, QAction* action)
{
    QAccessibleInterface* accessibleMenu = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; accessibleMenu && i < accessibleMenu->childCount(); ++i)
        if (QAccessibleInterface* item = accessibleMenu->child(i); item && item->object() == action)
            return item;
    return nullptr;
}

void placeMenuItems(QMenuBar* bar)
{
    QAccessibleInterface* accessible = bar ? QAccessible::queryAccessibleInterface(bar) : nullptr;
    if (!accessible || !accessible->isValid())
        return;
    const QRect barPlace = accessible->rect();
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* item = accessible->child(i);
        if (!item || !item->isValid())
            continue;
        const QRect place = item->rect();
        script().call<void>("placeMenuItem", elementId(item), place.x() - barPlace.x(),
                            place.y() - barPlace.y(), place.width(), place.height(), barPlace.width());
    }
}

class MenuBarWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ActionAdded &&
            (qobject_cast<QMenuBar*>(watched) || qobject_cast<QMenu*>(watched)))
            watchHighlight(static_cast<QWidget*>(watched));
        // A bar laid out right to left keeps its items at its right end, so
        // they move when it grows, and Qt's mirror leaves their elements
        // where they were (Qt 6.8.2's wasm plugin updates a menu item's
        // element at its own events only): they are put back in place.
        if (event->type() == QEvent::Resize && qobject_cast<QMenuBar*>(watched) &&
            static_cast<QWidget*>(watched)->isRightToLeft()) {
            QMetaObject::invokeMethod(
                watched, [bar = QPointer(static_cast<QMenuBar*>(watched))] { placeMenuItems(bar); },
                Qt::QueuedConnection);
        }
        if ((event->type() == QEvent::ActionRemoved || event->type() == QEvent::ActionAdded) &&
            qobject_cast<QMenuBar*>(watched)) {
            QAction* action = static_cast<QActionEvent*>(event)->action();
            const bool added = event->type() == QEvent::ActionAdded;
            // An added item has its place in the bar once the bar has taken it.
            QMetaObject::invokeMethod(
                watched,
                [bar = QPointer(static_cast<QMenuBar*>(watched)), item = QPointer(action), added] {
                    if (!bar || !item || bar->actions().contains(item.get()) != added)
                        return;
                    QAccessibleInterface* accessible = added
                        ? menuItem(bar.get(), item.get())
                        : QAccessible::queryAccessibleInterface(item.get());
                    if (!accessible || !accessible->isValid())
                        return;
                    QAccessibleEvent changed(accessible,
                                             added ? QAccessible::ObjectShow : QAccessible::ObjectHide);
                    forwardToQtBridge(&changed);
                    completeElement(accessible);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Qt's menus tell a screen reader which item is highlighted (by Alt, the
    // arrows or the mouse) only while Qt's mirror is on. Until it is, the item
    // is said here, as a desktop reader says it.
    // An item shared by several bars (each window's menu comes into the main
    // window's bar) is said for the bar on show that has it highlighted.
    void watchHighlight(QWidget* menu)
    {
        if (auto* bar = qobject_cast<QMenuBar*>(menu))
            connect(bar, &QMenuBar::hovered, this, &MenuBarWatch::sayHighlighted, Qt::UniqueConnection);
        else if (auto* popup = qobject_cast<QMenu*>(menu))
            connect(popup, &QMenu::hovered, this, &MenuBarWatch::sayHighlighted, Qt::UniqueConnection);
    }

    void sayHighlighted(QAction* action)
    {
        auto* menu = qobject_cast<QWidget*>(sender());
        if (QAccessible::isActive() || !menu || !menu->isVisible())
            return;
        auto* bar = qobject_cast<QMenuBar*>(menu);
        auto* popup = qobject_cast<QMenu*>(menu);
        if ((bar ? bar->activeAction() : popup ? popup->activeAction() : nullptr) != action)
            return;
        if (QAccessibleInterface* item = menuItem(menu, action))
            script().call<void>("speak", textOf(item, QAccessible::Name));
    }
};

// Whether the user has turned Qt's mirror of the controls on.
constexpr char kMirrorOn[] = "numbrookMirrorOn";

bool mirrorIsOn()
{
    return qApp->property(kMirrorOn).toBool();
}

// Qt's mirror places a control's element where the control stands when it
// shows, and never again (Qt 6.8.2). A window that flows anew as its room
// changes, or scrolls, moves controls that are on show: each control that
// moves shows itself and what it holds to the mirror again at once, which
// places each element where its control now stands before the page is
// looked at or tapped again.
class MirrorPlaces final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && mirrorIsOn())
            if (auto* widget = qobject_cast<QWidget*>(watched);
                widget && !widget->isWindow() && widget->isVisible())
                place(QAccessible::queryAccessibleInterface(widget));
        return QObject::eventFilter(watched, event);
    }

private:
    static void place(QAccessibleInterface* accessible)
    {
        if (!accessible || !onShow(accessible))
            return;
        QAccessibleEvent shown(accessible, QAccessible::ObjectShow);
        forwardToQtBridge(&shown);
        showTree(accessible);
    }
};

} // namespace

void startScreenReaderBridge(const QString& enableButtonText, const QString& programName)
{
    QAccessible::installUpdateHandler(onAccessibilityUpdate);
    qApp->installEventFilter(new MenuBarWatch(qApp));
    qApp->installEventFilter(new MirrorPlaces(qApp));
    script().call<void>("watchEnableButtons", enableButtonText.toStdString());
    script().call<void>("adoptTextInput", programName.toStdString());
}

void setPageLanguage(const QString& language, bool rightToLeft)
{
    script().call<void>("setPageLanguage", language.toStdString(), rightToLeft);
}

} // namespace numbrook::web

// Once the user turns Qt's mirror on, it is completed all at once; the page
// then gives the keys to the program again.
extern "C" EMSCRIPTEN_KEEPALIVE void numbrook_mirror_turned_on()
{
    qApp->setProperty(numbrook::web::kMirrorOn, true);
    numbrook::web::completeTree(QAccessible::queryAccessibleInterface(qApp));
}

// A link pressed through the page's mirror of it.
extern "C" EMSCRIPTEN_KEEPALIVE void numbrook_press(unsigned accessibleId)
{
    QAccessibleInterface* accessible = QAccessible::accessibleInterface(accessibleId);
    if (accessible && accessible->isValid())
        if (QAccessibleActionInterface* actions = accessible->actionInterface())
            actions->doAction(QAccessibleActionInterface::pressAction());
}
