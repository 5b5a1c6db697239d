/*
 * Drives the high score window with simulated keys, clicks and focus changes, then checks the rows
 * it shows, the bytes left in Data, the game's Ship state and what a screen reader is told. Each
 * test builds its own Setup, puts the files, Ship and ptotal in place, and then activates the
 * window, which takes them up at that moment. With Ship at EntersTable the total goes into the
 * table and Continue saves it; under Ended and Playing the table is just shown. Data holds thirty
 * lines: date, name and score for each of ten places.
 */
#include "fake_main_window.h"
#include "file_fixture.h"
#include "file_lock.h"
#include "file_size_limit.h"
#include "high_score_window.h"
#include "hot_spot.h"
#include "odd_places.h"
#include "save_failure_watch.h"
#include "score_store.h"
#include "spoken_notice.h"
#include "twips.h"
#include "window_peek.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using quillbay::HighScoreWindow;
using quillbay::HotSpot;
using quillbay::ScoreStore;
using quillbay::ShipState;
using quillbay::testing::WindowPeek;

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table instead,
// and the slot of the same name runs once for each of its rows. Helpers belong in the plain
// private part, or they could be taken for tests.
class HighScoreWindowTest : public QObject {
    Q_OBJECT

  private:
    // The order of the members matters: store needs the folder's path, and window is built from
    // store and mainWindow, so both must come before it. The callback holds `this` and reads the
    // flag at each call, so a test may set browserHasTheFocus after the window is built, but a
    // Setup must stay where it was made.
    struct Setup {
        FileFixture files;
        ScoreStore store{files.folder.path()};
        FakeMainWindow mainWindow;
        bool browserHasTheFocus = false; // what a focus gone outside the program is
        HighScoreWindow window{store, mainWindow, [this] { return browserHasTheFocus; }};
        QWidget elsewhere; // another window of the program, to take the focus
    };

    // A game end of 450 by Pat, over the four entries: the entry goes to place 2.
    static bool openPatsEntryOf450(Setup& s) {
        // Files and game state go in before the activation, since the window reads them then. 450
        // falls between 500 and the first 400, hence place 2.
        s.files.write("Data", fourEntries());
        s.files.write("List", repeatedLine("Pat", 8));
        s.mainWindow.Ship = ShipState::EntersTable;
        s.mainWindow.ptotal = 450;
        return activate(s.window);
    }

    // Showing alone is not enough: the window fills its table on activation, so this waits until
    // the window system reports it active. It returns false when that does not happen in time, and
    // callers wrap it in QVERIFY to stop there.
    static bool activate(QWidget& widget) {
        widget.show();
        widget.activateWindow();
        return QTest::qWaitForWindowActive(&widget);
    }

    // 500, 400, 400, 300 and six empty entries.
    static QByteArray fourEntries() {
        // Twelve lines of entries and eighteen of "0" make the thirty of a whole file. The two
        // equal scores let a test see on which side of a tie a new total lands.
        return crlfLines({"1/1/25", "Ann", "500", "1/2/25", "Bea", "400", "1/3/25", "Cy", "400",
                          "1/4/25", "Dee", "300"}) +
               repeatedLine("0", 18);
    }

    // The entry's date is expected in the short form of the system's locale, so the text differs
    // from machine to machine and cannot be written out in the tests.
    static QString today() {
        return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    }

