/*
 * Drives the splash window with synthetic clicks and key presses, and checks which picture each
 * panel shows, when the window announces that the player goes on, and when it disappears. Each
 * test builds a fresh fixture holding a sound recorder, the splash and a spy on its signal, so no
 * state passes from one test to the next. Tests that send input first show the window and wait
 * until it is active, because keys go to the widget with the focus. Clicks start as window
 * coordinates and are routed to whichever widget lies there. The signal count is read first, then
 * the event loop runs once to see whether the splash has deleted itself.
 */
#include "hot_spot.h"
#include "ports.h"
#include "running_timers.h"
#include "sized_picture_box.h"
#include "splash_window.h"
#include "twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using quillbay::HotSpot;
using quillbay::SizedPictureBox;
using quillbay::SplashWindow;

namespace {

// Makes no sound: it keeps the numbers in the order they were played and counts the stops, so a
// test can compare both exactly.
struct RecordedSound : quillbay::SoundOutput {
    std::vector<int> played;
    int stops = 0;
    void play(int number) override { played.push_back(number); }
    void stop() override { ++stops; }
};

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows.
class SplashWindowTest : public QObject {
    Q_OBJECT

  private:
    // The splash deletes itself when it closes; the test keeps a guarded handle.
    struct Setup {
        // Declared before the splash because members are initialised in order, and the splash's
        // constructor is handed this recorder's address and already plays through it.
        RecordedSound sound;
        QPointer<SplashWindow> splash = new SplashWindow(nullptr, &sound);
        // Attached once the splash is built, so it counts only signals sent after construction.
        std::unique_ptr<QSignalSpy> continued =
            std::make_unique<QSignalSpy>(splash.data(), &SplashWindow::continued);
        // Runs before the members are destroyed, so the splash goes while its sound recorder still
        // exists. If the splash has already deleted itself, the guarded pointer is null and the
        // delete does nothing.
        ~Setup() { delete splash.data(); }

        // Returns false if the window does not become active within Qt's default wait; callers
        // wrap it in QVERIFY so that the test stops there.
        bool shownAndActive() {
            splash->show();
            splash->activateWindow();
            return QTest::qWaitForWindowActive(splash);
        }
        // Gives null when no picture box has that name; panel() dereferences the result unchecked,
        // so pass it only names that exist.
        SizedPictureBox* picture(const char* name) const {
            return splash->findChild<SizedPictureBox*>(QString::fromLatin1(name));
        }
        HotSpot* label(const char* name) const {
            return splash->findChild<HotSpot*>(QString::fromLatin1(name));
        }
        QString panel(const char* name) const { return picture(name)->picture(); }
        // One pass of the event loop lets a pending close or deferred deletion take effect, after
        // which the guarded pointer tells whether the splash still exists. Once this returns true,
        // splash must not be dereferenced.
        bool gone() {
            QTest::qWait(0);
            return splash.isNull();
        }
    };

    // Where a picture box's own point lands in the window.
    static QPoint inWindow(QWidget* child, QPoint point) {
        return child->mapTo(child->window(), point);
    }

    // A click as the platform delivers it: to the widget under the pointer.
    static void clickAt(QWidget* window, QPoint point) {
        QWidget* target = window->childAt(point);
        // childAt gives null where no child lies under the point, so a click on the bare
        // background goes to the window itself.
        if (target == nullptr) {
            target = window;
        }
        // mouseClick expects a position in the target's own coordinates, hence the mapping back
        // from the window's.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
    }

