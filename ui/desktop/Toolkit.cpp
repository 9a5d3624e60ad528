#include "Toolkit.h"

#include <cstdio>
#include <cstdlib>

#include <QAccessible>
#include <QGuiApplication>
#include <QString>

#include "SessionBus.h"
#include "TextEncoding.h"

#if MIRAVANE_XCB
#include <xcb/xcb.h>
#endif

namespace miravane {
namespace {

QtMessageHandler toolkitsOwnHandler = nullptr;

// A fatal message while starting means the toolkit cannot start (its words say why: which
// platform plugin is missing, and which there are), and it would abort the process with a core
// dump once it had said so; the program ends instead. Every other message goes out as it would.
void endOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) return toolkitsOwnHandler(type, context, text);
    std::fputs(qPrintable(qFormatLogMessage(type, context, text) + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
    std::_Exit(kCannotStartExitCode);
}

std::string describe(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !*value) return std::string(variable) + " is not set";
    return std::string(variable) + "=\"" + value + "\"";
}

// Whether the windows are to go on a display (X11 or Wayland), as they do unless
// QT_QPA_PLATFORM names another platform, and there is none to open: told before the toolkit
// starts, which would say so in words of its own that change between versions.
bool noDisplayToOpen() {
#if MIRAVANE_XCB
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool onADisplay = platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
    if (!onADisplay || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return false;
    xcb_connection_t* x11 = xcb_connect(nullptr, nullptr);
    const bool opened = xcb_connection_has_error(x11) == 0;
    xcb_disconnect(x11);
    return !opened;
#else
    return false;
#endif
}

}  // namespace

std::string noDisplayMessage() {
    std::string line = "miravane: no display to show the window on: none could be opened (" + describe("DISPLAY") +
                       ", " + describe("WAYLAND_DISPLAY");
    if (const char* platform = std::getenv("QT_QPA_PLATFORM"); platform && *platform)
        line += std::string(", QT_QPA_PLATFORM=\"") + platform + "\"";
    return line + ")";
}

void startToolkit(const std::function<void()>& makeApplication) {
    if (noDisplayToOpen()) {
        std::fputs((noDisplayMessage() + "\n").c_str(), stderr);
        std::exit(kCannotStartExitCode);
    }
    const NoAutolaunchedSessionBus bus;
    toolkitsOwnHandler = qInstallMessageHandler(endOnFatal);
    makeApplication();
    qInstallMessageHandler(toolkitsOwnHandler);
    preferUtf8Characters();
    // The toolkit's D-Bus users connect when first needed: the accessibility bridge when first
    // asked whether a screen reader listens. It is asked now, while the process names the bus it
    // is to use; afterwards the environment is again as it was given.
    (void)QAccessible::isActive();
}

void endWhereTheToolkitMightHang(int exitCode) {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Qt 6.4's Wayland platform now and then deadlocks as it disconnects (its event thread waits
    // for a read the main thread never makes); the program holds nothing its clean-up would save.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    std::fflush(nullptr);
    std::_Exit(exitCode);
#else
    (void)exitCode;
#endif
}

}  // namespace miravane
