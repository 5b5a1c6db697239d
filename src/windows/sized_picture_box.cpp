/*
 * Shows a named picture at its own size and answers mouse and keyboard like a button. setPicture
 * loads the pixmap that paintEvent draws, with keyboardFocus_ painting on top. Left releases and
 * the activating keys both end in clicked().
 */
#include "sized_picture_box.h"

#include "pictures.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace quillbay {

SizedPictureBox::SizedPictureBox(QSize boxSize, QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    resize(boxSize);
}

void SizedPictureBox::setPicture(const QString& name) {
    picture_ = name;
    pixmap_ = loadBitmap(name, devicePixelRatioF());
    // A picture that fails to load leaves the old size, and paintEvent then draws nothing.
    if (!pixmap_.isNull()) {
        // Sized in logical pixels: a pixmap 200 wide at ratio 2 makes the box 100 wide.
        resize(pixmap_.deviceIndependentSize().toSize());
    }
    update();
}

void SizedPictureBox::paintEvent(QPaintEvent*) {
    if (pixmap_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap_);
    keyboardFocus_.paint(*this, painter);
}

void SizedPictureBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    keyboardFocus_.focusChanged(*this, *event);
}

void SizedPictureBox::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    keyboardFocus_.focusChanged(*this, *event);
}

void SizedPictureBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void SizedPictureBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Dragging off the box before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void SizedPictureBox::keyPressEvent(QKeyEvent* event) {
    // Reached by the keyboard, it is a push button and answers as one.
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // A held key clicks once; its repeats are still accepted, so they don't reach the parent.
        if (!event->isAutoRepeat()) {
            emit clicked();
        }
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool SizedPictureBox::focusNextPrevChild(bool next) {
    const bool handled = QWidget::focusNextPrevChild(next);
    keyboardFocus_.tabbedTo(*this);
    return handled;
}

} // namespace quillbay
