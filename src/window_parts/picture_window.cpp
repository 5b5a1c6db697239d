/*
 * Places, paints and closes the frameless picture windows. Activation and deactivation both arrive
 * in event(), which moves the window beside the main one or decides whether the lost focus closes
 * it. Focus that went to another window of this program is settled at once; focus that left the
 * program is put to the outside_ callback in timed steps. Subclasses pick the bitmap through
 * setBackground, and paintEvent draws the stored pixmap.
 */
#include "picture_window.h"

#include "pictures.h"
#include "read_as_window.h"
#include "twips.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QTimer>

namespace quillbay {
namespace {

// How far apart a focus gone outside is asked about.
constexpr int OutsideFocusStepMs = 50;

} // namespace

PictureWindow::PictureWindow(const PictureWindowShape& shape,
                             std::function<QPoint()> mainWindowPosition,
                             OutsideWindowOfTheGame outside, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      openingPlace_(twips::point(shape.openingPlace.x(), shape.openingPlace.y())),
      activationPlace_(twips::point(shape.activationPlace.x(), shape.activationPlace.y())),
      focusLoss_(shape.focusLoss), mainWindowPosition_(std::move(mainWindowPosition)),
      outside_(std::move(outside)) {
    readAsWindow(this);
    setObjectName(QString::fromLatin1(shape.objectName));
    // Twips are rounded to whole pixels: 4950 by 5190 becomes 330 by 346.
    setFixedSize(twips::size(shape.size.width(), shape.size.height()));
}

void PictureWindow::placeForOpening() {
    move(mainWindowPosition_() + openingPlace_);
}

bool PictureWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        move(mainWindowPosition_() + activationPlace_);
        activated();
    } else if (event->type() == QEvent::WindowDeactivate && isVisible()) {
        if (closesOnLosingFocus()) {
            close();
        } else if (focusLoss_ == FocusLoss::ClosesWithinTheGame &&
                   QApplication::activeWindow() == nullptr && outside_) {
            // The first try asks at once and the rest follow 50 ms apart, so ten tries end after
            // about 450 ms.
            checkOutsideFocus(OutsideFocusTries);
        }
    }
    return QWidget::event(event);
}

bool PictureWindow::closesOnLosingFocus() const {
    switch (focusLoss_) {
    case FocusLoss::Stays:
        return false;
    case FocusLoss::ClosesWithinTheGame: {
        const QWidget* active = QApplication::activeWindow();
        // A window of its own (a message about its save) leaves it open.
        for (const QWidget* owner = active; owner != nullptr; owner = owner->parentWidget()) {
            if (owner == this) {
                return false;
            }
        }
        // No active window means the focus left the program; false here lets event() go on to ask
        // outside_.
        return active != nullptr;
    }
    }
    return false;
}

void PictureWindow::checkOutsideFocus(int triesLeft) {
    // Checked on each try, since the window may have closed or the focus come back during the
    // wait.
    if (!isVisible() || isActiveWindow() || QApplication::activeWindow() != nullptr) {
        return; // back with the game, or its own windows' rule has spoken
    }
    if (outside_()) {
        close();
        return;
    }
    if (triesLeft > 1) {
        // With this as the context object, a pending try is dropped if the window is deleted
        // first.
        QTimer::singleShot(OutsideFocusStepMs, this,
                           [this, triesLeft] { checkOutsideFocus(triesLeft - 1); });
    }
}

void PictureWindow::setBackground(const QString& name) {
    backgroundName_ = name;
    background_ = loadBitmap(name, devicePixelRatioF());
    update();
}

void PictureWindow::paintEvent(QPaintEvent*) {
    if (!background_.isNull()) {
        QPainter(this).drawPixmap(0, 0, background_);
    }
}

} // namespace quillbay
