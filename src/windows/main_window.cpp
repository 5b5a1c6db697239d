#include "main_window.h"

#include "board_widget.h"
#include "frame_extents_watch.h"
#include "icon_after_first_paint.h"
#include "no_control_box.h"
#include "picture_window.h"
#include "qt_timer_driver.h"
#include "web_browser.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

namespace quillbay {

using browser::protocol::View;

namespace {
const QString Caption = QStringLiteral(" Quillbay");
}

MainWindow::MainWindow(Ports ports)
    : QMainWindow(nullptr,
                  // A fixed single border with a title, and no control box: no
                  // close, minimise or maximise button and no system menu.
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ports_(std::move(ports)), board_(ports_.random, ports_.sound, ports_.files, *this) {
    setObjectName(QStringLiteral("Form1"));
    auto refreshBoard = [this] {
        if (boardWidget_ != nullptr) {
            boardWidget_->refresh();
        }
    };
    if (ports_.timerDriver) {
        events_ = ports_.timerDriver(board_, refreshBoard);
    } else {
        auto driver = std::make_unique<QtTimerDriver>(board_);
        driver_ = driver.get();
        connect(driver_, &QtTimerDriver::eventHandled, this, refreshBoard);
        events_ = std::move(driver);
    }

    // Initialize.
    events_->deliver([](Board& b) { b.initialize(); });

    // Load: the core makes sure of the files, reads the best score and lays out
    // the empty board; the window takes its icon once the board is first drawn.
    events_->deliver([](Board& b) { b.load(); });

    boardWidget_ = new BoardWidget(board_, *events_, this);
    board_.tellNewsTo(boardWidget_->news());
    takeIconAfterFirstPaint(*this, *boardWidget_);
    setCentralWidget(boardWidget_);
    boardWidget_->refresh();
    // The keys go to the board whenever the window is active.
    boardWidget_->setFocus(Qt::OtherFocusReason);

    menu_ = buildMainMenu(menuBar(), ports_.browser.opensInDesktopBrowser()
                                         ? LinksOpen::InDesktopBrowser
                                         : LinksOpen::InGameBrowser);
    connect(menu_.mnuFileNewGame, &QAction::triggered, this, &MainWindow::newGame);
    connect(menu_.mnuFileHighScores, &QAction::triggered, this, &MainWindow::highScores);
    connect(menu_.mnuFileExit, &QAction::triggered, this, &MainWindow::exitGame);
    connect(menu_.mnuHelpContents, &QAction::triggered, this, &MainWindow::helpContents);
    connect(menu_.mnuHelpAbout, &QAction::triggered, this, &MainWindow::helpAbout);
    connect(menu_.mnuTarnwick, &QAction::triggered, this, [this] { webLink(View::Tarnwick); });
    connect(menu_.mnuVelmora, &QAction::triggered, this, [this] { webLink(View::Velmora); });
    connect(menu_.mnuTarnwickGroup, &QAction::triggered, this,
            [this] { webLink(View::TarnwickGroup); });
    connect(menu_.mnuDunmoreStore, &QAction::triggered, this,
            [this] { webLink(View::DunmoreStore); });

    // The client area below the menu bar is exactly the map, and stays so.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowTitle(Caption);
    askForNoControlBox(*this);
    // Centred as well as can be before the window manager has framed it, and
    // again, frame and all, once the frame's extents are known.
    centreOnScreen();
    new FrameExtentsWatch(*this, [this] {
        if (!centred_ && !windowHandle()->frameMargins().isNull()) {
            centred_ = true;
            centreOnScreen();
        }
    });
}

MainWindow::~MainWindow() {
    // Terminate: whatever is still sounding stops with the window.
    ports_.sound.stop();
}

void MainWindow::centreOnScreen() {
    adjustSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    // The window's own frame margins: QWidget's copy of them can lag behind.
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const QSize outer = size().grownBy(frame);
    const QRect area = screen->availableGeometry();
    const QPoint outerTopLeft = area.topLeft() + QPoint((area.width() - outer.width()) / 2,
                                                        (area.height() - outer.height()) / 2);
    setGeometry(QRect(outerTopLeft + QPoint(frame.left(), frame.top()), size()));
}

void MainWindow::setSplash(QWidget* splash) {
    splash_ = splash;
}

QWidget* MainWindow::openWindow(SecondaryWindow kind) const {
    QWidget* window = kind == SecondaryWindow::Splash
                          ? splash_.data()
                          : pictureWindows_[static_cast<int>(kind)].data();
    return window != nullptr && window->isVisible() ? window : nullptr;
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        activate();
    }
    return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate && watched == awaitingActivation_) {
        awaitingActivation_ = nullptr;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::activate() {
    for (SecondaryWindow kind : ActivationClosingOrder) {
        QWidget* window = openWindow(kind);
        if (window != nullptr && window != awaitingActivation_) {
            window->close();
        }
    }
    setWindowTitle(Caption);
}

void MainWindow::closeOpenWindows() {
    for (SecondaryWindow kind : ActivationClosingOrder) {
        if (QWidget* window = openWindow(kind)) {
            window->close();
        }
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (exiting_) {
        return;
    }
    // Closed from outside, by the window manager: Terminate ends the program at
    // once, whatever else is open.
    ports_.sound.stop();
    ports_.quit();
}

// Place, create, bring the main window forward, then show the window, without
// owner and not modal. The window moves itself again when it becomes active.
void MainWindow::open(SecondaryWindow kind, bool place) {
    QPointer<PictureWindow>& window = pictureWindows_[static_cast<int>(kind)];
    if (QWidget* stale = openWindow(kind); stale != nullptr && stale->isActiveWindow()) {
        // A shortcut typed in this very window: it opens afresh, as the menu
        // does after the click on the board that closes it.
        stale->close();
        window = nullptr;
    }
    if (window == nullptr) {
        window = ports_.windows.create(kind, *this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->installEventFilter(this);
    }
    if (place) {
        window->placeForOpening();
    }
    awaitingActivation_ = window;
    show();
    raise();
    activateWindow();
    window->show();
    window->raise();
    window->activateWindow();
}

void MainWindow::newGame() {
    open(SecondaryWindow::PlayerSelection, true);
}
void MainWindow::highScores() {
    open(SecondaryWindow::HighScores, true);
}
void MainWindow::helpContents() {
    open(SecondaryWindow::Help, true);
}
void MainWindow::helpAbout() {
    open(SecondaryWindow::About, true);
}

void MainWindow::webLink(browser::protocol::View View) {
    ports_.browser.show(View);
}

void MainWindow::exitGame() {
    exiting_ = true;
    // Nothing may end the program before timer00 does, not even the last
    // visible window going.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    closeOpenWindows();
    // Heard before the window goes: a hidden window's words are not read.
    boardWidget_->sayLast(QCoreApplication::translate("BoardNarration", "Goodbye"));
    hide();
    events_->deliver([](Board& b) { b.startExitSequence(); });
}

QPoint MainWindow::position() const {
    return frameGeometry().topLeft();
}

ShipState MainWindow::ship() const {
    return board_.state().Ship;
}

void MainWindow::say(const QString& words) {
    boardWidget_->say(words);
}

void MainWindow::tableSaved() {
    events_->deliver([](Board& b) { b.tableSaved(); });
}

std::int32_t MainWindow::playerTotal() const {
    return board_.state().PlayerTotal;
}

void MainWindow::setCaption(const QString& caption) {
    setWindowTitle(caption);
}

void MainWindow::startNewGameDeal() {
    events_->deliver([](Board& b) { b.startNewGame(); });
}

void MainWindow::openHighScoresForEntry() {
    open(SecondaryWindow::HighScores, false);
}

void MainWindow::endProgram() {
    closeOpenWindows();
    ports_.browser.close();
    ports_.quit();
}

} // namespace quillbay
