/*
 * Gives tagged buttons an accessible interface that reports focus from a property, not from Qt's
 * keyboard focus. readAsMarkPlace sets the tag, the factory checks it when Qt asks for an
 * interface, and setMarked changes the focus property and announces it.
 */
#include "mark_place_access.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>

namespace quillbay {

namespace {

constexpr const char* MarkPlace = "quillbayMarkPlace";
constexpr const char* Marked = "quillbayMarked";

class MarkPlaceInterface : public QAccessibleWidget {
  public:
    explicit MarkPlaceInterface(QAbstractButton* place)
        : QAccessibleWidget(place, QAccessible::PushButton) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        state.focused = widget()->property(Marked).toBool();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            // As a click: a disabled box stays deaf.
            static_cast<QAbstractButton*>(widget())->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// A null result lets Qt try its other factories, so untagged widgets keep their usual interface.
QAccessibleInterface* markPlaceInterface(const QString&, QObject* object) {
    auto* place = qobject_cast<QAbstractButton*>(object);
    if (place != nullptr && place->property(MarkPlace).toBool()) {
        return new MarkPlaceInterface(place);
    }
    return nullptr;
}

} // namespace

void readAsMarkPlace(QAbstractButton* place) {
    // The static initialiser runs once, however many buttons are tagged.
    static const bool installed = [] {
        QAccessible::installFactory(markPlaceInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // Qt keeps an interface once it is made, so a tag set after that has no effect.
    place->setProperty(MarkPlace, true);
}

void setMarked(QAbstractButton* place, bool marked) {
    if (place->property(Marked).toBool() == marked) {
        return;
    }
    place->setProperty(Marked, marked);
    QAccessible::State changed;
    // A set bit here means that the state changed, not that it is now true; readers get the value
    // from state(), so the property is written first.
    changed.focused = true;
    QAccessibleStateChangeEvent event(place, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace quillbay
