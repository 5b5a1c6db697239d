#include "board_widget.h"

#include "accessible_names.h"
#include "board.h"
#include "board_events.h"
#include "board_narration.h"
#include "box_geometry.h"
#include "focus_mark.h"
#include "fonts.h"
#include "game_words.h"
#include "hot_spot.h"
#include "mark_place_access.h"
#include "picture_view.h"
#include "pictures.h"
#include "ship.h"
#include "spoken_notice.h"
#include "timers.h"
#include "twips.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace quillbay {

namespace {

// The map the board is painted on, in pixels.
constexpr int MapWidth = 640;
constexpr int MapHeight = 365;

constexpr std::array<int, 5> ColumnX{2320, 3280, 4240, 5200, 6160};
constexpr std::array<int, 6> RowY{240, 1080, 1920, 2760, 3600, 4440};
constexpr int BoxWidth = 945;
constexpr int BoxHeight = 825;

struct LabelPlace {
    Label label;
    const char* name;
    int x, y, width, height;
    double points;
};

constexpr std::array<LabelPlace, 6> LabelPlaces{{
    {Label::sheet, "sheet", 7320, 900, 2070, 330, 15.75},
    {Label::stotal, "stotal", 7320, 1470, 2070, 330, 15.75},
    {Label::ptotal, "ptotal", 7320, 2040, 2070, 330, 15.75},
    {Label::hscore, "hscore", 7320, 2610, 2070, 330, 15.75},
    {Label::free, "free", 7320, 3380, 2070, 330, 15.75},
    {Label::spin, "spin", 7350, 4230, 1995, 450, 20.25},
}};

// Heading and value, as the map shows them: "Spins Remaining 18".
QString labelName(Label label, const QString& caption) {
    return words::translated(words::MapContext, words::LabelHeadings[static_cast<int>(label)]) +
           QLatin1Char(' ') + caption;
}

// Font sizes are points at 96 dots per inch, like the twips; a pixel size keeps
// the captions in their boxes whatever the screen claims its resolution is.
int pixelsForPoints(double points) {
    return static_cast<int>(points * 96.0 / 72.0 + 0.5);
}

} // namespace

BoardWidget::BoardWidget(const Board& board, BoardEvents& events, QWidget* parent)
    : QWidget(parent), board_(board), events_(events), narration_(board.state()) {
    setFixedSize(MapWidth, MapHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);

    for (int box = 1; box <= BoxCount; ++box) {
        auto* view = new PictureView(this);
        readAsMarkPlace(view); // before anything names it
        view->setObjectName(QStringLiteral("Picture%1").arg(box));
        view->setGeometry(twips::rect(ColumnX[static_cast<std::size_t>(columnOf(box) - 1)],
                                      RowY[static_cast<std::size_t>(rowOf(box) - 1)], BoxWidth,
                                      BoxHeight));
        view->setAccessibleDescription(accessibleDescriptionFor(box));
        view->setEnabled(false);
        view->installEventFilter(this);
        connect(view, &QAbstractButton::clicked, this,
                [this, box] { events_.deliver([box](Board& b) { b.clickPicture(box); }); });
        pictures_[box - 1] = view;
    }

    QPalette red = palette();
    red.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
    red.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
    for (const LabelPlace& place : LabelPlaces) {
        auto* label = new QLabel(QStringLiteral("0"), this);
        label->setObjectName(QString::fromLatin1(place.name));
        label->setGeometry(twips::rect(place.x, place.y, place.width, place.height));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);
        QFont font(QString::fromLatin1(SerifFamily));
        font.setBold(true);
        font.setPixelSize(pixelsForPoints(place.points));
        label->setFont(font);
        label->setPalette(red);
        label->setAccessibleName(labelName(place.label, label->text()));
        if (place.label == Label::free) {
            // The caption stays; what it counts is said apart from it.
            label->setAccessibleDescription(freeSpinsDescription());
        }
        labels_[static_cast<int>(place.label)] = label;
    }

    Labelspin_ = new HotSpot(this);
    readAsMarkPlace(Labelspin_);
    Labelspin_->setObjectName(QStringLiteral("Labelspin"));
    Labelspin_->setGeometry(twips::rect(7350, 4920, 2010, 420));
    Labelspin_->setAccessibleName(words::translated(words::MapContext, words::PressToSpin));
    Labelspin_->setEnabled(false);
    Labelspin_->installEventFilter(this);
    connect(Labelspin_, &QAbstractButton::clicked, this,
            [this] { events_.deliver([](Board& b) { b.clickLabelspin(); }); });

    // The board takes the keys; the boxes themselves never hold the focus,
    // since a disabled one could not.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QCoreApplication::translate("BoardWidget", "Board"));
    focusMark_ = new FocusMark(this);
    notice_ = new SpokenNotice(this);

    refresh();
}

