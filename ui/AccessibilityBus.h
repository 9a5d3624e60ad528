#pragma once

#include <functional>

namespace miravane {

// How a screen reader reaches the program: on the desktop's accessibility bus (AT-SPI), where
// the toolkit's bridge presents it. Qt 6.4's bridge asks whether a screen reader listens
// (org.a11y.Status) only as it starts and as that bus first appears, and never hears the answer
// change: a screen reader started later, on a bus a desktop brought up at login, or one that
// brings the bus up itself and only then says it listens (Orca does), would never find the
// program. So the bridge is told, through the toolkit's own switch, that one always listens:
// it presents the program on the accessibility bus as soon as there is one, as GTK programs
// are. Call before the toolkit starts; it holds for the program's life.
void presentOnAccessibilityBusAlways();

// Runs `start`, which starts another program, in the environment the program was given,
// without the switch above.
void startInGivenEnvironment(const std::function<void()>& start);

}  // namespace miravane
