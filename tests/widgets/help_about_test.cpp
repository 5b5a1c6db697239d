/*
 * Drives the help and About windows with clicks, keys and focus changes, and checks their pages,
 * places and closing. Opened owns one window together with the main window position it reads, and
 * watches it through a guarded handle that turns null once the window has deleted itself. Tests
 * that send keys or clicks activate the window first, since placing, the return to page one and
 * the keyboard focus all follow from activation. Help's expected contents come from the Pages
 * table through verifyPage.
 */
#include "about_window.h"
#include "focus_ring.h"
#include "help_window.h"
#include "hot_spot.h"
#include "picture_window.h"
#include "sized_picture_box.h"
#include "spoken_notice.h"
#include "twips.h"
#include "window_peek.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <span>

using quillbay::AboutWindow;
using quillbay::HelpWindow;
using quillbay::SizedPictureBox;
using quillbay::testing::WindowPeek;

namespace {

// The main window's frame position as the windows read it, at the moment they read it.
struct MainWindowPosition {
    QPoint Position{100, 80};
    // The function returned holds this object's address and reads Position at each call. A test
    // can therefore change Position between two placements, but the object must stay where it is
    // for as long as the window may ask.
    std::function<QPoint()> reader() {
        return [this] { return Position; };
    }
};

// A window that deletes itself when closed, watched by a guarded handle.
template <typename Window> struct Opened {
    Opened() = default;
    // About, asking `outside` about a focus gone outside the program.
    explicit Opened(quillbay::OutsideWindowOfTheGame outside)
        : window(new Window(main.reader(), std::move(outside))) {}

    // Declared ahead of the window, because members are initialised in order of declaration and
    // the window's initialiser calls main.reader().
    MainWindowPosition main;
    // The constructor that takes `outside` replaces this initialiser, so just one window is made
    // either way.
    QPointer<Window> window = new Window(main.reader());
    QWidget elsewhere; // another window of the program, to take the focus

    // Runs before the members go, so the window is deleted while the position it reads still
    // exists. If it has already closed itself, the handle is null and the delete does nothing.
    ~Opened() { delete window.data(); }

    // Gives false when the window does not become active in time, so callers wrap it in QVERIFY.
    bool activate(QWidget* widget) {
        widget->show();
        widget->activateWindow();
        return QTest::qWaitForWindowActive(widget);
    }
    bool activate() { return activate(window); }
    bool gone() {
        // A window that deletes itself on closing does so through a deferred deletion. The wait
        // runs the event queue once, deferred deletions included, before the handle is read.
        QTest::qWait(0);
        return window.isNull();
    }
    SizedPictureBox* picture(const char* name) const {
        // The word template is needed because the type of window depends on the parameter Window.
        return window->template findChild<SizedPictureBox*>(QString::fromLatin1(name));
    }
    quillbay::HotSpot* label() const {
        return window->template findChild<quillbay::HotSpot*>(QStringLiteral("Label1"));
    }
};

// A click as the platform delivers it: to the widget under the pointer.
void clickAt(QWidget* window, QPoint point) {
    // childAt gives null where no child lies under the point, and then the window itself takes the
    // click.
    QWidget* target = window->childAt(point);
    if (target == nullptr) {
        target = window;
    }
    // mouseClick looks for no widget under the point, so the point has to be in the target's own
    // coordinates: with a child at (5, 5), the window's (8, 9) becomes (3, 4).
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
}

// Sends the click straight to the widget, whatever may lie over it; clickAt is the one that looks
// for the widget under a point.
void clickOn(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// What help should show on one page: its number counted from 1, the background, and the pictures
// on the two buttons.
struct Page {
    int HelpPage;
    const char* background;
    const char* back;
    const char* next;
};

// Page n stands at index n - 1. The first page has its own picture for the back button and the
// last one its own for the next button; the four between share BACK and NEXT.
constexpr Page Pages[] = {
    {1, "HELP1", "BACK1", "NEXT"}, {2, "HELP2", "BACK", "NEXT"}, {3, "HELP3", "BACK", "NEXT"},
    {4, "HELP4", "BACK", "NEXT"},  {5, "HELP5", "BACK", "NEXT"}, {6, "HELP6", "BACK", "NEXT1"},
};

} // namespace

class HelpAboutTest : public QObject {
    Q_OBJECT

