/*
 * Shows a bitmap chosen by name, unscaled from the top left corner over a plain ground, and loads
 * again only when the name changes.
 */
#include "picture_view.h"

#include "pictures.h"

#include <QPainter>

namespace quillbay {

namespace {
const QColor BackColour(0xC0, 0xC0, 0xC0);
}

PictureView::PictureView(QWidget* parent) : QAbstractButton(parent) {
    // Picture boxes never took the keyboard focus; the menus keep it.
    setFocusPolicy(Qt::NoFocus);
    // Qt then leaves the background uncleared, so paintEvent must fill the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::setPicture(const QString& name) {
    if (name == picture_) {
        return;
    }
    picture_ = name;
    pixmap_ = loadBitmap(name, devicePixelRatioF());
    update();
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BackColour);
    if (!pixmap_.isNull()) {
        painter.drawPixmap(0, 0, pixmap_);
    }
}

} // namespace quillbay
