#pragma once

#include <functional>
#include <string>

namespace miravane {

// Starts the toolkit: `makeApplication` makes the application object. While it starts, the
// process is made ready for it (no session bus is autolaunched where the desktop gives none,
// characters are handled as UTF-8 in any locale); the programs the program starts later get
// the environment it was given. Where it cannot start, the program ends here with exit code kCannotStartExitCode: with one
// line naming the display when there is none to open, found before the toolkit is started,
// otherwise with the toolkit's own reason (a platform plugin that is missing, and those there
// are).
void startToolkit(const std::function<void()>& makeApplication);

// Ends the program with the exit code once its windows are gone, where the toolkit cannot be
// trusted to take itself down (see Toolkit.cpp); elsewhere this returns, for the ordinary
// clean-up.
void endWhereTheToolkitMightHang(int exitCode);

// Not 0: nothing was shown to the user, and whatever started the program (a shell, a script, a
// desktop's launcher) must learn that it did not run.
inline constexpr int kCannotStartExitCode = 1;

// The line the program prints when it cannot open a display, from the environment it was given.
std::string noDisplayMessage();

}  // namespace miravane
