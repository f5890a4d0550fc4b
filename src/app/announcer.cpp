#include "app/announcer.h"

#include "app/childwindow.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace numbrook {

// Takes no room, paints nothing, takes neither focus nor clicks: only a
// screen reader knows it is there.
class Announcement final : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget* window)
        : QWidget(window)
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }
};

namespace {

// What the screen reader sees of an Announcement: a notification whose name
// is the text.
QAccessibleInterface* notificationFor(const QString& className, QObject* object)
{
    if (className != QLatin1String(Announcement::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

// A screen reader works through the program's events in order and can fall
// some presses behind; it reads a notification's name only when it comes to
// it, and says nothing for one that is gone by then. Orca stops reading
// notifications on its own once fifty events wait, about five presses of the
// drill: the last eight announcements of a window stay for it.
constexpr qsizetype kKeptAnnouncements = 8;

} // namespace

void focusAndSay(QWidget* control, const QString& text)
{
    control->setFocus();
    QWidget* window = control->parentWidget();
    while (window->parentWidget() && !qobject_cast<ChildWindow*>(window))
        window = window->parentWidget();
    announce(window, text);
}

void announce(QWidget* window, const QString& text)
{
    static const bool factoryInstalled = (QAccessible::installFactory(notificationFor), true);
    Q_UNUSED(factoryInstalled);

    // One not yet shown was said by the running handler, and is replaced;
    // the oldest shown ones make room.
    QList<Announcement*> shown;
    for (Announcement* earlier : window->findChildren<Announcement*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (earlier->isHidden())
            delete earlier;
        else
            shown.append(earlier);
    }
    while (shown.size() >= kKeptAnnouncements)
        delete shown.takeFirst();
    // Each text is a notification of its own: a screen reader that has read
    // a notification's name keeps it, and would speak the old words again if
    // the same notification showed with new ones.
    auto* announcement = new Announcement(window);
    announcement->hide();
    announcement->setAccessibleName(text);
    // A screen reader speaks a notification when it starts showing.
    QMetaObject::invokeMethod(announcement, &QWidget::show, Qt::QueuedConnection);
}

QString readingOf(std::initializer_list<const QLabel*> labels)
{
    QStringList texts;
    for (const QLabel* label : labels) {
        // Line breaks and runs of blanks are layout, not words.
        const QString text = label->text().simplified();
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts.join(u' ');
}

} // namespace numbrook

#include "announcer.moc"
