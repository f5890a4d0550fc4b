#include "announcer.h"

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
    explicit Announcement(QWidget* window) : QWidget(window)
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

} // namespace

void announce(QWidget* window, const QString& text)
{
    static const bool factoryInstalled = (QAccessible::installFactory(notificationFor), true);
    Q_UNUSED(factoryInstalled);

    auto* announcement = window->findChild<Announcement*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcement)
        announcement = new Announcement(window);
    // A screen reader speaks a notification when it starts showing.
    announcement->hide();
    announcement->setAccessibleName(text);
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