  private slots:
    // The splash is never shown here, so the sound and the pictures must already be in place when
    // the constructor returns.
    void loadPlaysTheOpeningSoundAndSetsThePictures() {
        Setup s;
        QCOMPARE(s.sound.played, std::vector<int>{102});
        QCOMPARE(s.sound.stops, 0);
        QCOMPARE(s.splash->objectName(), QStringLiteral("frmSplash"));
        QCOMPARE(s.splash->size(), quillbay::twips::size(7380, 4245));
        QVERIFY(s.splash->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(s.splash->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(s.splash->palette().color(QPalette::Window), QColor(0, 0, 128));

        // The positions in the table are measured from inside the border, while pos() counts from
        // the window's outer corner, so the border is added to each.
        const QPoint client(SplashWindow::BorderWidth, SplashWindow::BorderWidth);
        struct Row {
            const char* name;
            QPoint twips;
            QSize size;
            const char* picture;
        };
        // Positions are in twips and go through the conversion helper; the sizes are already
        // pixels and are compared as they stand.
        const Row rows[] = {{"Picture1", {2040, 600}, {209, 238}, "TITLE"},
                            {"Picture2", {240, 600}, {99, 204}, "ICONS1"},
                            {"Picture3", {5640, 600}, {99, 204}, "ICONS2"}};
        for (const Row& row : rows) {
            SizedPictureBox* box = s.picture(row.name);
            QVERIFY2(box != nullptr, row.name);
            QCOMPARE(box->pos(), client + quillbay::twips::point(row.twips.x(), row.twips.y()));
            QCOMPARE(box->size(), row.size);
            QCOMPARE(box->picture(), QString::fromLatin1(row.picture));
            // The whole picture lies inside the window's border.
            QVERIFY(s.splash->rect().adjusted(2, 2, -2, -2).contains(box->geometry()));
        }
    }

    // The splash waits for the player without a timer of its own.
    void nothingRunsWhileTheSplashWaits() {
        // The window is shown first, so that a timer started by showing or activating it would be
        // found too.
        Setup s;
        QVERIFY(s.shownAndActive());
        QCOMPARE(runningTimers(*s.splash), QStringList());
    }

    void centresOnTheScreen() {
        Setup s;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // QRect::center() rounds down for even sizes: a width of 492 starting at 0 gives 245, not
        // 245.5. One pixel of difference in total is therefore accepted, across both axes
        // together.
        QVERIFY((s.splash->frameGeometry().center() - screen.center()).manhattanLength() <= 1);
    }

    // The rectangles are in twips, relative to the panel that holds the label and not to the
    // window.
    void hotSpots_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("shows");
        QTest::newRow("Label1") << "Label1"
                                << "Picture2" << QRect(200, 680, 370, 430) << "ICONS1A";
        QTest::newRow("Label2") << "Label2"
                                << "Picture2" << QRect(920, 680, 370, 430) << "ICONS1B";
        QTest::newRow("Label3") << "Label3"
                                << "Picture2" << QRect(500, 1260, 490, 510) << "ICONS1C";
        QTest::newRow("Label4") << "Label4"
                                << "Picture3" << QRect(530, 740, 450, 310) << "ICONS2A";
        QTest::newRow("Label5") << "Label5"
                                << "Picture3" << QRect(200, 1290, 510, 430) << "ICONS2B";
        QTest::newRow("Label6") << "Label6"
                                << "Picture3" << QRect(920, 1290, 370, 450) << "ICONS2C";
    }

    void hotSpots() {
        QFETCH(QString, label);
        QFETCH(QString, panel);
        QFETCH(QRect, twips);
        QFETCH(QString, shows);
        Setup s;
        QVERIFY(s.shownAndActive());
        auto* spot = s.splash->findChild<HotSpot*>(label);
        QVERIFY(spot != nullptr);
        QCOMPARE(spot->parentWidget()->objectName(), panel);
        QCOMPARE(spot->geometry(),
                 quillbay::twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
        QVERIFY(spot->text().isEmpty());
        QVERIFY(spot->cursor().shape() != Qt::ArrowCursor);

        const QString other = panel == QLatin1String("Picture2") ? "Picture3" : "Picture2";
        // Taken before the click, so that a click changing the wrong panel as well would be
        // noticed.
        const QString otherBefore = s.picture(qPrintable(other))->picture();
        // The click goes through the window instead of straight to the label, so a widget covering
        // the hot spot would receive it and the test would fail.
        clickAt(s.splash, inWindow(spot, spot->rect().center()));
        QCOMPARE(s.panel(qPrintable(panel)), shows);
        QCOMPARE(s.picture(qPrintable(other))->picture(), otherBefore);
        QCOMPARE(s.panel("Picture1"), QStringLiteral("TITLE"));
        QCOMPARE(s.continued->count(), 0);
        QVERIFY(s.splash->isVisible());
        // The window keeps the focus, so the next key still reaches it.
        QCOMPARE(QApplication::focusWidget(), s.splash.data());
    }

    void theLastHotSpotClickedShowsInItsPanelOnly() {
        Setup s;
        QVERIFY(s.shownAndActive());
        // Both labels belong to Picture2. Label2 puts ICONS1B there and Label1 then replaces it
        // with ICONS1A, while Picture3 keeps its opening picture.
        for (const char* name : {"Label2", "Label1"}) {
            HotSpot* spot = s.label(name);
            clickAt(s.splash, inWindow(spot, spot->rect().center()));
        }
        QCOMPARE(s.panel("Picture2"), QStringLiteral("ICONS1A"));
        QCOMPARE(s.panel("Picture3"), QStringLiteral("ICONS2"));
    }

    void clicksOnAPanelOutsideItsHotSpotsDoNothing_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QPoint>("point");
        // The heading and the description area of each panel.
        QTest::newRow("left heading") << "Picture2" << QPoint(50, 10);
        QTest::newRow("left description") << "Picture2" << QPoint(50, 170);
        QTest::newRow("between left symbols") << "Picture2" << QPoint(50, 60);
        QTest::newRow("right heading") << "Picture3" << QPoint(50, 10);
        QTest::newRow("right description") << "Picture3" << QPoint(50, 170);
    }

    void clicksOnAPanelOutsideItsHotSpotsDoNothing() {
        QFETCH(QString, panel);
        QFETCH(QPoint, point);
        Setup s;
        QVERIFY(s.shownAndActive());
        SizedPictureBox* box = s.picture(qPrintable(panel));
        // Guards the row itself: if the layout moved a hot spot under this point, the test would
        // fail here and not blame the click.
        QCOMPARE(box->childAt(point), nullptr);
        const QString before = box->picture();
        clickAt(s.splash, inWindow(box, point));
        QCOMPARE(box->picture(), before);
        QCOMPARE(s.continued->count(), 0);
        // gone() must come before the visibility check: it lets a queued close happen, and only a
        // splash that survives it may be dereferenced.
        QVERIFY(!s.gone());
        QVERIFY(s.splash->isVisible());
    }

    void clicksOnTheTitleOrTheBackgroundContinue_data() {
        QTest::addColumn<QPoint>("point");
        // This splash serves only to work out where the title lies; it is deleted on return, and
        // the rows keep plain window points that fit the next splash as well.
        Setup s;
        QWidget* title = s.picture("Picture1");
        QTest::newRow("title") << inWindow(title, title->rect().center());
        QTest::newRow("title corner") << inWindow(title, {1, 1});
        QTest::newRow("background above the title") << QPoint(240, 15);
        QTest::newRow("background between the panels") << QPoint(125, 150);
        QTest::newRow("background below a panel") << QPoint(40, 270);
    }

    void clicksOnTheTitleOrTheBackgroundContinue() {
        QFETCH(QPoint, point);
        Setup s;
        QVERIFY(s.shownAndActive());
        clickAt(s.splash, point);
        QCOMPARE(s.continued->count(), 1);
        QVERIFY(s.gone());
    }

    // The rows expect a key that carries text to continue and one without text to be ignored, with
    // Delete as the exception.
    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("continues");
        // Each key with the text the X11 platform gives it.
        QTest::newRow("letter") << int(Qt::Key_Q) << "q" << 0 << true;
        QTest::newRow("capital") << int(Qt::Key_Q) << "Q" << int(Qt::ShiftModifier) << true;
        QTest::newRow("digit") << int(Qt::Key_7) << "7" << 0 << true;
        QTest::newRow("space") << int(Qt::Key_Space) << " " << 0 << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << "\r" << 0 << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << "\r" << int(Qt::KeypadModifier) << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << "\x1b" << 0 << true;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b" << 0 << true;
        // Qt tries Tab as a move of the focus before the key handler sees it, so this row also
        // checks that the key is not swallowed on the way.
        QTest::newRow("Tab") << int(Qt::Key_Tab) << "\t" << 0 << true;
        QTest::newRow("Left") << int(Qt::Key_Left) << "" << 0 << false;
        QTest::newRow("Right") << int(Qt::Key_Right) << "" << 0 << false;
        QTest::newRow("Up") << int(Qt::Key_Up) << "" << 0 << false;
        QTest::newRow("Down") << int(Qt::Key_Down) << "" << 0 << false;
        QTest::newRow("F1") << int(Qt::Key_F1) << "" << 0 << false;
        QTest::newRow("F12") << int(Qt::Key_F12) << "" << 0 << false;
        QTest::newRow("Shift") << int(Qt::Key_Shift) << "" << int(Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl") << int(Qt::Key_Control) << "" << int(Qt::ControlModifier) << false;
        QTest::newRow("Alt") << int(Qt::Key_Alt) << "" << int(Qt::AltModifier) << false;
        // Delete carries text but must not continue, so testing for non-empty text alone would not
        // satisfy this row.
        QTest::newRow("Delete") << int(Qt::Key_Delete) << "\x7f" << 0 << false;
    }

    void keys() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(bool, continues);
        Setup s;
        QVERIFY(s.shownAndActive());
        // A click on a legend first: the key must still reach the window.
        HotSpot* spot = s.label("Label5");
        clickAt(s.splash, inWindow(spot, spot->rect().center()));

        // Sends the key where the platform would, to the focused widget, which must still be the
        // window after the click on a legend.
        QWidget* receiver = QApplication::focusWidget();
        QCOMPARE(receiver, s.splash.data());
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(receiver, &press);
        QCOMPARE(s.continued->count(), continues ? 1 : 0);
        QCOMPARE(s.gone(), continues);
    }

