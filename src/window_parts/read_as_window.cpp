/*
 * Marks a top-level widget with a dynamic property, by which an accessibility factory knows to
 * report it in the window role.
 */
#include "read_as_window.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace quillbay {

namespace {

constexpr const char* ReadAsWindow = "quillbayReadAsWindow";

QAccessibleInterface* windowInterface(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget != nullptr && widget->isWindow() && widget->property(ReadAsWindow).toBool()) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    // Null leaves the object to the other factories.
    return nullptr;
}

} // namespace

void readAsWindow(QWidget* window) {
    // The static installs the factory once, on the first call.
    static const bool installed = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    Q_UNUSED(installed);
    window->setProperty(ReadAsWindow, true);
}

} // namespace quillbay