  private:
    // A failed QCOMPARE leaves only this helper. The failure is recorded, but the calling test
    // goes on to its next step.
    static void verifyPage(const Opened<HelpWindow>& help, const Page& page) {
        QCOMPARE(WindowPeek::helpPage(*help.window), page.HelpPage);
        QCOMPARE(help.window->background(), QString::fromLatin1(page.background));
        QCOMPARE(help.picture("picture1")->picture(), QString::fromLatin1(page.back));
        QCOMPARE(help.picture("picture2")->picture(), QString::fromLatin1(page.next));
    }

  private slots:
    void helpHasItsDesignedShape() {
        Opened<HelpWindow> help;
        QCOMPARE(help.window->objectName(), QStringLiteral("Form4"));
        QCOMPARE(help.window->size(), quillbay::twips::size(4965, 5205));
        QVERIFY(help.window->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(help.window->windowFlags().testFlag(Qt::Tool));
        // The corner is given in twips but the size in pixels.
        QCOMPARE(help.picture("picture1")->geometry(),
                 QRect(quillbay::twips::point(90, 4840), QSize(157, 19)));
        QCOMPARE(help.picture("picture2")->geometry(),
                 QRect(quillbay::twips::point(2520, 4840), QSize(157, 19)));
        QCOMPARE(help.label()->geometry(), quillbay::twips::rect(4580, 90, 300, 270));
        QVERIFY(help.label()->text().isEmpty());
    }

    void helpPagesWalkBothWaysAndStopAtTheEnds() {
        Opened<HelpWindow> help;
        QVERIFY(help.activate());
        verifyPage(help, Pages[0]);
        // Going back from page 1 must change nothing, neither wrapping round to page 6 nor closing
        // the window.
        clickOn(help.picture("picture1"));
        verifyPage(help, Pages[0]);
        // Skips page 1, which is already showing, so the five clicks are checked against pages 2
        // to 6.
        for (const Page& page : std::span(Pages).subspan(1)) {
            clickOn(help.picture("picture2"));
            verifyPage(help, page);
        }
        clickOn(help.picture("picture2"));
        verifyPage(help, Pages[5]);
        // Index 4 is page 5, the first one reached going back from page 6.
        for (int i = 4; i >= 0; --i) {
            clickOn(help.picture("picture1"));
            verifyPage(help, Pages[i]);
        }
        clickOn(help.picture("picture1"));
        verifyPage(help, Pages[0]);
        QVERIFY(help.window->isVisible());
    }

    void helpPlacesItselfForTheMenuThenOnEveryActivation() {
        Opened<HelpWindow> help;
        help.window->placeForOpening();
        QCOMPARE(help.window->pos(), help.main.Position + quillbay::twips::point(2280, 770));
        // Moved between the two placements, so the second check passes only if the position is
        // read anew. The offsets differ as well: one for opening from the menu, one for
        // activation.
        help.main.Position = {300, 200};
        QVERIFY(help.activate());
        QCOMPARE(help.window->pos(), QPoint(300, 200) + quillbay::twips::point(2295, 900));
    }

    void everyActivationOfHelpStartsAgainAtPageOne() {
        Opened<HelpWindow> help;
        QVERIFY(help.activate());
        // Three pages on from page 1 is page 4, which is Pages[3].
        for (int i = 0; i < 3; ++i) {
            clickOn(help.picture("picture2"));
        }
        verifyPage(help, Pages[3]);
        // Put out of place on purpose, so that the last check can hold only if activation places
        // the window again.
        help.window->move(10, 10);

        // Losing the focus keeps it open, on the same page.
        QVERIFY(help.activate(&help.elsewhere));
        QVERIFY(!help.gone());
        verifyPage(help, Pages[3]);

        QVERIFY(help.activate());
        verifyPage(help, Pages[0]);
        QCOMPARE(help.window->pos(), help.main.Position + quillbay::twips::point(2295, 900));
    }

    void helpKeepsTheFocusOnItsButtons() {
        Opened<HelpWindow> help;
        QVERIFY(help.activate());
        QWidget* focus = QApplication::focusWidget();
        // Either button may have the focus at the start; what matters is that a key typed now
        // reaches one of them.
        QVERIFY(focus == help.picture("picture1") || focus == help.picture("picture2"));
        clickOn(help.picture("picture2"));
        QCOMPARE(QApplication::focusWidget(), help.picture("picture2"));
    }

    // Keys typed where the focus is, on a picture button: the arrows and Page
    // Up and Down turn the pages within the buttons' bounds.
    void helpPagesTurnByKeys_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("page");
        const int left = Qt::Key_Left, right = Qt::Key_Right;
        const int up = Qt::Key_PageUp, down = Qt::Key_PageDown;
        QTest::newRow("right") << QList<int>{right} << 2;
        QTest::newRow("page down") << QList<int>{down} << 2;
        QTest::newRow("left on page 1") << QList<int>{left} << 1;
        QTest::newRow("page up on page 1") << QList<int>{up} << 1;
        QTest::newRow("back again") << QList<int>{right, right, left} << 2;
        // Three steps down from page 1 reach page 4, and one up returns to page 3.
        QTest::newRow("page up") << QList<int>{down, down, down, up} << 3;
        // Five steps reach page 6; the sixth Right and the Page Down after it must leave the page
        // there.
        QTest::newRow("to page 6 and no further")
            << QList<int>{right, right, right, right, right, right, down} << 6;
    }
    void helpPagesTurnByKeys() {
        QFETCH(QList<int>, keys);
        QFETCH(int, page);
        Opened<HelpWindow> help;
        QVERIFY(help.activate());
        for (int key : keys) {
            // The focus is looked up again for each key, as a user's typing would follow it.
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        }
        verifyPage(help, Pages[page - 1]);
    }

