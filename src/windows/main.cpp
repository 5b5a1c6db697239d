#include "application_identity.h"
#include "board_widget.h"
#include "command_line.h"
#include "display_failure.h"
#include "first_paint_report.h"
#include "fonts.h"
#include "game_windows.h"
#include "launched_browser.h"
#include "main_window.h"
#include "pictures.h"
#include "score_files_adapter.h"
#include "score_location.h"
#include "score_store.h"
#include "sdl_sound_player.h"
#include "splash_window.h"
#include "standard_random.h"
#include "termination_signals.h"

#include <QApplication>
#include <QPointer>

#include <memory>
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
    // The sound device opens on its thread while the windows are made.
    quillbay::SdlSoundPlayer sound;
    // Decoded beside the start-up: the first window's pictures.
    const quillbay::BitmapPrefetch pictures(
        quillbay::benchFirstPaintRequested()
            ? QStringList{QStringLiteral("MAP"), QStringLiteral("BLANKA"), QStringLiteral("BLANKB")}
            : QStringList{QStringLiteral("TITLE"), QStringLiteral("ICONS1"),
                          QStringLiteral("ICONS2"), QStringLiteral("MAP"), QStringLiteral("BLANKA"),
                          QStringLiteral("BLANKB")});
    // Exit hides every window and ends the program four seconds later; the end
    // is the game's own business, not the last window's.
    QApplication::setQuitOnLastWindowClosed(false);
    quillbay::registerBundledFonts();
    quillbay::quitOnTerminationSignals();

    auto random = quillbay::StandardRandom::fromEntropy();
    const quillbay::ScoreStore store(quillbay::scoreLocation());
    quillbay::ScoreFilesAdapter files(store);
    quillbay::GameWindows windows(store);
    quillbay::LaunchedBrowser browser;

    std::unique_ptr<quillbay::MainWindow> mainWindow;
    auto showMainWindow = [&]() -> quillbay::MainWindow& {
        mainWindow = std::make_unique<quillbay::MainWindow>(quillbay::MainWindow::Ports{
            random, sound, files, windows, browser, [] { QCoreApplication::quit(); }});
        if (quillbay::benchFirstPaintRequested()) {
            quillbay::reportFirstPaint(mainWindow->boardWidget());
        }
        mainWindow->show();
        mainWindow->raise();
        mainWindow->activateWindow();
        return *mainWindow;
    };

    if (quillbay::benchFirstPaintRequested()) {
        showMainWindow();
    } else {
        // The splash deletes itself when it closes.
        QPointer<quillbay::SplashWindow> splash = new quillbay::SplashWindow(nullptr, &sound);
        QObject::connect(splash, &quillbay::SplashWindow::continued, [&, splash] {
            if (!mainWindow) {
                showMainWindow().setSplash(splash);
            }
        });
        // Closed by the window manager before the game was shown: nothing is left
        // on screen, so the program ends.
        QObject::connect(splash, &QObject::destroyed, [&] {
            if (!mainWindow) {
                QCoreApplication::quit();
            }
        });
        splash->show();
    }

    return app.exec();
}