QSize BoardWidget::sizeHint() const {
    return {MapWidth, MapHeight};
}

void BoardWidget::refresh() {
    const GameState& state = board_.state();

    const QString windowPicture = QString::fromStdString(state.windowPicture);
    if (windowPicture != windowPicture_) {
        windowPicture_ = windowPicture;
        background_ = windowPicture.isEmpty() ? QPixmap() : loadBitmap(windowPicture);
        update();
    }

    for (int box = 1; box <= BoxCount; ++box) {
        const PictureBox& shown = state.Picture(box);
        PictureView* view = pictures_[box - 1];
        if (shown.face != faces_[box - 1]) {
            faces_[box - 1] = shown.face;
            view->setPicture(
                QString::fromLatin1(shown.picture.data(), qsizetype(shown.picture.size())));
            // A flash or a splash changes the picture many times a second, but
            // seldom what is said; a screen reader drops names sent in bursts.
            const QString name = accessibleNameFor(box, shown.face);
            if (name != view->accessibleName()) {
                view->setAccessibleName(name);
            }
            if (isReelBox(box)) {
                // Walking the reel row gives each result's long form.
                const QString longForm = narration_.longForm(state, columnOf(box));
                const QString where = accessibleDescriptionFor(box);
                view->setAccessibleDescription(
                    longForm.isEmpty() ? where : longForm + QStringLiteral(", ") + where);
            }
        }
        if (shown.enabled != view->isEnabled()) {
            view->setEnabled(shown.enabled);
        }
    }

    for (const LabelPlace& place : LabelPlaces) {
        QLabel* label = labels_[static_cast<int>(place.label)];
        const QString caption = QString::fromStdString(board_.caption(place.label));
        if (caption != label->text()) {
            label->setText(caption);
            label->setAccessibleName(labelName(place.label, caption));
        }
    }

    if (state.LabelspinEnabled != Labelspin_->isEnabled()) {
        Labelspin_->setEnabled(state.LabelspinEnabled);
    }

    const QStringList told = narration_.takeSaid();
    if (!told.isEmpty()) {
        refused_.clear();
    }
    notice_->say(told);
}

void BoardWidget::say(const QString& words) {
    notice_->say(words);
}

void BoardWidget::sayLast(const QString& words) {
    notice_->sayLast(words);
}

void BoardWidget::sayScoreboard() {
    const GameState& state = board_.state();
    QStringList said{scoreboardText(state)};
    for (int column = 1; column <= 5; ++column) {
        said << narration_.longForm(state, column);
    }
    said.removeAll(QString());
    notice_->say(said.join(QStringLiteral(". ")));
}

void BoardWidget::sayRefusal(const QString& why) {
    // Said once: a held or repeated key is not told the same again.
    if (why != refused_) {
        refused_ = why;
        notice_->say(why);
    }
}

QString BoardWidget::whySpinIsRefused() const {
    const GameState& state = board_.state();
    switch (state.Picture(ShipCell).face.shows) {
    case Shows::ContinueShip:
        return BoardNarration::tr("the Continue ship waits in the centre cell, click it first");
    case Shows::GameOverShip:
        return BoardNarration::tr(
            "the Game Over ship waits in the centre cell, click it to end the game");
    default:
        break;
    }
    if (state.Ship != ShipState::Playing || state.sheet == 0) {
        return BoardNarration::tr("no game is running, Ctrl N starts one");
    }
    return {};
}

QString BoardWidget::whyDaubIsRefused() const {
    const Timers& timers = board_.timers();
    if (timers.enabled(TimerId::LineCheck) || timers.enabled(TimerId::LineFlash) ||
        timers.enabled(TimerId::FullCardFlash)) {
        return BoardNarration::tr("wait, a line is being shown");
    }
    return {};
}

