#include "spoken_notice.h"

#include <QAccessibleWidget>

namespace quillbay {

namespace {

// Long enough to take in a daub and the line check 50 ms behind it.
constexpr int GatherMilliseconds = 120;

QAccessibleInterface* noticeInterface(const QString&, QObject* object) {
    if (auto* notice = qobject_cast<SpokenNotice*>(object)) {
        return new QAccessibleWidget(notice, QAccessible::Notification);
    }
    return nullptr;
}

} // namespace

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(noticeInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("spokenNotice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    gather_.setSingleShot(true);
    gather_.setInterval(GatherMilliseconds);
    connect(&gather_, &QTimer::timeout, this, &SpokenNotice::speakNow);
    // Hidden until it has something to say: shown with its window, an empty
    // notification would be read out.
    hide();
}

void SpokenNotice::say(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    waiting_ << text;
    if (!gather_.isActive()) {
        gather_.start();
    }
}

void SpokenNotice::say(const QStringList& sentences) {
    for (const QString& sentence : sentences) {
        say(sentence);
    }
}

void SpokenNotice::speakNow() {
    if (waiting_.isEmpty()) {
        return;
    }
    const QString words = waiting_.join(QStringLiteral(". "));
    waiting_.clear();
    setAccessibleName(words);
    // Showing it again is what a screen reader hears.
    hide();
    show();
    emit spoken(words);
}

// Nothing to see.
void SpokenNotice::paintEvent(QPaintEvent*) {}

} // namespace quillbay
