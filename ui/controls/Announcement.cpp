#include "Announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace miravane {
namespace {

// A child of the window with no size and nothing to draw, which takes no click and no focus:
// showing it changes no pixel.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("announcement"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }
};

class AnnouncerInterface : public QAccessibleWidget {
public:
    explicit AnnouncerInterface(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}
};

Announcer* announcerOf(QWidget* window) {
    auto* announcer = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    return announcer ? announcer : new Announcer(window);
}

}  // namespace

void announce(QWidget* window, const QString& message) {
    if (!QAccessible::isActive()) return;
    Announcer* announcer = announcerOf(window);
    announcer->hide();
    announcer->setAccessibleName(message);
    // Showing it is the event a screen reader speaks.
    announcer->show();
}

QAccessibleInterface* accessibleAnnouncement(QObject* object) {
    auto* announcer = qobject_cast<Announcer*>(object);
    return announcer ? new AnnouncerInterface(announcer) : nullptr;
}

}  // namespace miravane

#include "Announcement.moc"
