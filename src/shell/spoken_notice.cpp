#include "spoken_notice.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace quillbay {

namespace {

// Long enough to take in a daub and the line check 50 ms behind it.
constexpr int GatherMilliseconds = 120;

// One thing said: a notification to a screen reader, nothing on the screen.
class Utterance : public QWidget {
    Q_OBJECT
  public:
    explicit Utterance(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
    }

  protected:
    void paintEvent(QPaintEvent*) override {}
};

QAccessibleInterface* utteranceInterface(const QString&, QObject* object) {
    if (auto* utterance = qobject_cast<Utterance*>(object)) {
        return new QAccessibleWidget(utterance, QAccessible::Notification);
    }
    return nullptr;
}

} // namespace

SpokenNotice::SpokenNotice(QWidget* window) : QObject(window), window_(window) {
    static const bool installed = [] {
        QAccessible::installFactory(utteranceInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("spokenNotice"));
    gather_.setSingleShot(true);
    gather_.setInterval(GatherMilliseconds);
    connect(&gather_, &QTimer::timeout, this, &SpokenNotice::speakNow);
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
    delete earlier_;
    earlier_ = last_;
    auto* utterance = new Utterance(window_);
    utterance->setAccessibleName(words);
    // Showing it is what a screen reader hears.
    utterance->show();
    last_ = utterance;
    emit spoken(words);
}

} // namespace quillbay

#include "spoken_notice.moc"
