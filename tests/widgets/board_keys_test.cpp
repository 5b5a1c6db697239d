/*
 * Drives the board widget with simulated keys and checks where the focus mark goes and what a key
 * sets off. A test builds a BoardOnScreen, shows it, brings it with startGame to a scripted
 * position if it needs a game, and sends keys through press. WindowPeek then tells where the mark
 * is, the deliveries count tells whether an event reached the board, and snapshot turns the game's
 * state into text that can be compared with an earlier moment or with a second board.
 */
#include "board_on_screen.h"

#include "focus_mark.h"
#include "hot_spot.h"
#include "picture_view.h"
#include "window_peek.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>

using namespace quillbay;
using namespace quillbay::testing;

// Test table columns and QFETCH carry their values through Qt's meta-type system, so MarkPlace is
// made known to it here. The macro has to stand outside every namespace, hence the full name.
Q_DECLARE_METATYPE(quillbay::MarkPlace)

namespace {

// The keys of a row of a table: "Right Right Down", read by QTest's names.
QList<Qt::Key> keysOf(const QString& names) {
    // A name that is not in this table comes out of value() as a default-built key, 0, and not as
    // an error, so a new key name must be added here before a row can use it.
    static const QHash<QString, Qt::Key> byName{
        {QStringLiteral("Left"), Qt::Key_Left},   {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Up"), Qt::Key_Up},       {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Home"), Qt::Key_Home},   {QStringLiteral("End"), Qt::Key_End},
        {QStringLiteral("Space"), Qt::Key_Space}, {QStringLiteral("Return"), Qt::Key_Return},
        {QStringLiteral("Enter"), Qt::Key_Enter}, {QStringLiteral("S"), Qt::Key_S},
    };
    QList<Qt::Key> keys;
    for (const QString& name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        keys.append(byName.value(name));
    }
    return keys;
}

// Each name is a full press and release without modifiers, so "Right Right" is two separate
// strokes and not one held key.
void press(BoardWidget& widget, const QString& names) {
    for (Qt::Key key : keysOf(names)) {
        QTest::keyClick(&widget, key);
    }
}

// Everything a click can change, as text, so that two boards compare whole.
QStringList snapshot(const BoardOnScreen& game) {
    const GameState& s = game.board.state();
    QStringList seen;
    for (int box = 1; box <= 30; ++box) {
        // Boxes 1 to 25 are the card's cells row by row, so column c of row r is 5 (r - 1) + c;
        // boxes 26 to 30 are the reel boxes of columns 1 to 5.
        const PictureView* view = game.widget.picture(box);
        seen << QStringLiteral("Picture%1 %2 %3")
                    .arg(box)
                    .arg(view->picture())
                    .arg(view->isEnabled() ? "enabled" : "disabled");
    }
    for (Label label : {Label::sheet, Label::stotal, Label::ptotal, Label::free, Label::spin}) {
        seen << QString::fromStdString(game.board.caption(label));
    }
    for (int c = 1; c <= 5; ++c) {
        seen << QStringLiteral("Draw %1 closed %2").arg(s.Draw(c)).arg(s.ColumnClosed(c) ? 1 : 0);
    }
    seen << QStringLiteral("Ship %1 DaubCount %2 WhiteWildColumn %3 SplatFrame %4")
                .arg(static_cast<int>(s.Ship))
                .arg(s.DaubCount)
                .arg(s.WhiteWildColumn)
                .arg(s.SplatFrame);
    // Only whether a timer runs is noted, not how far it has got. Two boards can therefore look
    // alike here and still part later, which is why tests also let the clock run and compare
    // again.
    for (const TimerSpec& spec : TimerTable) {
        seen << QStringLiteral("timer %1 %2")
                    .arg(static_cast<int>(spec.id))
                    .arg(game.board.timers().enabled(spec.id));
    }
    // The number of calls stands for the sounds, stops included; which sounds they were is not
    // compared.
    seen << QStringLiteral("sounds %1").arg(game.sound.calls.size());
    return seen;
}

