#include "spoken_notice.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace quillbay {

namespace {

// Long enough to take in a daub and the line it completes, paid as the line's
// flash starts 125 ms behind it.
constexpr int GatherMilliseconds = 150;
// How long words wait for their window to be active before they are said anyway.
constexpr int ActiveWaitMilliseconds = 1500;

// Nothing on the screen, nothing the mouse or the focus meets.
void makeUnseen(QWidget* widget) {
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setAttribute(Qt::WA_NoSystemBackground);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setGeometry(0, 0, 1, 1);
}

// The window's status bar, for a screen reader only: Orca speaks a
// notification inside a status bar without the word "notification".
class NoticeBar : public QWidget {
    Q_OBJECT
  public:
    explicit NoticeBar(QWidget* parent) : QWidget(parent) { makeUnseen(this); }

  protected:
    void paintEvent(QPaintEvent*) override {}
};

// The words: read as any label, painted nowhere.
class UnseenLabel : public QLabel {
  public:
    UnseenLabel(const QString& words, QWidget* parent) : QLabel(words, parent) {
        setTextFormat(Qt::PlainText);
        makeUnseen(this);
    }

  protected:
    void paintEvent(QPaintEvent*) override {}
};

// One thing said: a notification holding the words as a label, since Orca
// speaks and brailles a notification's labels, not its name.
class Utterance : public QWidget {
    Q_OBJECT
  public:
    Utterance(const QString& words, QWidget* parent) : QWidget(parent) {
        makeUnseen(this);
        new UnseenLabel(words, this);
    }

  protected:
    void paintEvent(QPaintEvent*) override {}
};

QAccessibleInterface* noticeInterface(const QString&, QObject* object) {
    if (auto* utterance = qobject_cast<Utterance*>(object)) {
        return new QAccessibleWidget(utterance, QAccessible::Notification);
    }
    if (auto* bar = qobject_cast<NoticeBar*>(object)) {
        return new QAccessibleWidget(bar, QAccessible::StatusBar);
    }
    return nullptr;
}

} // namespace

// A plain scan, not regular expressions: those would bring PCRE2's compiler and
// its memory into every game with the first words said.
QString withoutSpokenMarks(const QString& text) {
    const auto space = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
    };
    const qsizetype length = text.size();
    // A colon in an address or a time ("https://", "10:30") is no pause.
    const auto pause = [&](qsizetype at) {
        const QChar c = text[at];
        return ((c == u':' || c == u';') && (at + 1 == length || space(text[at + 1]))) ||
               c == u'\u2013' || c == u'\u2014';
    };
    const auto quote = [](QChar c) {
        return QStringView(u"\"\u201C\u201D\u201E\u00AB\u00BB()[]").contains(c);
    };
    QString said;
    said.reserve(length);
    qsizetype at = 0;
    while (at < length) {
        qsizetype mark = at;
        while (mark < length && space(text[mark])) {
            ++mark;
        }
        if (mark < length && pause(mark)) {
            // The pause and the spaces about it become one comma.
            for (++mark; mark < length && space(text[mark]); ++mark) {
            }
            said += QStringLiteral(", ");
            at = mark;
            continue;
        }
        for (const qsizetype end = std::max(mark, at + 1); at < end; ++at) {
            if (!quote(text[at])) {
                said += text[at];
            }
        }
    }
    // Runs of spaces and tabs, left where a quote went, become one space.
    QString single;
    single.reserve(said.size());
    for (qsizetype i = 0; i < said.size(); ++i) {
        const bool blank = said[i] == u' ' || said[i] == u'\t';
        qsizetype end = i;
        while (blank && end < said.size() && (said[end] == u' ' || said[end] == u'\t')) {
            ++end;
        }
        if (blank && end - i >= 2) {
            single += u' ';
            i = end - 1;
        } else {
            single += said[i];
        }
    }
    return single;
}

SpokenNotice::SpokenNotice(QWidget* window) : QObject(window), window_(window) {
    static const bool installed = [] {
        QAccessible::installFactory(noticeInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("spokenNotice"));
    bar_ = new NoticeBar(window);
    bar_->show();
    gather_.setSingleShot(true);
    gather_.setInterval(GatherMilliseconds);
    connect(&gather_, &QTimer::timeout, this, &SpokenNotice::speakNow);
    activeWait_.setSingleShot(true);
    activeWait_.setInterval(ActiveWaitMilliseconds);
    connect(&activeWait_, &QTimer::timeout, this, &SpokenNotice::utter);
    window_->window()->installEventFilter(this);
}

bool SpokenNotice::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate && activeWait_.isActive()) {
        // Once the window has told the screen reader it is active, which it does
        // after this event: a reader passes over the words of a window it does
        // not yet hold for active.
        QMetaObject::invokeMethod(this, &SpokenNotice::utter, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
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

void SpokenNotice::sayLast(const QString& text) {
    gather_.stop();
    waiting_ = QStringList{text};
    speakNow();
}

void SpokenNotice::speakNow() {
    if (waiting_.isEmpty()) {
        return;
    }
    const QWidget* window = window_->window();
    if (window->isVisible() && !window->isActiveWindow()) {
        if (!activeWait_.isActive()) {
            activeWait_.start();
        }
        return;
    }
    utter();
}

void SpokenNotice::utter() {
    activeWait_.stop();
    if (waiting_.isEmpty()) {
        return;
    }
    const QString words = withoutSpokenMarks(waiting_.join(QStringLiteral(". ")));
    waiting_.clear();
    delete earlier_;
    earlier_ = last_;
    auto* utterance = new Utterance(words, bar_);
    // Showing it is what a screen reader hears.
    utterance->show();
    last_ = utterance;
    emit spoken(words);
}

} // namespace quillbay

#include "spoken_notice.moc"
