#include "about_window.h"

#include "hot_spot.h"
#include "pictures.h"
#include "twips.h"
#include "window_keys.h"

#include <QEvent>
#include <QPainter>

namespace quillbay {

AboutWindow::AboutWindow(std::function<QPoint()> mainWindowPosition, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      mainWindowPosition_(std::move(mainWindowPosition)) {
    setObjectName(QStringLiteral("Form5"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips::size(4950, 5190));

    auto* exitButton = new HotSpot(this);
    exitButton->setObjectName(QStringLiteral("Label1"));
    exitButton->setGeometry(twips::rect(3390, 4550, 1260, 345));
    connect(exitButton, &HotSpot::clicked, this, &QWidget::close);
    answerKeys(this,
               {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::Key_Return),
                QKeyCombination(Qt::Key_Enter)},
               [this] { close(); });

    setBackground(QStringLiteral("ABOUT"));
}

void AboutWindow::placeForOpening() {
    move(mainWindowPosition_() + twips::point(2295, 780));
}

bool AboutWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        activate();
    } else if (event->type() == QEvent::WindowDeactivate && isVisible()) {
        close();
    }
    return QWidget::event(event);
}

void AboutWindow::activate() {
    move(mainWindowPosition_() + twips::point(2295, 900));
    setBackground(QStringLiteral("ABOUT"));
}

void AboutWindow::setBackground(const QString& name) {
    backgroundName_ = name;
    background_ = loadBitmap(name, devicePixelRatioF());
    update();
}

void AboutWindow::paintEvent(QPaintEvent*) {
    if (background_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}

} // namespace quillbay
