#include "play_game.h"

#include "active_window_process.h"
#include "fonts.h"
#include "game_language.h"
#include "game_windows.h"
#include "icon_after_first_paint.h"
#include "launched_browser.h"
#include "main_window.h"
#include "pictures.h"
#include "score_files_adapter.h"
#include "score_location.h"
#include "score_store.h"
#include "sound_player.h"
#include "splash_window.h"
#include "standard_random.h"
#include "termination_signals.h"

#include <QApplication>
#include <QPointer>
#include <QStandardPaths>

#include <memory>

namespace quillbay {

int playGame(QApplication& app) {
    // First, so every word and picture comes in the player's language.
    installTranslations();
    // SDL loads and starts on its thread while the windows are made.
    SoundPlayer sound;
    // Pictures lettered in the player's language are kept for the next start.
    setLetteredPictureFolder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                             QStringLiteral("/pictures"));
    // Decoded beside the start-up: the first windows' pictures.
    const BitmapPrefetch pictures(QStringList{QStringLiteral("TITLE"), QStringLiteral("ICONS1"),
                                              QStringLiteral("ICONS2"), QStringLiteral("MAP"),
                                              QStringLiteral("BLANKA"), QStringLiteral("BLANKB")});
    // Exit hides every window and ends the program four seconds later; the end
    // is the game's own business, not the last window's.
    QApplication::setQuitOnLastWindowClosed(false);
    quitOnTerminationSignals();

    auto random = StandardRandom::fromEntropy();
    const ScoreStore store(scoreLocation());
    ScoreFilesAdapter files(store);
    LaunchedBrowser browser;
    // The browser is a window of the game: the focus going to it closes the
    // windows that close when another window of the game takes the focus.
    GameWindows windows(store, [&browser] {
        const qint64 process = browser.processId();
        return process != 0 && activeWindowProcess() == process;
    });

    std::unique_ptr<MainWindow> mainWindow;
    // The splash deletes itself when it closes.
    QPointer<SplashWindow> splash = new SplashWindow(nullptr, &sound);
    QObject::connect(splash, &SplashWindow::continued, [&, splash] {
        if (mainWindow) {
            return;
        }
        // Ready already, unless the key came as the splash was first drawn.
        makeSureOfLabelFont();
        mainWindow = std::make_unique<MainWindow>(MainWindow::Ports{
            random, sound, files, windows, browser, [] { QCoreApplication::quit(); }});
        mainWindow->show();
        mainWindow->raise();
        mainWindow->activateWindow();
        mainWindow->setSplash(splash);
    });
    // Closed by the window manager before the game was shown: nothing is left
    // on screen, so the program ends.
    QObject::connect(splash, &QObject::destroyed, [&] {
        if (!mainWindow) {
            QCoreApplication::quit();
        }
    });
    // The splash draws no words: the font database's start (fontconfig's,
    // some ten milliseconds) waits until it is on screen, and is over long
    // before a player's key brings the board's labels.
    afterFirstPaint(*splash, [] { makeSureOfLabelFont(); });
    splash->show();

    return app.exec();
}

} // namespace quillbay