  private slots:
    void hasItsDesignedShapeAndHotSpot() {
        Setup s;
        QCOMPARE(s.window.objectName(), QStringLiteral("Form2"));
        QCOMPARE(s.window.size(), quillbay::twips::size(4965, 5205));
        QVERIFY(s.window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(s.window.windowFlags().testFlag(Qt::Tool));
        auto* label = s.window.findChild<HotSpot*>(QStringLiteral("Label1"));
        QVERIFY(label != nullptr);
        QCOMPARE(label->geometry(), quillbay::twips::rect(3700, 4635, 750, 195));
        QVERIFY(label->text().isEmpty());
    }

    // The window is placed twice: placeForOpening puts it 770 twips below the main window's
    // position, and activation moves it to 890, which is 120 lower, while the 2280 across stays.
    // The hot spot's cursor is checked after the activation too.
    void placesItselfForTheMenuAndAgainOnActivation() {
        Setup s;
        s.store.ensureFiles();
        s.window.placeForOpening();
        QCOMPARE(s.window.pos(), s.mainWindow.Position + quillbay::twips::point(2280, 770));
        QVERIFY(activate(s.window));
        QCOMPARE(s.window.pos(), s.mainWindow.Position + quillbay::twips::point(2280, 890));
        auto* label = s.window.findChild<HotSpot*>(QStringLiteral("Label1"));
        QVERIFY(label->cursor().shape() != Qt::ArrowCursor);
    }

    void showModeOfAnEmptyTablePrintsNothing() {
        Setup s;
        s.store.ensureFiles();
        QVERIFY(activate(s.window));
        QVERIFY(WindowPeek::rowsShown(s.window).empty());
    }

    // The fourth date is "0", which marks an empty place, so the list ends after three rows
    // although Dee's 300 and six filled places follow. Place 3 stands at 900 + 2 * 360 = 1620. A
    // score of 500 is printed with a space where -5 has its minus, and a negative score does not
    // end the list.
    void showModeStopsAtTheFirstEmptyDate() {
        Setup s;
        s.files.write("Data", crlfLines({"1/1/25", "Ann", "500", "1/2/25", "Bea", "400", "1/3/25",
                                         "Cy", "-5", "0", "Dee", "300"}) +
                                  repeatedLine("7/7/77", 18));
        QVERIFY(activate(s.window));
        const auto& rows = WindowPeek::rowsShown(s.window);
        QCOMPARE(rows.size(), std::size_t{3});
        QCOMPARE(rows[0], (quillbay::PrintedRow{1, 900, "1/1/25", "Ann", " 500"}));
        QCOMPARE(rows[2], (quillbay::PrintedRow{3, 1620, "1/3/25", "Cy", "-5"}));
    }

    // A newcomer goes below its equals: 400 beats Dee's 300 and the six empty places, 7 in all, so
    // it takes place 10 - 7 + 1 = 4, which is rows[3], and Dee moves to place 5. The name comes
    // from the first line of List, read as UTF-8.
    void insertModeEntersTheTotalBelowEqualScores() {
        Setup s;
        s.files.write("Data", fourEntries());
        s.files.write("List", crlfLines({"Zo\xC3\xAB", "0", "0", "0", "0", "0", "0", "0"}));
        s.mainWindow.Ship = ShipState::EntersTable;
        s.mainWindow.ptotal = 400;
        QVERIFY(activate(s.window));
        QCOMPARE(WindowPeek::beatenCount(s.window), 7);
        const auto& rows = WindowPeek::rowsShown(s.window);
        QCOMPARE(rows.size(), std::size_t{5});
        QCOMPARE(rows[3].name, QString::fromUtf8("Zo\xC3\xAB"));
        QCOMPARE(rows[3].score, QStringLiteral(" 400"));
        QCOMPARE(rows[3].date, today());
        QCOMPARE(rows[4].name, QStringLiteral("Dee"));
    }

    // Closing must drop the entry from the window's rows as well as leave Data alone. 450 beats
    // three entries and six empty places, so the count is 9 at both openings. Had the first 450
    // stayed, the second would go below it, beat 8, and make a sixth row.
    void losingTheFocusDiscardsTheEntryAndItIsNeverEnteredTwice() {
        Setup s;
        s.files.write("Data", fourEntries());
        s.files.write("List", repeatedLine("0", 8));
        s.mainWindow.Ship = ShipState::EntersTable;
        s.mainWindow.ptotal = 450;
        QVERIFY(activate(s.window));
        QCOMPARE(WindowPeek::beatenCount(s.window), 9);

        QVERIFY(activate(s.elsewhere));
        // Retried rather than checked once, as the window may close only after the event loop has
        // handled the change of focus.
        QTRY_VERIFY(!s.window.isVisible());
        QCOMPARE(s.files.read("Data"), fourEntries());
        QCOMPARE(s.mainWindow.Ship, ShipState::EntersTable);
        QVERIFY(WindowPeek::rowsShown(s.window).empty());

        QVERIFY(activate(s.window));
        QCOMPARE(WindowPeek::beatenCount(s.window), 9);
        const auto& rows = WindowPeek::rowsShown(s.window);
        QCOMPARE(rows.size(), std::size_t{5});
        QCOMPARE(std::count_if(rows.begin(), rows.end(),
                               [](const auto& row) { return row.score == " 450"; }),
                 1);
    }

    void continueInInsertModeSavesTheTableAndSetsShipTo4() {
        Setup s;
        s.files.write("Data", fourEntries());
        s.files.write("List", repeatedLine("Pat", 8));
        s.mainWindow.Ship = ShipState::EntersTable;
        s.mainWindow.ptotal = 9999;
        QVERIFY(activate(s.window));
        QTest::mouseClick(s.window.findChild<HotSpot*>(QStringLiteral("Label1")), Qt::LeftButton);
        QCOMPARE(s.mainWindow.Ship, ShipState::TableSaved);
        QVERIFY(!s.window.isVisible());
        // 9999 takes place 1 and the four old entries each move down one. Five entries fill
        // fifteen lines, so fifteen of "0" remain and the file keeps its thirty: the empty tenth
        // place is what fell off.
        const QByteArray expected =
            crlfLines({today().toUtf8().constData(), "Pat", "9999", "1/1/25", "Ann", "500",
                       "1/2/25", "Bea", "400", "1/3/25", "Cy", "400", "1/4/25", "Dee", "300"}) +
            repeatedLine("0", 15);
        QCOMPARE(s.files.read("Data"), expected);
    }

    // The keys of the window: Return, Enter or Space is "Continue", Escape
    // closes as a click elsewhere does.
    void keysOfTheEntry_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }
    void keysOfTheEntry() {
        QFETCH(int, key);
        QFETCH(bool, saved);
        Setup s;
        QVERIFY(openPatsEntryOf450(s));
        QTest::keyClick(&s.window, static_cast<Qt::Key>(key));
        QVERIFY(!s.window.isVisible());
        QCOMPARE(s.mainWindow.Ship, saved ? ShipState::TableSaved : ShipState::EntersTable);
        // Holds both ways: a saving key must change Data, and Escape must leave it byte for byte
        // as it was.
        QCOMPARE(s.files.read("Data") != fourEntries(), saved);
        if (saved) {
            QVERIFY(s.files.read("Data").contains("Pat\r\n450\r\n"));
        }
    }

