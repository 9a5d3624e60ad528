#include "AccessibilityBus.h"

#include <QByteArray>
#include <QtGlobal>

namespace miravane {
namespace {

constexpr char kAlwaysListenedVariable[] = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";

// Whether the switch was set here rather than given: a program runs more than one toolkit in
// its tests, and finds it set the second time.
bool setHere = false;

}  // namespace

void presentOnAccessibilityBusAlways() {
    if (setHere || qEnvironmentVariableIsSet(kAlwaysListenedVariable)) return;
    // The bridge reads it whenever the bus appears, which may be long after the start.
    qputenv(kAlwaysListenedVariable, QByteArrayLiteral("1"));
    setHere = true;
}

void startInGivenEnvironment(const std::function<void()>& start) {
    if (!setHere) {
        start();
        return;
    }
    qunsetenv(kAlwaysListenedVariable);
    start();
    qputenv(kAlwaysListenedVariable, QByteArrayLiteral("1"));
}

}  // namespace miravane
