#include "platform/web/screenreader.h"

#include "platform/qtbridge.h"
#include "platform/web/browser.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStringList>
#include <QtGui/private/qaccessiblebridgeutils_p.h>

#include <emscripten.h>

namespace {

// The JavaScript inside EM_JS is the browser's, not C++: clang-format leaves it be.
// clang-format off

// Qt's enable button, one for each top-level window until one is pressed, is
// put first in the page with the user's words (qtpage.js knows Qt's page).
EM_JS(void, js_watch_enable_buttons, (const char* text), {
    var label = UTF8ToString(text);
    var qtPage = Module['numbrookQtPage'];
    var qtRoot = qtPage.root();
    if (!qtRoot)
        return;
    var adopt = function() {
        qtPage.enableButtons().forEach(function(button) {
            button.innerText = label;
            document.body.insertBefore(button, document.body.firstChild);
        });
    };
    new MutationObserver(adopt).observe(qtRoot, {childList: true, subtree: true});
    adopt();
});

// Qt's text input element, which holds the keyboard's focus on the page
// while the program has it: named for a screen reader as the program, and
// inside the page's main content with the program's windows, as a screen
// reader looks for what a page is about. Qt places it at the text box with
// the focus, by the screen's own coordinates, which it then keeps when the
// page moves the screen.
EM_JS(void, js_adopt_text_input, (const char* name), {
    var input = Module['numbrookQtPage'].textInput();
    var screen = document.getElementById('screen');
    if (!input)
        return;
    input.setAttribute('aria-label', UTF8ToString(name));
    if (screen)
        screen.appendChild(input);
});

// Heard once: each text is an element of its own in the live region, so that
// the same words twice in a row are said twice. The oldest go.
EM_JS(void, js_speak, (const char* text), {
    var region = document.getElementById('speech');
    if (!region)
        return;
    var line = document.createElement('div');
    line.textContent = UTF8ToString(text);
    region.appendChild(line);
    while (region.childNodes.length > 64)
        region.removeChild(region.firstChild);
});

// What Qt's mirror leaves out: the accessible name of inputs (option
// buttons, text boxes), whose content is no name, the typed text of a box,
// the checked state of an option, and option groups of their own frame.
EM_JS(void, js_complete_element, (const char* id, const char* name, const char* value, int checked,
                                  const char* group), {
    // The newest element of that id: a window opened again has new ones.
    var element = Module['numbrookQtPage'].element(UTF8ToString(id));
    if (!element || element.tagName !== 'INPUT')
        return;
    element.setAttribute('aria-label', UTF8ToString(name));
    if (element.type === 'radio') {
        element.checked = checked !== 0;
        element.name = UTF8ToString(group);
    } else if (element.type === 'checkbox') {
        element.checked = checked !== 0;
    } else {
        element.value = UTF8ToString(value);
    }
});

// A link, which Qt's mirror leaves a plain element without a name: named
// and made a link, whose activation by a screen reader presses the program's
// link, so the address opens as from a click.
EM_JS(void, js_complete_link, (const char* id, const char* name, unsigned accessibleId), {
    var element = Module['numbrookQtPage'].element(UTF8ToString(id));
    if (!element)
        return;
    element.setAttribute('role', 'link');
    element.setAttribute('aria-label', UTF8ToString(name));
    if (element.numbrookPress === undefined) {
        element.numbrookPress = function() { _numbrook_press(accessibleId); };
        element.addEventListener('click', element.numbrookPress);
    }
});
// A picture (a face), which Qt's mirror leaves an element with no role and
// no name: an image named as the program names it, where it is drawn.
EM_JS(void, js_complete_image, (const char* id, const char* name), {
    var element = Module['numbrookQtPage'].element(UTF8ToString(id));
    if (!element)
        return;
    element.setAttribute('role', 'img');
    element.setAttribute('aria-label', UTF8ToString(name));
});
// A menu item's element, placed in its bar's element (x and y from the
// bar's corner), and the bar's element sized to the bar.
EM_JS(void, js_place_menu_item, (const char* id, int x, int y, int width, int height, int barWidth), {
    var element = Module['numbrookQtPage'].element(UTF8ToString(id));
    if (!element)
        return;
    element.style.left = x + 'px';
    element.style.top = y + 'px';
    element.style.width = width + 'px';
    element.style.height = height + 'px';
    if (element.parentElement)
        element.parentElement.style.width = barWidth + 'px';
});
// clang-format on

// The id under which Qt's mirror keeps a control's element: Qt's own.
QString elementId(QAccessibleInterface* accessible)
{
    return QAccessibleBridgeUtils::accessibleId(accessible);
}

void speak(const QString& text)
{
    const QString words = text.simplified();
    if (!words.isEmpty())
        js_speak(words.toUtf8().constData());
}

void completeElement(QAccessibleInterface* accessible)
{
    const QAccessible::Role role = accessible->role();
    if (role == QAccessible::Link) {
        js_complete_link(elementId(accessible).toUtf8().constData(),
                         accessible->text(QAccessible::Name).toUtf8().constData(),
                         QAccessible::uniqueId(accessible));
        return;
    }
    if (role == QAccessible::Graphic) {
        js_complete_image(elementId(accessible).toUtf8().constData(),
                          accessible->text(QAccessible::Name).toUtf8().constData());
        return;
    }
    if (role != QAccessible::RadioButton && role != QAccessible::CheckBox &&
        role != QAccessible::EditableText)
        return;
    QAccessibleInterface* parent = accessible->parent();
    js_complete_element(
        elementId(accessible).toUtf8().constData(), accessible->text(QAccessible::Name).toUtf8().constData(),
        accessible->text(QAccessible::Value).toUtf8().constData(), accessible->state().checked ? 1 : 0,
        (parent ? elementId(parent) : QString()).toUtf8().constData());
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
        numbrook::forwardToQtBridge(&shown);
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
        numbrook::forwardToQtBridge(&hidden);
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
        speak(accessible->text(QAccessible::Name));
        return;
    }
    if (event->type() == QAccessible::ObjectHide) {
        numbrook::forwardToQtBridge(event);
        hideTree(accessible);
        return;
    }
    if (!onShow(accessible))
        return;
    numbrook::forwardToQtBridge(event);
    switch (event->type()) {
    case QAccessible::Alert: {
        // A message box, as a desktop reader says one: its title, then its text.
        const QString title = accessible->text(QAccessible::Name);
        const QString text = accessible->text(QAccessible::Value);
        speak(title == text ? text : QStringList{title, text}.join(QStringLiteral(". ")));
        break;
    }
    case QAccessible::Focus: {
        // As a desktop reader says it: the control, then what it carries.
        // (Blanks are left out by hand: a regular expression would load its
        // engine at the first focus, before the first window is on show.)
        QStringList parts;
        for (const QString& part :
             {accessible->text(QAccessible::Name), accessible->text(QAccessible::Description)})
            if (!part.trimmed().isEmpty())
                parts << part;
        speak(parts.join(QStringLiteral(". ")));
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
        js_place_menu_item(elementId(item).toUtf8().constData(), place.x() - barPlace.x(),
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
                    numbrook::forwardToQtBridge(&changed);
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
            speak(item->text(QAccessible::Name));
    }
};

} // namespace

namespace numbrook::web {

void startScreenReaderBridge(const QString& enableButtonText, const QString& programName)
{
    QAccessible::installUpdateHandler(onAccessibilityUpdate);
    qApp->installEventFilter(new MenuBarWatch(qApp));
    js_watch_enable_buttons(enableButtonText.toUtf8().constData());
    js_adopt_text_input(programName.toUtf8().constData());
    // Once the user turns Qt's mirror on, it is completed all at once, and
    // the keys go to the program again, through Qt's text input element.
    // clang-format off
    EM_ASM({
        document.addEventListener('click', function(event) {
            if (!Module['numbrookQtPage'].isEnableButton(event.target))
                return;
            setTimeout(function() { _numbrook_mirror_turned_on(); }, 0);
        }, true);
    });
    // clang-format on
}

} // namespace numbrook::web

extern "C" EMSCRIPTEN_KEEPALIVE void numbrook_mirror_turned_on()
{
    completeTree(QAccessible::queryAccessibleInterface(qApp));
    numbrook::browser::focusTextInput();
}

// A link pressed through the page's mirror of it.
extern "C" EMSCRIPTEN_KEEPALIVE void numbrook_press(unsigned accessibleId)
{
    QAccessibleInterface* accessible = QAccessible::accessibleInterface(accessibleId);
    if (accessible && accessible->isValid())
        if (QAccessibleActionInterface* actions = accessible->actionInterface())
            actions->doAction(QAccessibleActionInterface::pressAction());
}
