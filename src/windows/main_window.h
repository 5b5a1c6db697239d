#pragma once

#include "board.h"
#include "board_events.h"
#include "browser_protocol.h"
#include "main_menu.h"
#include "main_window_link.h"
#include "ports.h"
#include "secondary_windows.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

namespace quillbay {

class BoardWidget;
class PictureWindow;
class QtTimerDriver;
class WebBrowser;
namespace testing {
struct WindowPeek;
}

// Form1: the frame around the board, its menus, the windows it opens and closes,
// and the exit sequence. The game itself is the Board it holds.
class MainWindow : public QMainWindow, public MainWindowLink, public WindowRequests {
    Q_OBJECT
  public:
    struct Ports {
        RandomSource& random;
        SoundOutput& sound;
        ScoreFiles& files;
        SecondaryWindowFactory& windows;
        WebBrowser& browser;
        // Ends the program; the event loop's quit unless a test wants to know.
        std::function<void()> quit;
        // Makes what delivers the board's events and timer ticks, calling
        // `eventHandled` after each; Qt's timers when empty. A test brings a
        // clock of its own.
        std::function<std::unique_ptr<BoardEvents>(Board& board,
                                                   std::function<void()> eventHandled)>
            timerDriver = {};
    };

    // Building the window plays its opening sound, makes sure of the score
    // files and lays out the empty board.
    explicit MainWindow(Ports ports);
    // Destroying it stops whatever is still sounding.
    ~MainWindow() override;

    Board& board() { return board_; }
    // Qt's timers, unless the ports brought another driver.

    // The splash that led here; the main window's activation closes it.
    void setSplash(QWidget* splash);
    // The window of that kind while it is open, else null.
    QWidget* openWindow(SecondaryWindow kind) const;

    // The menu commands.
    void newGame();
    void highScores();
    void helpContents();
    void helpAbout();
    void webLink(browser::protocol::View View);
    void exitGame();

    // MainWindowLink
    QPoint position() const override;
    ShipState ship() const override;
    void tableSaved() override;
    std::int32_t playerTotal() const override;
    void setCaption(const QString& caption) override;
    void startNewGameDeal() override;
    QString currentPlayer() const override { return CurrentPlayer_; }
    void setCurrentPlayer(const QString& name) override { CurrentPlayer_ = name; }
    void say(const QString& words) override;

    // WindowRequests
    void openHighScoresForEntry() override;
    void endProgram() override;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    friend struct testing::WindowPeek;

    void activate();
    void open(SecondaryWindow kind, bool place);
    // frmSplash, Form5, Form4, Form3 and Form2, those that are open.
    void closeOpenWindows();
    void centreOnScreen();

    Ports ports_;
    Board board_;
    QtTimerDriver* driver_ = nullptr;
    std::unique_ptr<BoardEvents> events_;
    BoardWidget* boardWidget_ = nullptr;
    MainMenu menu_;
    QPointer<QWidget> splash_;
    // By kind; the splash is not one of them.
    std::array<QPointer<PictureWindow>, 5> pictureWindows_;
    // A window opened from here that has not been active yet: the main window's
    // own activation, which the opening asks for and which may arrive late on
    // X11, must not close it.
    QPointer<QWidget> awaitingActivation_;
    QString CurrentPlayer_;
    bool centred_ = false;
    bool exiting_ = false;
};

} // namespace quillbay