    // Back and Next answer the keys a push button does, where Tab leaves
    // the focus.
    void helpButtonsPressByKeys_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void helpButtonsPressByKeys() {
        QFETCH(int, key);
        Opened<HelpWindow> help;
        QVERIFY(help.activate());
        // Tabs until the named button has the focus, three times at most, so a button that Tab
        // cannot reach fails the test instead of looping for ever.
        const auto tabTo = [&](const char* name) {
            for (int tab = 0; tab < 3 && QApplication::focusWidget() != help.picture(name); ++tab) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            return QApplication::focusWidget() == help.picture(name);
        };
        QVERIFY(tabTo("picture2"));
        // Two presses with no Tab between them go from page 1 to page 3, which also shows that the
        // button keeps the focus when the page turns.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        verifyPage(help, Pages[2]);
        QVERIFY(tabTo("picture1"));
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        verifyPage(help, Pages[1]);
    }

    // A screen reader reads the page's number and words as the window's
    // description, and is told the next page's once the page turns.
    void helpDescribesThePageShown() {
        Opened<HelpWindow> help;
        QVERIFY(help.activate());
        auto* notice = help.window->findChild<quillbay::SpokenNotice*>();
        QVERIFY(notice != nullptr);
        // Connected before the page turns, because a spy records only what is emitted after it is
        // made.
        QSignalSpy spoken(notice, &quillbay::SpokenNotice::spoken);
        QCOMPARE(help.window->windowTitle(), QStringLiteral("Quillbay Help"));
        QVERIFY(help.window->accessibleDescription().startsWith(
            QStringLiteral("Page 1 of 6\nWelcome to Quillbay\nWhat you need\n")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        const QString page4 = help.window->accessibleDescription();
        QVERIFY2(page4.startsWith(QStringLiteral("Page 4 of 6\nBonus Sheets and Spins\n")),
                 qPrintable(page4));
        // The announcement may come later than the keys, so it is waited for. The last one is
        // compared, since three pages were turned and the words must be those of page 4.
        QTRY_VERIFY(!spoken.isEmpty());
        QVERIFY2(spoken.constLast().at(0).toString().contains(page4), qPrintable(page4));
        QVERIFY2(page4.contains(QStringLiteral("\nA number marked off, 200, 250\n")),
                 qPrintable(page4));
    }

    void escapeClosesHelp() {
        Opened<HelpWindow> help;
        QVERIFY(help.activate());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(help.gone());
    }

    // Help stays open behind another window; a key typed into the window in
    // front is that window's alone, even where both answer it.
    void aKeyActsOnlyInTheWindowInFront() {
        Opened<HelpWindow> help;
        QVERIFY(help.activate());
        // Opened second and activated, so About is in front while help stays visible behind it.
        Opened<AboutWindow> about;
        QVERIFY(about.activate());
        QVERIFY(help.window->isVisible());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown); // About has no use for it
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);   // both close on it
        QVERIFY(about.gone());
        QVERIFY(!help.gone());
        QVERIFY(help.window->isVisible());
        // Still page 1, so the Page Down typed into About did not reach help.
        QCOMPARE(WindowPeek::helpPage(*help.window), 1);

        QVERIFY(help.activate());
        // Activation has put help back on page 1, so one key leads to page 2.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QCOMPARE(WindowPeek::helpPage(*help.window), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(help.gone());
    }

