#pragma once

#include <QString>

class QWidget;

namespace miravane {

// The plain message box: caption the application title, no icon, one OK button that Enter
// and Esc both press, centred on the screen, modal. It is owned by `owner` (by default the
// active window), so that the desktop keeps it above that window.
void showMessage(const QString& text, QWidget* owner = nullptr);

// The error box: as the plain one, with the error icon, owned by the active window. The text
// gets a closing full stop when it needs one (see withFullStop).
void showErrorMessage(const QString& text);

// Appends "." when the last character sorts after "." (a letter, a digit, "?", ...); a text
// that already ends in "." or "!" and an empty text stay as they are.
QString withFullStop(const QString& text);

}  // namespace miravane
