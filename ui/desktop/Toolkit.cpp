#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include "SessionBus.h"
#include "TextEncoding.h"
#include "Toolkit.h"

#if MIRAVANE_XCB
#include <xcb/xcb.h>
#endif

namespace miravane {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage>* held = nullptr;

void writeHeldMessages() {
    for (const HeldMessage& message : *held)
        qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                          message.text);
}

// A fatal message here means the toolkit cannot start, and would abort the process (a core
// dump) once it has said so: its own words say why (which platform plugin is missing, which
// there are), and the program ends.
void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        held->push_back({type, QByteArray(context.category ? context.category : ""), text});
        return;
    }
    qInstallMessageHandler(nullptr);
    writeHeldMessages();
    std::fputs(qPrintable(qFormatLogMessage(type, context, text) + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
    std::_Exit(kCannotStartExitCode);
}

// While it lives, the toolkit's messages are held back; when it goes, they go out as they
// would have.
class HeldToolkitMessages {
public:
    HeldToolkitMessages() {
        held = new std::vector<HeldMessage>;
        qInstallMessageHandler(holdOrEnd);
    }
    ~HeldToolkitMessages() {
        qInstallMessageHandler(nullptr);
        const std::unique_ptr<std::vector<HeldMessage>> messages(held);
        writeHeldMessages();
        held = nullptr;
    }
    HeldToolkitMessages(const HeldToolkitMessages&) = delete;
    HeldToolkitMessages& operator=(const HeldToolkitMessages&) = delete;
};

std::string describe(const char* variable, const char* unsetMeaning) {
    const char* value = std::getenv(variable);
    if (!value || !*value) return std::string(variable) + " " + unsetMeaning;
    return std::string(variable) + "=\"" + value + "\"";
}

// Whether the toolkit is to show the windows on a display (X11 or Wayland), as it does unless
// QT_QPA_PLATFORM names another platform, and finds none to open. Told before the toolkit
// starts, which would otherwise say so in words of its own that change between versions.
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
    std::string line = "miravane: no display to show the window on: none could be opened (" +
                       describe("DISPLAY", "is not set") + ", " + describe("WAYLAND_DISPLAY", "is not set");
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
    const HeldToolkitMessages heldWhileStarting;
    makeApplication();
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