    void aboutClosesByKeys_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void aboutClosesByKeys() {
        QFETCH(int, key);
        Opened<AboutWindow> about;
        QVERIFY(about.activate());
        // Sent to the window itself, not to a focused child, so the window has to handle the key.
        QTest::keyClick(about.window, static_cast<Qt::Key>(key));
        QVERIFY(about.gone());
    }

    void theCloseBoxClosesHelp() {
        Opened<HelpWindow> help;
        QVERIFY(help.activate());
        // Clicking through the window shows that the label really lies at that place and that
        // nothing covers it.
        clickAt(help.window, help.label()->geometry().center());
        QVERIFY(help.gone());
    }

    void aboutHasItsDesignedShape() {
        Opened<AboutWindow> about;
        QCOMPARE(about.window->objectName(), QStringLiteral("Form5"));
        QCOMPARE(about.window->size(), quillbay::twips::size(4950, 5190));
        QVERIFY(about.window->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(about.window->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(about.window->background(), QStringLiteral("ABOUT"));
        QCOMPARE(about.label()->geometry(), quillbay::twips::rect(3390, 4550, 1260, 345));
        QVERIFY(about.label()->text().isEmpty());
        // The label is the only child widget at any depth, so whatever else looks like a control
        // belongs to the background picture.
        QCOMPARE(about.window->findChildren<QWidget*>().size(), 1);
    }

    void aboutPlacesItselfForTheMenuThenOnEveryActivation() {
        Opened<AboutWindow> about;
        about.window->placeForOpening();
        QCOMPARE(about.window->pos(), about.main.Position + quillbay::twips::point(2295, 780));
        about.main.Position = {300, 200};
        QVERIFY(about.activate());
        QCOMPARE(about.window->pos(), QPoint(300, 200) + quillbay::twips::point(2295, 900));
        QCOMPARE(about.window->background(), QStringLiteral("ABOUT"));
    }

    // Its button says what it does, and Tab rings it; the mouse never sees a ring.
    void aboutsButtonIsRingedOnlyWhenTabReachesIt() {
        Opened<AboutWindow> about;
        QVERIFY(about.activate());
        QCOMPARE(about.label()->accessibleName(), QStringLiteral("Close About"));
        // Reads the pixel at the label's top left corner, where the ring's edge is drawn. The grab
        // is in device pixels, so the point is scaled: at a ratio of 2, (10, 20) is read at (20,
        // 40).
        const auto corner = [&about] {
            const QImage shot = about.window->grab().toImage();
            const QPoint at = about.label()->geometry().topLeft() * shot.devicePixelRatio();
            return QColor(shot.pixel(at));
        };
        const QColor bare = corner();
        // If the picture already had the ring's colour at this point, the comparisons below would
        // prove nothing.
        QVERIFY(bare != quillbay::focus_ring::EdgeColour);
        // The only control holds the focus from the start; Tab comes round to it.
        QTRY_VERIFY(about.label()->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(corner(), quillbay::focus_ring::EdgeColour);
        // Focus given without the keyboard shows nothing.
        about.label()->clearFocus();
        // The focus had to be cleared first, because setting it on the widget that already has it
        // does nothing and the new reason would not arrive.
        about.label()->setFocus(Qt::MouseFocusReason);
        QCOMPARE(corner(), bare);
    }

    // One focus-loss rule: About closes when another window of the game takes
    // the focus, the browser's (a program of its own) counted as the game's,
    // and stays when another program's window does; help stays in every case.
    void theFocusLossRule_data() {
        QTest::addColumn<bool>("about");
        QTest::addColumn<QString>("takesTheFocus");
        QTest::addColumn<bool>("closes");
        for (const bool about : {true, false}) {
            const char* window = about ? "About" : "help";
            // The last column is what to expect: only About closes, and only for the game's own
            // windows or the browser.
            QTest::addRow("%s, a window of the game", window) << about << "game" << about;
            QTest::addRow("%s, the browser", window) << about << "browser" << about;
            QTest::addRow("%s, another program", window) << about << "another program" << false;
        }
    }
    void theFocusLossRule() {
        QFETCH(bool, about);
        QFETCH(QString, takesTheFocus);
        QFETCH(bool, closes);
        const bool browser = takesTheFocus == QLatin1String("browser");
        int asked = 0;
        // Stands in for the question whether the outside window is the game's: it answers yes only
        // in the browser rows and counts how often it is asked. The count is declared earlier, so
        // it outlives the window that holds this function.
        Opened<AboutWindow> aboutWindow([browser, &asked] {
            ++asked;
            return browser;
        });
        // Both windows are made in every row, but only the one under test is shown.
        Opened<HelpWindow> helpWindow;
        // The two handles have different types, so one is cast to the shared base to give the
        // conditional a single type.
        QPointer<quillbay::PictureWindow> window =
            about ? static_cast<quillbay::PictureWindow*>(aboutWindow.window) : helpWindow.window;
        QVERIFY(about ? aboutWindow.activate() : helpWindow.activate());
        if (takesTheFocus == QLatin1String("game")) {
            QVERIFY(aboutWindow.activate(&aboutWindow.elsewhere));
        } else {
            QApplication::setActiveWindow(nullptr); // the focus leaves the program
        }
        if (closes) {
            // Closing may come only after About has asked about the outside window, so it is
            // waited for.
            QTRY_VERIFY(window.isNull());
        } else {
            // Once About has asked as often as it asks, nothing is left to
            // close it; help never asks.
            if (about) {
                QTRY_COMPARE(asked, quillbay::PictureWindow::OutsideFocusTries);
            }
            // One more round of events, so that a closing already queued would show before the
            // check.
            QCoreApplication::processEvents();
            QVERIFY(!window.isNull() && window->isVisible());
        }
    }

    void aboutsExitButtonClosesIt() {
        Opened<AboutWindow> about;
        QVERIFY(about.activate());
        clickAt(about.window, about.label()->geometry().center());
        QVERIFY(about.gone());
    }

    void aboutsOtherDrawnButtonDoesNothing() {
        Opened<AboutWindow> about;
        QVERIFY(about.activate());
        // The button drawn just above "Exit", and the picture around it.
        for (const QPoint point : {QPoint(268, 283), QPoint(232, 276), QPoint(60, 60)}) {
            clickAt(about.window, point);
            QVERIFY(!about.gone());
            QVERIFY(about.window->isVisible());
            QCOMPARE(about.window->background(), QStringLiteral("ABOUT"));
        }
    }
};

QTEST_MAIN(HelpAboutTest)
#include "help_about_test.moc"