    // Another program taking the focus is not the player leaving the entry: it
    // waits until the player comes back, and then saves as ever.
    void focusGoneToAnotherProgramKeepsTheEntry() {
        Setup s;
        QVERIFY(openPatsEntryOf450(s));
        // Stands for the focus leaving the program altogether. The flag is false here, so the
        // window has no sign that the browser took it. The wait that follows lets events already
        // queued run, so that a close among them would show in the next check.
        QApplication::setActiveWindow(nullptr);
        QTest::qWait(0);
        QVERIFY(s.window.isVisible());
        QCOMPARE(s.files.read("Data"), fourEntries());

        QVERIFY(activate(s.window));
        // Still 9 after the second activation: the waiting entry was not put in again, which would
        // have gone below the first 450 and beaten 8.
        QCOMPARE(WindowPeek::beatenCount(s.window), 9);
        QTest::keyClick(&s.window, Qt::Key_Return);
        QCOMPARE(s.mainWindow.Ship, ShipState::TableSaved);
        QVERIFY(s.files.read("Data").contains("Pat\r\n450\r\n"));
    }

    // The browser is a window of the game: the focus going to it is the
    // player leaving the entry, which closes unsaved as for the board.
    void focusGoneToTheBrowserClosesTheEntryUnsaved() {
        Setup s;
        // The one difference from the test before: with no active window in the program, this
        // answer of the callback decides between waiting and closing.
        s.browserHasTheFocus = true;
        QVERIFY(openPatsEntryOf450(s));
        QApplication::setActiveWindow(nullptr);
        QTRY_VERIFY(!s.window.isVisible());
        QCOMPARE(s.mainWindow.Ship, ShipState::EntersTable);
        QCOMPARE(s.files.read("Data"), fourEntries());
    }