    // The arrows step through the six legends, each shown as its click shows
    // it, so a screen reader reads its name and rule; a key that types still
    // continues from there.
    void theArrowsStepThroughTheLegends() {
        Setup s;
        QVERIFY(s.shownAndActive());
        // Looks up the focused widget at each press, because the arrows move the focus from one
        // legend to the next.
        const auto press = [](int key, const QString& text = {}) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
            QApplication::sendEvent(QApplication::focusWidget(), &event);
        };
        // With no legend focused yet, Right starts at the first one.
        press(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), s.label("Label1"));
        QCOMPARE(s.panel("Picture2"), QStringLiteral("ICONS1A"));
        QCOMPARE(s.label("Label1")->accessibleName(), QStringLiteral("Skull"));
        // Left from the first legend wraps round to the sixth, and Down then wraps forward to the
        // first again.
        press(Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), s.label("Label6"));
        QCOMPARE(s.panel("Picture3"), QStringLiteral("ICONS2C"));
        press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), s.label("Label1"));
        QCOMPARE(s.picture("Picture2")->accessibleName(),
                 QStringLiteral("Skull, Money and Free symbols"));
        QCOMPARE(s.continued->count(), 0);
        // Space on a legend is not its click: it sets sail.
        press(Qt::Key_Space, QStringLiteral(" "));
        QCOMPARE(s.continued->count(), 1);
        QVERIFY(s.gone());
    }

    void losingTheFocusKeepsItOpen() {
        Setup s;
        QVERIFY(s.shownAndActive());
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        QVERIFY(!s.gone());
        QVERIFY(s.splash->isVisible());
        QCOMPARE(s.continued->count(), 0);
    }

    void whoeverTakesOverMayCloseItFirst() {
        Setup s;
        QVERIFY(s.shownAndActive());
        // The connection is direct, so close() runs while the splash is still emitting its signal.
        // The splash must get through the rest of its own handling after that, with the signal
        // counted once.
        connect(s.splash, &SplashWindow::continued, s.splash, &QWidget::close);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(s.splash, &press);
        QCOMPARE(s.continued->count(), 1);
        QVERIFY(s.gone());
    }
};

// Creates the QApplication that widgets need before running the slots. The .moc include below it
// is required because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(SplashWindowTest)
#include "splash_window_test.moc"
