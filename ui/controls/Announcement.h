#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

namespace miravane {

// Tells a screen reader that listens what has just happened in the window, wherever the
// keyboard focus is and without changing anything on screen. Orca speaks a notification as it
// is shown, focused or not, and its name as it reads it: each message is the name of a
// notification of no size, shown anew. While no screen reader may listen, nothing is done.
void announce(QWidget* window, const QString& message);

// What a screen reader learns of the object a window's announcements are shown by; null for
// any other object.
QAccessibleInterface* accessibleAnnouncement(QObject* object);

}  // namespace miravane