// A game on the plain card whose first draw is row 1 of it, except for a
// white wild in column 2; the card and the five reel boxes are revealed.
void startGame(BoardOnScreen& game) {
    // Scripted values are used up in the order they are queued, so the card's 25 must come before
    // the draw's. One value too many or too few would shift the meaning of all that follow.
    game.random.scriptPlainCard();
    for (int c = 1; c <= 5; ++c) {
        game.random.script(chance(0, 15)); // the ball
        if (c == 2) {
            // Column 2 takes three values where the others take two: the ball, a symbol roll of
            // 18.5 / 50 = 0.37, which gives 18 of 50, and a further roll of 14.5 / 15 that picks
            // the symbol.
            game.random.script({chance(18, 50), chance(14, 15)}); // a symbol: white wild
        } else {
            game.random.script(chance(0, 50)); // no symbol
        }
    }
    game.deliver([](Board& b) { b.load(); });
    game.deliver([](Board& b) { b.startNewGame(); });
    // The clock runs 1876 ms for the card and then 5000 ms for the reel boxes, so a test starts
    // with the reveal behind it and sees only what its own keys change.
    game.advance(1 + 25 * 75);
    game.advance(5 * 1000);
}

// A child widget counts as visible only while its window is shown, so this has to run before a
// test asks whether the focus mark is visible.
void showBoard(BoardOnScreen& game) {
    game.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game.widget));
}

} // namespace

// Qt Test runs each slot once for every row that the slot of the same name ending in _data adds.
// The tests build their boards afresh inside the slot, so no row inherits the position of the one
// before.
class BoardKeysTest : public QObject {
    Q_OBJECT

    FakeScoreFiles files_;

