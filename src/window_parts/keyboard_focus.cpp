/*
 * Tracks whether the keyboard brought a control its focus, and repaints the control when that
 * changes. Separately, it has marked widgets read as push buttons, through a dynamic property that
 * an accessibility factory looks up.
 */
#include "keyboard_focus.h"

#include "focus_ring.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QWidget>

namespace quillbay {

namespace {

constexpr const char* PushButton = "quillbayReadAsPushButton";

QAccessibleInterface* pushButtonInterface(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget != nullptr && widget->property(PushButton).toBool()) {
        return new QAccessibleWidget(widget, QAccessible::PushButton);
    }
    // Null lets Qt try its other factories.
    return nullptr;
}

bool fromTheKeyboard(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

} // namespace

void KeyboardFocus::focusChanged(QWidget& control, const QFocusEvent& event) {
    // Losing the focus clears the flag whatever the reason.
    const bool shown = event.gotFocus() && fromTheKeyboard(event.reason());
    if (shown != shown_) {
        shown_ = shown;
        control.update();
    }
}

void KeyboardFocus::tabbedTo(QWidget& control) {
    if (control.hasFocus() && !shown_) {
        shown_ = true;
        control.update();
    }
}

void KeyboardFocus::paint(QWidget& control, QPainter& painter) const {
    if (shown_ && control.hasFocus()) {
        paintFocusRing(painter, control.rect());
    }
}

void readAsPushButton(QWidget* control) {
    // The static initialiser installs the factory once, on the first call.
    static const bool installed = [] {
        QAccessible::installFactory(pushButtonInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // The factory tests this when Qt first asks for the control's interface, which Qt then caches.
    control->setProperty(PushButton, true);
}

} // namespace quillbay
