#include "splash_window.h"

#include "cursor_and_icon.h"
#include "game_words.h"
#include "hot_spot.h"
#include "icon_after_first_paint.h"
#include "out_of_taskbar.h"
#include "ports.h"
#include "read_as_window.h"
#include "sized_picture_box.h"
#include "sound_catalogue.h"
#include "spoken_notice.h"
#include "twips.h"
#include "window_name.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace quillbay {
namespace {

const QColor BackColour(0, 0, 128);

// Each hot spot lies over one symbol of its panel and swaps in the panel that
// highlights and explains it. Positions are relative to the panel.
struct LegendHotSpot {
    const char* name;
    int panel; // 2 for Picture2, 3 for Picture3
    int x, y, width, height;
    const char* picture;
};

constexpr LegendHotSpot LegendHotSpots[] = {
    {"Label1", 2, 200, 680, 370, 430, "ICONS1A"},  {"Label2", 2, 920, 680, 370, 430, "ICONS1B"},
    {"Label3", 2, 500, 1260, 490, 510, "ICONS1C"}, {"Label4", 3, 530, 740, 450, 310, "ICONS2A"},
    {"Label5", 3, 200, 1290, 510, 430, "ICONS2B"}, {"Label6", 3, 920, 1290, 370, 450, "ICONS2C"},
};

// A key continues when it types something, as Enter, Esc and Backspace do;
// arrows, function keys and modifiers alone type nothing. Delete has a
// control code on X11 but is an editing key like the arrows.
bool typesACharacter(const QKeyEvent& key) {
    return !key.text().isEmpty() && key.key() != Qt::Key_Delete;
}

} // namespace

SplashWindow::SplashWindow(QWidget* parent, SoundOutput* sound)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    readAsWindow(this);
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(windowName(""));
    // Read with the window's name as it opens: how to go on from here.
    setAccessibleDescription(QCoreApplication::translate(
        "Splash", "Press any key to set sail, or the arrows to read the symbols"));
    setFixedSize(twips::size(7380, 4245));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, BackColour);
    setPalette(colours);
    setAutoFillBackground(true);
    // The window keeps the focus, so every key reaches its own handler.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_DeleteOnClose);

    // Load.
    if (sound != nullptr) {
        sound->play(SoundSplashScreen);
    }

    const QPoint client(BorderWidth, BorderWidth);
    auto addPicture = [&](const char* name, int x, int y, QSize boxSize, const char* picture) {
        auto* box = new SizedPictureBox(boxSize, this);
        box->setObjectName(QString::fromLatin1(name));
        box->move(client + twips::point(x, y));
        box->setPicture(QString::fromLatin1(picture));
        return box;
    };
    Picture1_ = addPicture("Picture1", 2040, 600, {209, 238}, "TITLE");
    Picture2_ = addPicture("Picture2", 240, 600, {99, 204}, "ICONS1");
    Picture3_ = addPicture("Picture3", 5640, 600, {99, 204}, "ICONS2");

    Picture1_->setAccessibleName(words::translated(words::SplashContext, words::SplashContinue));
    Picture1_->setAccessibleDescription(
        words::translated(words::SplashContext, words::SplashContinueHint));

    const QCursor hand = handCursor();
    const words::SymbolRule* said = words::SplashSymbols;
    for (const LegendHotSpot& row : LegendHotSpots) {
        SizedPictureBox* panel = row.panel == 2 ? Picture2_ : Picture3_;
        auto* spot = new HotSpot(panel);
        spot->setObjectName(QString::fromLatin1(row.name));
        spot->setGeometry(twips::rect(row.x, row.y, row.width, row.height));
        spot->setCursor(hand);
        // The pictures' words, without the marks a synthesiser reads out.
        spot->setAccessibleName(
            withoutSpokenMarks(words::translated(words::SplashContext, said->name)));
        spot->setAccessibleDescription(
            withoutSpokenMarks(words::translated(words::SplashContext, said->rule)));
        ++said;
        // The arrows bring the keyboard here; the splash keeps every key.
        spot->installEventFilter(this);
        spots_.push_back(spot);
        const QString picture = QString::fromLatin1(row.picture);
        connect(spot, &HotSpot::clicked, panel, [panel, picture] { panel->setPicture(picture); });
    }

    //: The splash's two legend panels, for a screen reader.
    Picture2_->setAccessibleName(
        QCoreApplication::translate("Splash", "Skull, Money and Free symbols"));
    Picture3_->setAccessibleName(
        QCoreApplication::translate("Splash", "Blue Wild, White Wild and Ship symbols"));

    connect(Picture1_, &SizedPictureBox::clicked, this, &SplashWindow::continueToMainWindow);
    takeIconAfterFirstPaint(*this, *this);
    centreOnScreen();
}

void SplashWindow::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    QRect frame(QPoint(0, 0), size());
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

bool SplashWindow::event(QEvent* event) {
    // Taken before QWidget sees it, so that Tab types a character here
    // instead of moving the focus.
    if (event->type() == QEvent::KeyPress) {
        keyPressed(*static_cast<QKeyEvent*>(event));
        return true;
    }
    return QWidget::event(event);
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
    // A legend's hot spot with the focus would take Space as its own click.
    if (event->type() == QEvent::KeyPress) {
        keyPressed(*static_cast<QKeyEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SplashWindow::keyPressed(const QKeyEvent& key) {
    if (typesACharacter(key)) {
        continueToMainWindow();
        return;
    }
    // The arrows step through the legends' hot spots, each shown as its
    // click shows it, so a screen reader reads its symbol and rule.
    int step = 0;
    if (key.key() == Qt::Key_Right || key.key() == Qt::Key_Down) {
        step = 1;
    } else if (key.key() == Qt::Key_Left || key.key() == Qt::Key_Up) {
        step = -1;
    }
    if (step == 0 || spots_.empty()) {
        return;
    }
    const int count = static_cast<int>(spots_.size());
    const auto at = std::find(spots_.begin(), spots_.end(), focusWidget());
    const int next = at == spots_.end()
                         ? (step > 0 ? 0 : count - 1)
                         : (static_cast<int>(at - spots_.begin()) + step + count) % count;
    HotSpot* spot = spots_[static_cast<std::size_t>(next)];
    spot->click();
    spot->setFocus(Qt::TabFocusReason);
}

void SplashWindow::showEvent(QShowEvent* event) {
    // Sent before the window is mapped, so the window manager never lists it.
    // A window manager may then not focus it by itself, as it does a window
    // of the taskbar: the splash asks for the focus its keys need.
    if (!event->spontaneous()) {
        keepOutOfTaskbar(*this);
        activateWindow();
    }
    QWidget::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

void SplashWindow::mouseReleaseEvent(QMouseEvent* event) {
    // Only a click on the background itself arrives here: the pictures keep
    // their own clicks.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        continueToMainWindow();
    }
}

void SplashWindow::continueToMainWindow() {
    if (continued_) {
        return;
    }
    continued_ = true;
    // Whoever takes over may close, or even delete, the splash first.
    const QPointer<SplashWindow> self(this);
    emit continued();
    if (self != nullptr) {
        close();
    }
}

void SplashWindow::paintEvent(QPaintEvent*) {
    // A fixed dialog frame: light above and left, dark below and right.
    QPainter painter(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    auto frame = [&painter](const QRect& r, QColor light, QColor dark) {
        painter.setPen(light);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(dark);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    frame(outer, QColor(192, 192, 192), QColor(0, 0, 0));
    frame(inner, QColor(255, 255, 255), QColor(128, 128, 128));
}

} // namespace quillbay
