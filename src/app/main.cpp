#include "application_identity.h"
#include "command_line.h"
#include "display_failure.h"
#include "play_game.h"

#include <QApplication>

#include <optional>

int main(int argc, char* argv[]) {
    if (const auto exitStatus = quillbay::answerCommandLine(argc, argv)) {
        return *exitStatus;
    }
    // A program cannot place its own windows on Wayland, and every window of
    // the game stands at a fixed place beside the main window: run on XWayland.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }

    quillbay::nameTheApplication();
    auto displayFailure = std::make_optional<quillbay::DisplayFailureReport>();
    QApplication app(argc, argv);
    displayFailure.reset();
    return quillbay::playGame(app);
}