  private slots:
    // A place is {column, row}: rows 1 to 5 are the card, 6 the reel boxes, 7 the spin area. The
    // first key only shows the mark at {1, 1}, so each row of the table spends one key on that.
    // "Right Right Right Up Up" shows it, goes to {2, 1} and {3, 1}, wraps up to {3, 7} and ends
    // on {3, 6}.
    void theArrowsMoveTheMark_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<MarkPlace>("place");
        QTest::newRow("the first key only shows it") << "Right" << MarkPlace{1, 1};
        QTest::newRow("right") << "Down Right" << MarkPlace{2, 1};
        QTest::newRow("right wraps in the row") << "Down End Right" << MarkPlace{1, 1};
        QTest::newRow("left wraps in the row") << "Left Left" << MarkPlace{5, 1};
        QTest::newRow("down") << "Down Down Down" << MarkPlace{1, 3};
        QTest::newRow("down to the reel row") << "Up Up Up" << MarkPlace{1, 6};
        QTest::newRow("below the reel row, the spin area") << "Up Up" << MarkPlace{1, 7};
        QTest::newRow("down from the spin area wraps to the card")
            << "Up Up Down" << MarkPlace{1, 1};
        QTest::newRow("the spin area keeps the column")
            << "Right Right Right Up Up" << MarkPlace{3, 6};
        QTest::newRow("left and right stay on the spin area")
            << "Right Right Up Left Right Right" << MarkPlace{2, 7};
        QTest::newRow("home and end stay on the spin area") << "Up Up End Home" << MarkPlace{1, 7};
        QTest::newRow("end of the row") << "Down Down End" << MarkPlace{5, 2};
        QTest::newRow("home of the row") << "Up Up Up Right Right Home" << MarkPlace{1, 6};
        QTest::newRow("home first only shows it") << "Home" << MarkPlace{1, 1};
    }
    // No game is loaded here, so the mark moves whether or not there is anything to click. The
    // checks before the keys make sure that it was the keys that brought the mark up.
    void theArrowsMoveTheMark() {
        QFETCH(QString, keys);
        QFETCH(MarkPlace, place);
        BoardOnScreen game(files_);
        showBoard(game);
        QVERIFY(!WindowPeek::markShown(game.widget));
        QVERIFY(!WindowPeek::focusMark(game.widget)->isVisible());
        press(game.widget, keys);
        QCOMPARE(WindowPeek::markPlace(game.widget), place);
        QVERIFY(WindowPeek::markShown(game.widget));
        // The spin area has no box number, so its widget is fetched separately. Both arms are cast
        // because the conditional needs one common pointer type.
        const QWidget* under = place.onSpinArea()
                                   ? static_cast<QWidget*>(WindowPeek::labelspin(game.widget))
                                   : static_cast<QWidget*>(game.widget.picture(place.box()));
        QVERIFY(WindowPeek::focusMark(game.widget)->isVisible());
        QCOMPARE(WindowPeek::focusMark(game.widget)->geometry(), under->geometry());
    }

    // The key on one board, the mouse on its twin: both end up alike.
    void aKeyGivesTheClick_data() {
        // The column "changes" keeps a row from passing just because neither the key nor the click
        // did anything. It is false for the reel box without a wild, where the snapshot stays as
        // it was.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("clicked"); // a box number, or Labelspin
        QTest::addColumn<bool>("changes");
        QTest::newRow("space daubs a matching cell") << "Down Space"
                                                     << "1" << true;
        QTest::newRow("return daubs a matching cell") << "Down End Return"
                                                      << "5" << true;
        QTest::newRow("enter on the keypad") << "Down End Enter"
                                             << "5" << true;
        // The mark goes to {1, 2}, box 6, which holds 2 on the plain card, while the ball drawn in
        // column 1 is 1. The click still leaves a trace in the snapshot.
        QTest::newRow("space on a cell that does not match") << "Down Down Space"
                                                             << "6" << true;
        // The mark shows at {1, 1}, then goes to {2, 1}, {2, 7} and {2, 6}. That is box 25 + 2 =
        // 27, the reel box where startGame put the white wild.
        QTest::newRow("space takes up the white wild") << "Up Right Up Up Space"
                                                       << "27" << true;
        QTest::newRow("return on a reel box") << "Up Up Up Return"
                                              << "26" << false;
        QTest::newRow("return at the spin area") << "Up Up Return"
                                                 << "Labelspin" << true;
        QTest::newRow("space at the spin area") << "Up Up Space"
                                                << "Labelspin" << true;
        QTest::newRow("S anywhere, mark or none") << "S"
                                                  << "Labelspin" << true;
        QTest::newRow("S with the mark on a cell") << "Right Right S"
                                                   << "Labelspin" << true;
        QTest::newRow("space before the mark shows clicks nothing") << "Space"
                                                                    << "" << false;
    }
    void aKeyGivesTheClick() {
        QFETCH(QString, keys);
        QFETCH(QString, clicked);
        QFETCH(bool, changes);
        BoardOnScreen byKeys(files_);
        BoardOnScreen byMouse(files_);
        showBoard(byKeys);
        showBoard(byMouse);
        startGame(byKeys);
        startGame(byMouse);
        const QStringList before = snapshot(byKeys);
        // The twins must start alike, or a difference found later would say nothing about key
        // against mouse.
        QCOMPARE(before, snapshot(byMouse));

        press(byKeys.widget, keys);
        // An empty entry means that no click is made on the twin, so the key must leave its own
        // board untouched as well.
        if (clicked == QStringLiteral("Labelspin")) {
            QTest::mouseClick(WindowPeek::labelspin(byMouse.widget), Qt::LeftButton);
        } else if (!clicked.isEmpty()) {
            QTest::mouseClick(byMouse.widget.picture(clicked.toInt()), Qt::LeftButton);
        }
        QCOMPARE(snapshot(byKeys), snapshot(byMouse));
        QCOMPARE(byKeys.deliveries, byMouse.deliveries);
        QCOMPARE(snapshot(byKeys) != before, changes);
        // And so on from there, as the clocks run.
        byKeys.advance(6 + 1 + 5 * 1000);
        byMouse.advance(6 + 1 + 5 * 1000);
        // Both clocks have run 5007 ms more, so an effect that only shows once a timer fires is
        // compared too.
        QCOMPARE(snapshot(byKeys), snapshot(byMouse));
    }

    // With Ctrl, Alt, Shift or Meta held, a board key is some other command's
    // (or none): it neither moves the mark, nor clicks under it, nor spins.
    void aModifierHeldWithABoardKeyDoesNothing_data() {
        // Key and modifiers travel as plain ints; the test turns them back with static_cast and
        // fromInt.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        const auto row = [](const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers) {
            QTest::newRow(name) << int(key) << int(modifiers.toInt());
        };
        row("Ctrl+Right", Qt::Key_Right, Qt::ControlModifier);
        row("Alt+Down", Qt::Key_Down, Qt::AltModifier);
        row("Shift+Left", Qt::Key_Left, Qt::ShiftModifier);
        row("Meta+Up", Qt::Key_Up, Qt::MetaModifier);
        row("Ctrl+End", Qt::Key_End, Qt::ControlModifier);
        row("Ctrl+Space", Qt::Key_Space, Qt::ControlModifier);
        row("Alt+Return", Qt::Key_Return, Qt::AltModifier);
        row("Shift+Enter", Qt::Key_Enter, Qt::ShiftModifier);
        row("Ctrl+S", Qt::Key_S, Qt::ControlModifier);
        row("Alt+S", Qt::Key_S, Qt::AltModifier);
        row("Shift+S", Qt::Key_S, Qt::ShiftModifier);
    }
    // The mark is put on a matching cell so that a key let through by mistake would have something
    // to do: Space would daub, an arrow would move the mark, S would spin.
    void aModifierHeldWithABoardKeyDoesNothing() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        BoardOnScreen game(files_);
        showBoard(game);
        startGame(game);
        press(game.widget, QStringLiteral("Down")); // the mark shows on Picture1, which matches
        QVERIFY(WindowPeek::markShown(game.widget));
        const QStringList before = snapshot(game);
        const auto deliveries = game.deliveries;

        QTest::keyClick(&game.widget, static_cast<Qt::Key>(key),
                        Qt::KeyboardModifiers::fromInt(modifiers));
        // The parentheses around MarkPlace{1, 1} are needed: without them the preprocessor would
        // take its comma as the start of another macro argument.
        QCOMPARE(WindowPeek::markPlace(game.widget), (MarkPlace{1, 1}));
        QCOMPARE(game.deliveries, deliveries);
        game.advance(6 + 1 + 5 * 1000);
        // The started game is at rest, so even after 5007 ms nothing may differ. This would catch
        // a key that had only set a timer going.
        QCOMPARE(snapshot(game), before);
        // The same key without the modifier does act, so the board was listening.
        QTest::keyClick(&game.widget, static_cast<Qt::Key>(key));
        // Either sign will do, as the keys act differently: End moves the mark to {5, 1} without
        // an event, while Space on the matching cell delivers one and leaves the mark where it is.
        QVERIFY(game.deliveries != deliveries ||
                WindowPeek::markPlace(game.widget) != (MarkPlace{1, 1}));
    }

    void aDisabledBoxIsDeafToTheKeys_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("space on a cell") << "Down Space";
        QTest::newRow("return on a reel box") << "Up Up Up Return";
        QTest::newRow("return at the spin area") << "Up Up Return";
        QTest::newRow("S") << "S";
    }
    // These keys aim at a cell, a reel box and the spin area, and S needs no mark at all. The
    // count is read after load(), so that the loading event is not taken for a click.
    void aDisabledBoxIsDeafToTheKeys() {
        // Loaded, no game yet: every box and the spin area are disabled.
        BoardOnScreen game(files_);
        showBoard(game);
        game.deliver([](Board& b) { b.load(); });
        QVERIFY(!game.widget.picture(1)->isEnabled());
        const int deliveries = game.deliveries;
        QFETCH(QString, keys);
        press(game.widget, keys);
        QCOMPARE(game.deliveries, deliveries);
        QVERIFY(!game.board.timers().enabled(TimerId::Splash));
    }

    // QTest's key calls have no way to mark a press as an auto-repeat, so the repeats are built by
    // hand with that flag set. sendEvent handles them at once and does not take ownership, so one
    // event on the stack can be sent twice. Of the three presses only the first may click.
    void aHeldKeyClicksOnce() {
        BoardOnScreen game(files_);
        showBoard(game);
        startGame(game);
        press(game.widget, QStringLiteral("Down"));
        const int deliveries = game.deliveries;
        QTest::keyPress(&game.widget, Qt::Key_Space);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                         true);
        QApplication::sendEvent(&game.widget, &repeat);
        QApplication::sendEvent(&game.widget, &repeat);
        QTest::keyRelease(&game.widget, Qt::Key_Space);
        QCOMPARE(game.deliveries, deliveries + 1);
    }

    // A click hides the mark but stores its place, so the next key shows it there: after the click
    // on {4, 3}, Down shows {4, 3} and does not go on to row 4.
    void aMouseClickHidesTheMarkAndMovesItThere() {
        BoardOnScreen game(files_);
        showBoard(game);
        startGame(game);
        press(game.widget, QStringLiteral("Down Right"));
        QVERIFY(WindowPeek::focusMark(game.widget)->isVisible());
        QTest::mouseClick(game.widget.picture(cellBox(4, 3)), Qt::LeftButton);
        QVERIFY(!WindowPeek::markShown(game.widget));
        QVERIFY(!WindowPeek::focusMark(game.widget)->isVisible());
        // A click on a disabled box hides it too.
        press(game.widget, QStringLiteral("Down"));
        QCOMPARE(WindowPeek::markPlace(game.widget), (MarkPlace{4, 3}));
        QTest::mouseClick(&game.widget, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(!WindowPeek::focusMark(game.widget)->isVisible());
        // The first Up only shows the mark at {4, 3}; the other three take it through {4, 2} and
        // {4, 1} to {4, 7}. The click on the spin area then hides it, and column 4 is still kept
        // when Right shows it again.
        press(game.widget, QStringLiteral("Up Up Up Up S"));
        QTest::mouseClick(WindowPeek::labelspin(game.widget), Qt::LeftButton);
        QVERIFY(!WindowPeek::focusMark(game.widget)->isVisible());
        press(game.widget, QStringLiteral("Right"));
        QCOMPARE(WindowPeek::markPlace(game.widget), (MarkPlace{4, 7}));
    }

    // A light edge and a dark body, on a light cell and on a dark reel box,
    // at the board's own size and at twice it.
    void theMarkShowsOnEveryPicture_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("card cell") << "Down" << 1.0;
        QTest::newRow("card cell @2x") << "Down" << 2.0;
        QTest::newRow("reel box") << "Up" << 1.0;
        QTest::newRow("reel box @2x") << "Up" << 2.0;
        QTest::newRow("daubed cell @2x") << "Down Space" << 2.0;
    }
    // Draws the board into an image and reads single pixels across the left side of the mark.
    void theMarkShowsOnEveryPicture() {
        QFETCH(QString, keys);
        QFETCH(qreal, ratio);
        BoardOnScreen game(files_);
        showBoard(game);
        startGame(game);
        press(game.widget, keys);
        QImage image(game.widget.size() * ratio, QImage::Format_RGB32);
        // This must be set before rendering, so that the painter scales the board up to fill the
        // larger image. At ratio 2 it would otherwise cover only a quarter of it.
        image.setDevicePixelRatio(ratio);
        game.widget.render(&image);
        const QRect box = WindowPeek::focusMark(game.widget)->geometry();
        const auto at = [&](int inset) {
            // Halfway down the left edge, `inset` device pixels in.
            return QColor(image.pixel(qRound(box.left() * ratio) + inset,
                                      qRound((box.top() + box.height() / 2) * ratio)));
        };
        // One board pixel in device pixels. At ratio 2 the samples are yellow at 0 and 1, black at
        // 2 and 7, and neither at 16, which holds the ring to one yellow and at least three black
        // board pixels at both sizes.
        const int pixel = static_cast<int>(ratio);
        QCOMPARE(at(0), QColor(Qt::yellow));
        QCOMPARE(at(pixel - 1), QColor(Qt::yellow));
        QCOMPARE(at(pixel), QColor(Qt::black));
        QCOMPARE(at(4 * pixel - 1), QColor(Qt::black));
        // Inside the ring, the picture is untouched.
        QVERIFY(at(8 * pixel) != QColor(Qt::black) && at(8 * pixel) != QColor(Qt::yellow));
    }
};

// Supplies a main() with the QApplication that widgets need and runs the test slots. As the class
// with Q_OBJECT is defined in a source file, its moc output has to be included after it.
QTEST_MAIN(BoardKeysTest)
#include "board_keys_test.moc"