    // CurrentPlayer goes before the first line of List, so Anna is entered and not Old. Where a
    // test leaves CurrentPlayer alone, the name comes from List. The total of 9999 puts the entry
    // in row 0.
    void theEntryCarriesTheNameTheGameHolds() {
        Setup s;
        s.files.write("Data", fourEntries());
        s.files.write("List", crlfLines({"Old", "0", "0", "0", "0", "0", "0", "0"}));
        s.mainWindow.CurrentPlayer = QStringLiteral("Anna");
        s.mainWindow.Ship = ShipState::EntersTable;
        s.mainWindow.ptotal = 9999;
        QVERIFY(activate(s.window));
        QCOMPARE(WindowPeek::rowsShown(s.window).at(0).name, QStringLiteral("Anna"));
    }

    // A save that fails (a full disk, a FIFO where Data should be, another
    // copy of the game holding the lock) is shown and keeps the old table and
    // the entry open: Ship stays, the window stays, and Continue once the fault
    // is gone saves the entry.
    void aFailedSaveIsShownAndTheEntryKeptForAnotherTry_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("fullDisk") << "fullDisk";
        QTest::newRow("linkToFifo") << "linkToFifo";
        QTest::newRow("lockedByAnotherCopy") << "lockedByAnotherCopy";
    }
    void aFailedSaveIsShownAndTheEntryKeptForAnotherTry() {
        QFETCH(QString, fault);
        Setup s;
        FileFixture elsewhere;
        const bool fifo = fault == QLatin1String("linkToFifo");
        if (fifo) {
            QVERIFY(odd_places::make(odd_places::Kind::LinkToFifo, s.files.path("Data"),
                                     elsewhere.folder.path()));
        } else {
            s.files.write("Data", fourEntries());
        }
        // Not read through a FIFO: that would wait for a writer.
        const QByteArray before = fifo ? QByteArray() : s.files.read("Data");
        s.mainWindow.CurrentPlayer = QStringLiteral("Anna");
        s.mainWindow.Ship = ShipState::EntersTable;
        s.mainWindow.ptotal = 9999;
        QVERIFY(activate(s.window));
        auto* continueSpot = s.window.findChild<HotSpot*>(QStringLiteral("Label1"));
        const QString data = QDir::toNativeSeparators(s.files.path("Data"));
        QStringList failures;
        {
            // Optionals, so that a fault begins only after the window has opened and read its
            // table, and ends with this block, before the second try. The FIFO needs neither, as
            // it stands in Data's place from the start.
            std::optional<FileSizeLimit> full;
            std::optional<quillbay::FileLock> otherCopy;
            if (fault == QLatin1String("fullDisk")) {
                // Far fewer bytes than a table takes, so the write breaks off partway and the old
                // Data must survive it.
                full.emplace(8);
            } else if (fault == QLatin1String("lockedByAnotherCopy")) {
                otherCopy.emplace(s.files.path("Data"));
                QVERIFY(otherCopy->locked());
            }
            // The failure may come some time after the click, so the check below repeats. It adds
            // up what each round takes, so that a message caught in one round is still there for
            // the comparison.
            QTest::mouseClick(continueSpot, Qt::LeftButton);
            // Held until the save has given up waiting for it.
            QTRY_VERIFY((failures += takeSaveFailures(), !failures.isEmpty()));
        }
        QVERIFY(s.window.isVisible());
        QCOMPARE(s.mainWindow.Ship, ShipState::EntersTable);
        QCOMPARE(failures,
                 QStringList{
                     fault == QLatin1String("lockedByAnotherCopy")
                         ? QStringLiteral("The high scores could not be saved to %1: "
                                          "another copy of the game is saving. Try "
                                          "again in a moment.")
                               .arg(data)
                         : QStringLiteral("The high scores could not be saved to %1.").arg(data)});
        QVERIFY(s.window.isVisible()); // the message, the window's own, did not close it
        if (fifo) {
            // The failed save must not have put a plain file where the FIFO was.
            QCOMPARE(odd_places::typeAt(s.files.path("Data")), mode_t{S_IFIFO});
            QVERIFY(QFile::remove(s.files.path("Data"))); // the player clears the way
        } else {
            QCOMPARE(s.files.read("Data"), before);
        }

        QVERIFY(activate(s.window));
        QTest::mouseClick(continueSpot, Qt::LeftButton);
        QVERIFY(!s.window.isVisible());
        QCOMPARE(s.mainWindow.Ship, ShipState::TableSaved);
        QVERIFY(takeSaveFailures().isEmpty());
        // Just the start is compared, since the rest depends on the fault: the four old entries
        // follow Anna's, except after the FIFO, which gave the window no entries to read.
        QVERIFY(s.files.read("Data").startsWith(
            crlfLines({today().toUtf8().constData(), "Anna", "9999"})));
    }

    // Continue enters the total into Data as it stands then: what another copy
    // of the game saved while this window stood open is kept.
    void continueEntersIntoTheTableAsDataHoldsItThen() {
        Setup s;
        QVERIFY(openPatsEntryOf450(s));
        // The last 9 bytes of fourEntries are three lines of "0" with CR LF, one empty place.
        // Cutting them makes room for Zed and keeps thirty lines. Written after the window opened
        // with Pat in place 2, this table must put Pat in place 3, below 800 and 500.
        const QByteArray other =
            crlfLines({"2/2/25", "Zed", "800"}) + fourEntries().left(fourEntries().size() - 9);
        s.files.write("Data", other);
        QTest::keyClick(&s.window, Qt::Key_Return);
        QCOMPARE(s.mainWindow.Ship, ShipState::TableSaved);
        const QByteArray data = s.files.read("Data");
        QVERIFY2(data.startsWith(crlfLines({"2/2/25", "Zed", "800", "1/1/25", "Ann", "500"}) +
                                 crlfLines({today().toUtf8().constData(), "Pat", "450"})),
                 data.constData());
    }

    // A screen reader reads the painted table row by row.
    void theRowsReadOutAsRows() {
        // Each filled row has a QLabel whose accessible name is place, date, name and score. The
        // empty places have none, and the hot spot is not among the labels, so four are found.
        // Closing the window must take them away, or a reader would still find rows of a closed
        // table.
        Setup s;
        s.files.write("Data", fourEntries());
        QVERIFY(activate(s.window));
        QCOMPARE(s.window.windowTitle(), QStringLiteral("Quillbay High Scores"));
        QStringList read;
        for (const QLabel* label : s.window.findChildren<QLabel*>()) {
            read << label->accessibleName();
        }
        // Each date as a date, not "1 slash 1 slash 25".
        QCOMPARE(read,
                 (QStringList{"1, January 1, 2025, Ann, 500", "2, January 2, 2025, Bea, 400",
                              "3, January 3, 2025, Cy, 400", "4, January 4, 2025, Dee, 300"}));
        QTest::keyClick(&s.window, Qt::Key_Escape);
        QVERIFY(s.window.findChildren<QLabel*>().isEmpty());
    }

    // A date as a synthesiser reads it: month first as the table writes it,
    // any year, and one that reads as no date by its numbers alone.
    void eachDateIsReadAsADate_data() {
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<QString>("read");
        QTest::newRow("two-digit year") << QByteArray("1/1/25") << "January 1, 2025";
        QTest::newRow("two digits of the last century")
            << QByteArray("12/31/99") << "December 31, 1999";
        // March 4, not April 3: both numbers could be a month, so this row settles the order.
        QTest::newRow("four-digit year") << QByteArray("03/04/2024") << "March 4, 2024";
        // There is no month 13, so the three numbers are read as they stand, with spaces for the
        // dashes.
        QTest::newRow("no date") << QByteArray("2024-13-45") << "2024 13 45";
    }
    void eachDateIsReadAsADate() {
        QFETCH(QByteArray, date);
        QFETCH(QString, read);
        Setup s;
        // One entry and 27 lines of "0" again make thirty, so exactly one label is expected.
        s.files.write("Data", crlfLines({date.constData(), "Ann", "500"}) + repeatedLine("0", 27));
        QVERIFY(activate(s.window));
        const QList<QLabel*> rows = s.window.findChildren<QLabel*>();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.front()->accessibleName(), QStringLiteral("1, %1, Ann, 500").arg(read));
    }

    // As the window opens a screen reader is told first whether it takes an
    // entry and what the keys do, then all ten places; once the key has
    // closed it, what became of the entry.
    void theTableIsToldAsItOpens_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("afterwards");
        QTest::newRow("Return") << int(Qt::Key_Return)
                                << QStringLiteral("Your total is saved in place 2");
        QTest::newRow("Escape") << int(Qt::Key_Escape)
                                << QStringLiteral("Your total is left out of the high scores");
    }
    void theTableIsToldAsItOpens() {
        QFETCH(int, key);
        QFETCH(QString, afterwards);
        Setup s;
        // The spy must be connected before the window opens, or the first notice would be missed.
        QSignalSpy spoken(s.window.findChild<quillbay::SpokenNotice*>(),
                          &quillbay::SpokenNotice::spoken);
        QVERIFY(openPatsEntryOf450(s));
        QTRY_COMPARE(spoken.size(), 1);
        QCOMPARE(spoken.at(0).at(0).toString(),
                 QStringLiteral("High scores. Your total of 450 stands in place 2, Return saves "
                                "it, Escape leaves it out. 1, January 1, 2025, Ann, 500. 2, %1, "
                                "Pat, 450. 3, January 2, 2025, Bea, 400. 4, January 3, 2025, Cy, "
                                "400. 5, January 4, 2025, Dee, 300. 6, empty. 7, empty. 8, "
                                "empty. 9, empty. 10, empty")
                     .arg(QLocale(QLocale::English)
                              .toString(QDate::currentDate(), QStringLiteral("MMMM d, yyyy"))));
        QTest::keyClick(&s.window, static_cast<Qt::Key>(key));
        QVERIFY(!s.window.isVisible());
        // The outcome is told through the main window, as this window is already closed by then.
        QCOMPARE(s.mainWindow.said, QStringList{afterwards});

        // The same window opened again outside an entry must give the other opening words. Only
        // the start and end are compared, because the key of the first round decides whether Pat's
        // row stands between them. Escape then adds nothing to what was said, as no entry was
        // pending.
        s.mainWindow.Ship = ShipState::Playing;
        QVERIFY(activate(s.window));
        QTRY_COMPARE(spoken.size(), 2);
        const QString shown = spoken.at(1).at(0).toString();
        QVERIFY2(shown.startsWith(QStringLiteral("High scores. Return or Escape closes. 1, ")) &&
                     shown.endsWith(QStringLiteral("9, empty. 10, empty")),
                 qPrintable(shown));
        QTest::keyClick(&s.window, Qt::Key_Escape);
        QCOMPARE(s.mainWindow.said, QStringList{afterwards});
    }

    // Ship decides the mode, not the total: 9999 would take place 1, yet under Ended the four rows
    // stay four and Continue leaves both Ship and Data as they were.
    void continueInShowModeOnlyCloses() {
        Setup s;
        // Spacing the game would not write itself, so a rewrite would show.
        const QByteArray odd = fourEntries().replace("500", " 500 ");
        s.files.write("Data", odd);
        s.mainWindow.Ship = ShipState::Ended;
        s.mainWindow.ptotal = 9999;
        QVERIFY(activate(s.window));
        QCOMPARE(WindowPeek::rowsShown(s.window).size(), std::size_t{4});
        QTest::mouseClick(s.window.findChild<HotSpot*>(QStringLiteral("Label1")), Qt::LeftButton);
        QVERIFY(!s.window.isVisible());
        QCOMPARE(s.mainWindow.Ship, ShipState::Ended);
        QCOMPARE(s.files.read("Data"), odd);
    }
};

// Makes a main with the QApplication that widgets need. The .moc include must come after the
// class, because a Q_OBJECT class declared in a .cpp file needs its generated code in the same
// file.
QTEST_MAIN(HighScoreWindowTest)
#include "high_score_window_test.moc"