namespace {

struct KeyMove {
    int key;
    MarkMove move;
};

constexpr KeyMove KeyMoves[] = {
    {Qt::Key_Left, MarkMove::Left},     {Qt::Key_Right, MarkMove::Right},
    {Qt::Key_Up, MarkMove::Up},         {Qt::Key_Down, MarkMove::Down},
    {Qt::Key_Home, MarkMove::RowStart}, {Qt::Key_End, MarkMove::RowEnd},
};

bool isClickKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

void BoardWidget::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain) {
        for (const KeyMove& row : KeyMoves) {
            if (row.key == key) {
                moveMark(row.move);
                return;
            }
        }
    }
    // One press, one click: a held key does not daub on by itself.
    if (plain && isClickKey(key)) {
        if (!event->isAutoRepeat() && markShown_) {
            clickUnderMark();
        }
        return;
    }
    if (plain && key == Qt::Key_S) {
        if (!event->isAutoRepeat()) {
            if (!Labelspin_->isEnabled()) {
                sayRefusal(whySpinIsRefused());
            }
            Labelspin_->click();
        }
        return;
    }
    if (plain && key == Qt::Key_T) {
        if (!event->isAutoRepeat()) {
            sayScoreboard();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void BoardWidget::moveMark(MarkMove move) {
    // The first key only shows where the mark stands.
    if (markShown_) {
        markPlace_ = moved(markPlace_, move);
    } else {
        sayRefusal(BoardNarration::tr("the mark is shown, the arrows now move it"));
    }
    showMark();
}

QAbstractButton* BoardWidget::underMark() const {
    if (markPlace_.onSpinArea()) {
        return Labelspin_;
    }
    return picture(markPlace_.box());
}

void BoardWidget::showMark() {
    markShown_ = true;
    focusMark_->showAround(underMark()->geometry());
    tellReaderWhereTheMarkIs();
}

void BoardWidget::tellReaderWhereTheMarkIs() {
    // A screen reader follows the mark as it would the focus.
    QAbstractButton* target = underMark();
    if (readerMark_ != nullptr && readerMark_ != target) {
        setMarked(readerMark_, false);
    }
    readerMark_ = target;
    setMarked(target, true);
    QAccessibleEvent moved(target, QAccessible::Focus);
    QAccessible::updateAccessibility(&moved);
}

void BoardWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The board's own focus event comes after this one; the mark's box then
    // takes it over, unseen until a key shows the mark.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus()) {
                tellReaderWhereTheMarkIs();
            }
        },
        Qt::QueuedConnection);
}

void BoardWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (readerMark_ != nullptr) {
        setMarked(readerMark_, false);
        readerMark_ = nullptr;
    }
}

void BoardWidget::hideMark() {
    markShown_ = false;
    focusMark_->hide();
}

void BoardWidget::clickUnderMark() {
    // click() does nothing on a disabled box, as a mouse click is not delivered.
    QAbstractButton* target = underMark();
    if (target == Labelspin_ && !target->isEnabled()) {
        sayRefusal(whySpinIsRefused());
    } else if (!markPlace_.onSpinArea() && !isReelBox(markPlace_.box()) &&
               board_.state().Picture(markPlace_.box()).face.shows == Shows::Number) {
        sayRefusal(whyDaubIsRefused());
    }
    target->click();
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    hideMark();
    QWidget::mousePressEvent(event);
}

bool BoardWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        // The mark goes, and comes back from where the player clicked.
        hideMark();
        for (int box = 1; box <= BoxCount; ++box) {
            if (watched == picture(box)) {
                markPlace_ = {columnOf(box), rowOf(box)};
            }
        }
        if (watched == Labelspin_) {
            markPlace_.row = MarkPlace::SpinRow;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (background_.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    // Qt's painter hands a picture of more than about a hundred lines to painting
    // threads of its own, and each of them wakes once more, half a minute later,
    // to end: the map is drawn in narrower bands, on this thread alone.
    constexpr int BandLines = 64;
    for (const QRect& piece : event->region()) {
        for (int top = piece.top(); top <= piece.bottom(); top += BandLines) {
            const QRect band(piece.left(), top, piece.width(),
                             std::min(BandLines, piece.bottom() + 1 - top));
            painter.drawPixmap(band, background_, band);
        }
    }
}

} // namespace quillbay
