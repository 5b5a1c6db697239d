/*
 * Drives the player selection window with synthetic keys, clicks and clipboard pastes, then checks
 * the lines of List, the caption and start count kept by a fake main window, and what the name box
 * shows. Each test builds its own Setup, so files and windows are not shared between tests. The
 * usual order is to prepare List, activate the window, which loads the remembered names into the
 * box, enter or pick a name, and start. The test with odd places goes on into the high-score
 * window, to see that a chosen name outlives a failed save.
 */
#include "fake_main_window.h"
#include "file_fixture.h"
#include "file_size_limit.h"
#include "high_score_window.h"
#include "hot_spot.h"
#include "odd_places.h"
#include "player_selection_window.h"
#include "save_failure_watch.h"
#include "score_store.h"
#include "spoken_notice.h"
#include "twips.h"
#include "window_peek.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <optional>

#include <unistd.h>

using quillbay::HotSpot;
using quillbay::PlayerSelectionWindow;
using quillbay::ScoreStore;
using quillbay::ShipState;
using quillbay::testing::WindowPeek;

class PlayerSelectionWindowTest : public QObject {
    Q_OBJECT

  private:
    // The order of the members matters: the store needs the folder of `files`, and the window is
    // built on the store and the main window, so each must be declared after what it uses. They
    // are destroyed in reverse, the window before the store and the folder.
    struct Setup {
        FileFixture files;
        ScoreStore store{files.folder.path()};
        FakeMainWindow mainWindow;
        PlayerSelectionWindow window{store, mainWindow};
        QWidget elsewhere;

        QComboBox* player() const { return window.findChild<QComboBox*>(QStringLiteral("player")); }
        QPushButton* start() const {
            return window.findChild<QPushButton*>(QStringLiteral("start"));
        }
        // The names in the box from top to bottom, repeats included, so a list loaded twice shows
        // up as such.
        QStringList items() const {
            QStringList names;
            for (int i = 0; i < player()->count(); ++i) {
                names << player()->itemText(i);
            }
            return names;
        }
    };

    // Waits until the window is really active, because activation is what fills the box and moves
    // the window. A test that went on after activateWindow() alone could look at a box still
    // empty. False if the window does not become active in time.
    static bool activate(QWidget& widget) {
        widget.show();
        widget.activateWindow();
        return QTest::qWaitForWindowActive(&widget);
    }

    // Eight lines: the current player first, then slots 1 to 7. Dora is both the current player
    // and slot 4, so the box should list her once, in fourth place.
    static QByteArray sevenNames() {
        return crlfLines({"Dora", "Ann", "Bea", "Cy", "Dora", "Eve", "Fay", "Gus"});
    }

  private slots:
    void opensWithItsDesignedControls() {
        Setup s;
        QCOMPARE(s.window.objectName(), QStringLiteral("Form3"));
        QCOMPARE(s.window.size(), quillbay::twips::size(2895, 2535));
        QVERIFY(s.window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(s.window.windowFlags().testFlag(Qt::Tool));
        QVERIFY(s.player()->isEditable());
        QCOMPARE(s.player()->geometry(), quillbay::twips::rect(600, 430, 1695, 315));
        QCOMPARE(s.player()->currentText(), QStringLiteral("Select"));
        QCOMPARE(s.player()->count(), 0);
        QCOMPARE(s.start()->text(), QStringLiteral("Click here to Start"));
        QCOMPARE(s.start()->geometry(), quillbay::twips::rect(600, 1820, 1710, 315));
    }

    void placesItselfForTheMenuAndAgainOnActivation() {
        Setup s;
        s.store.ensureFiles();
        s.window.placeForOpening();
        // Opening and activation use different offsets: activation leaves the window 120 twips
        // lower, 1800 instead of 1680, in the same column.
        QCOMPARE(s.window.pos(), s.mainWindow.Position + quillbay::twips::point(3320, 1680));
        QVERIFY(activate(s.window));
        QCOMPARE(s.window.pos(), s.mainWindow.Position + quillbay::twips::point(3320, 1800));
    }

    void aNewNameIsWrittenThenTheGameStarts() {
        Setup s;
        s.store.ensureFiles();
        QVERIFY(activate(s.window));
        // A fresh List has no names yet; slots holding "0" are not offered in the box.
        QCOMPARE(s.player()->count(), 0);
        s.player()->lineEdit()->clear();
        QTest::keyClicks(s.player()->lineEdit(), QStringLiteral(" Anna Z "));
        QTest::mouseClick(s.start(), Qt::LeftButton);
        // The name is stored with its blanks, once as the current player and once in slot 1.
        QCOMPARE(s.files.read("List"),
                 crlfLines({" Anna Z ", " Anna Z ", "0", "0", "0", "0", "0", "0"}));
        // The caption is a blank followed by the name, so the name's own leading blank makes two,
        // and its trailing blank stays.
        QCOMPARE(s.mainWindow.caption, QStringLiteral("  Anna Z "));
        QCOMPARE(s.mainWindow.newGameDealStarts, 1);
        QVERIFY(!s.window.isVisible());
    }

    // Typed at once, the name replaces "Select"; Return starts as the button does.
    void aNameTypedAndReturnStart() {
        Setup s;
        s.store.ensureFiles();
        QVERIFY(activate(s.window));
        // Focus is on the box right after activation, so a player can type without clicking first.
        // The keys below go to whatever has the focus, not to the line edit directly.
        QCOMPARE(QApplication::focusWidget(), s.player());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Anna"));
        QCOMPARE(s.player()->currentText(), QStringLiteral("Anna"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(s.files.read("List"), crlfLines({"Anna", "Anna", "0", "0", "0", "0", "0", "0"}));
        QCOMPARE(s.mainWindow.newGameDealStarts, 1);
        QVERIFY(!s.window.isVisible());
    }

    // The prompt "Select" is not a name: Return on it neither starts a game nor closes the window.
    void returnOnSelectDoesNotStart() {
        Setup s;
        s.store.ensureFiles();
        QVERIFY(activate(s.window));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(s.mainWindow.newGameDealStarts, 0);
        QVERIFY(s.window.isVisible());
    }

    void escapeClosesWithoutStarting() {
        Setup s;
        s.store.ensureFiles();
        // Kept as bytes before the window opens, so that any write to List, even one that only
        // changed the current player, would show below.
        const QByteArray list = s.files.read("List");
        QVERIFY(activate(s.window));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Anna"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!s.window.isVisible());
        QCOMPARE(s.mainWindow.newGameDealStarts, 0);
        QCOMPARE(s.files.read("List"), list);
    }

    void aKnownNameKeepsTheOrderOfTheSlots() {
        Setup s;
        s.files.write("List", sevenNames());
        QVERIFY(activate(s.window));
        QCOMPARE(s.items(), QStringList({"Ann", "Bea", "Cy", "Dora", "Eve", "Fay", "Gus"}));
        QCOMPARE(s.player()->currentText(), QStringLiteral("Select"));
        // The index counts from zero, so 2 is Cy in slot 3. Only the first line of List changes,
        // from Dora to Cy; the slots are not reordered.
        s.player()->setCurrentIndex(2);
        QTest::mouseClick(s.start(), Qt::LeftButton);
        QCOMPARE(s.files.read("List"),
                 crlfLines({"Cy", "Ann", "Bea", "Cy", "Dora", "Eve", "Fay", "Gus"}));
    }

    // Down and Up step through the remembered names, and a screen reader is
    // told each; the first key typed on "Select" replaces it.
    void theArrowsSayEachRememberedName() {
        Setup s;
        s.files.write("List", sevenNames());
        QVERIFY(activate(s.window));
        QSignalSpy spoken(s.window.findChild<quillbay::SpokenNotice*>(),
                          &quillbay::SpokenNotice::spoken);
        QStringList heard;
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            // wait() counts only a signal that arrives while it runs, so the notice has to come
            // from the event loop after the key was handled. Taking it off the spy leaves the next
            // round to read its own notice.
            QVERIFY(spoken.wait(2000));
            heard << spoken.takeFirst().at(0).toString();
        }
        QCOMPARE(heard, (QStringList{"Ann", "Bea", "Ann"}));
        QCOMPARE(s.player()->currentText(), QStringLiteral("Ann"));

        // Closing puts "Select" back, so the second opening starts from the prompt again and not
        // from Ann.
        s.window.close();
        QVERIFY(activate(s.window));
        QCOMPARE(s.player()->currentText(), QStringLiteral("Select"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Al"));
        QCOMPARE(s.player()->currentText(), QStringLiteral("Al"));
    }

    // Typed into the box key by key, as a player does, then the start button
    // clicked: what List holds is the text as typed, never a remembered name
    // that looks like it.
    void aNameIsStoredExactlyAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("remembered");
        // Remembered: Bob, Alice, Maria, Mark; after the start, slots 1 to 7.
        const QStringList known{"Bob", "Alice", "Maria", "Mark", "0", "0"};
        // A new name takes slot 1 and moves the six known entries to slots 2 to 7, which pushes
        // one "0" off the end. Names that differ only in case count as different.
        QTest::newRow("ALICE") << "ALICE" << QStringList("ALICE") + known;
        QTest::newRow("alice") << "alice" << QStringList("alice") + known;
        QTest::newRow("bob") << "bob" << QStringList("bob") + known;
        // "Al" begins Alice, and "Mar" begins both Maria and Mark: a box that completed names
        // while typing would store the longer one.
        QTest::newRow("prefix of one") << "Al" << QStringList("Al") + known;
        QTest::newRow("prefix of two") << "Mar" << QStringList("Mar") + known;
        QTest::newRow("trailing space") << "Alice " << QStringList("Alice ") + known;
        // Alice is already in slot 2, so the seven slots stay as they were and only the current
        // player changes from Bob.
        QTest::newRow("known: picks its slot") << "Alice" << known + QStringList("0");
    }

    void aNameIsStoredExactlyAsTyped() {
        QFETCH(QString, typed);
        QFETCH(QStringList, remembered);
        Setup s;
        s.files.write("List", crlfLines({"Bob", "Bob", "Alice", "Maria", "Mark", "0", "0", "0"}));
        QVERIFY(activate(s.window));
        QLineEdit* edit = s.player()->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton);
        QVERIFY(edit->hasFocus());
        // Selects the text in the box, so the first typed key replaces it instead of adding to it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, typed);
        // Checked before the start, to tell a box that altered the text from a store that did.
        QCOMPARE(edit->text(), typed);
        QTest::mouseClick(s.start(), Qt::LeftButton);
        QCOMPARE(s.store.readCurrentPlayer(), typed);
        // The typed name as current player plus seven slots make eight lines, each ended by CR LF,
        // the last one too.
        QCOMPARE(s.files.read("List"),
                 (QStringList(typed) + remembered).join("\r\n").toUtf8() + "\r\n");
        QCOMPARE(s.mainWindow.caption, QLatin1Char(' ') + typed);
        QCOMPARE(s.mainWindow.newGameDealStarts, 1);
    }

    void aStartBeforeAnyActivationKeepsTheRememberedNames() {
        Setup s;
        s.files.write("List", sevenNames());
        s.window.show(); // some window managers never hand it the focus
        // Without activation the box has not loaded the names, so the start cannot rely on the
        // box's items to rebuild List.
        QVERIFY(QApplication::activeWindow() != &s.window);
        s.player()->setEditText(QStringLiteral("Hal"));
        QTest::mouseClick(s.start(), Qt::LeftButton);
        // The remembered names still move down one slot behind Hal, and Gus, who was in slot 7,
        // drops out.
        QCOMPARE(s.files.read("List"),
                 crlfLines({"Hal", "Hal", "Ann", "Bea", "Cy", "Dora", "Eve", "Fay"}));
    }

    void selectOrNothingDoesNotStart_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("prompt") << QStringLiteral("Select");
        QTest::newRow("empty") << QString();
    }

    void selectOrNothingDoesNotStart() {
        QFETCH(QString, text);
        Setup s;
        s.files.write("List", sevenNames());
        QVERIFY(activate(s.window));
        s.player()->setEditText(text);
        QTest::mouseClick(s.start(), Qt::LeftButton);
        // The same bytes as before: Dora is still the current player and no slot has moved.
        QCOMPARE(s.files.read("List"), sevenNames());
        QCOMPARE(s.mainWindow.newGameDealStarts, 0);
        QCOMPARE(s.mainWindow.caption, QStringLiteral("Quillbay"));
        QVERIFY(s.window.isVisible());
    }

    // The box is not cleared on activation, only on closing. Slots 1 and 3 give Ann and Cy, the
    // "0" slots are skipped, and a second activation without a close in between doubles them to
    // four items.
    void eachActivationAppendsTheNamesAgain() {
        Setup s;
        s.files.write("List", crlfLines({"Ann", "Ann", "0", "Cy", "0", "0", "0", "0"}));
        QVERIFY(activate(s.window));
        QCOMPARE(s.items(), QStringList({"Ann", "Cy"}));
        // Another window has to take the activation first; activating a window that is already
        // active would bring no new activation.
        QVERIFY(activate(s.elsewhere));
        QVERIFY(activate(s.window));
        QCOMPARE(s.items(), QStringList({"Ann", "Cy", "Ann", "Cy"}));
    }

    void closingForgetsTheListAndTheText() {
        Setup s;
        s.files.write("List", crlfLines({"Ann", "Ann", "0", "0", "0", "0", "0", "0"}));
        QVERIFY(activate(s.window));
        s.player()->setEditText(QStringLiteral("typed"));
        s.window.close();
        QCOMPARE(s.player()->currentText(), QStringLiteral("Select"));
        QVERIFY(activate(s.window));
        // One Ann and not two: closing emptied the list as well as the text, so this activation
        // filled it afresh.
        QCOMPARE(s.items(), QStringList({"Ann"}));
    }

    // List holds one name to a line, so a line break inside a name would shift the slots after it.
    // The rows go beyond ASCII: U+0085 is a control character too, while U+2028 is a separator by
    // its Unicode category and is refused all the same.
    void controlCharactersAreRefused_data() {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("line feed") << QStringLiteral("Bad\nName");
        QTest::newRow("carriage return") << QStringLiteral("Bad\rName");
        QTest::newRow("tab") << QStringLiteral("Bad\tName");
        QTest::newRow("nul") << QString(QStringLiteral("Bad")) + QChar(u'\0');
        QTest::newRow("next line") << QStringLiteral("Bad\u0085Name");
        QTest::newRow("line separator") << QStringLiteral("Bad\u2028Name");
    }

    void controlCharactersAreRefused() {
        QFETCH(QString, pasted);
        Setup s;
        s.store.ensureFiles();
        QVERIFY(activate(s.window));
        QLineEdit* edit = s.player()->lineEdit();
        edit->setText(QStringLiteral("Ok"));
        // Puts the cursor at the end with nothing selected, so accepted text would be added after
        // "Ok".
        edit->end(false);
        edit->insert(pasted);
        // The whole insertion is refused, not just the one character: the text is not "OkBadName".
        QCOMPARE(edit->text(), QStringLiteral("Ok"));
        QGuiApplication::clipboard()->setText(pasted);
        edit->paste();
        QCOMPARE(edit->text(), QStringLiteral("Ok"));
        // Ordinary text still goes in, with accents and an emoji that takes two UTF-16 units.
        edit->insert(QStringLiteral(" Ünï 😀"));
        QCOMPARE(edit->text(), QStringLiteral("Ok Ünï 😀"));
    }

    // Whatever became of the save of List, the game holds the name chosen here
    // and the high-score entry is credited to it; a failed save is shown in one line.
    void theChosenNameIsTheGamesWhateverTheSaveDid_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("saves");
        QTest::newRow("fullDisk") << "fullDisk" << false;
        QTest::newRow("readOnlyFolder") << "readOnlyFolder" << false;
        for (const auto kind :
             {odd_places::Kind::Folder, odd_places::Kind::Fifo, odd_places::Kind::Device,
              odd_places::Kind::LinkToDevice, odd_places::Kind::LinkToFile}) {
            // Only the link to a regular file is expected to save. The kind's name serves as both
            // the row's name and its data, and the test turns it back into a kind by comparing
            // names.
            QTest::newRow(odd_places::name(kind))
                << odd_places::name(kind) << (kind == odd_places::Kind::LinkToFile);
        }
    }

    void theChosenNameIsTheGamesWhateverTheSaveDid() {
        QFETCH(QString, place);
        QFETCH(bool, saves);
        Setup s;
        FileFixture elsewhere;
        // With nothing but "0" in the table, the total of 700 below is enough for the first row.
        s.files.write("Data", repeatedLine("0", 30));
        const QString list = s.files.path("List");
        bool made = true;
        // Optional, so that the limit is in force only around the click on start and not while the
        // files are prepared or the scores are saved.
        std::optional<FileSizeLimit> full;
        if (place == "fullDisk" || place == "readOnlyFolder") {
            s.files.write("List", repeatedLine("Old", 8));
        } else {
            // Must list the same kinds as the data function: a kind left out here would be matched
            // by nothing, leaving the place empty with `made` still true. Targets of links go to
            // the second fixture's folder.
            for (const auto kind :
                 {odd_places::Kind::Folder, odd_places::Kind::Fifo, odd_places::Kind::Device,
                  odd_places::Kind::LinkToDevice, odd_places::Kind::LinkToFile}) {
                if (place == odd_places::name(kind)) {
                    made = odd_places::make(kind, list, elsewhere.folder.path());
                }
            }
        }
        if (!made) {
            QSKIP("this machine cannot make it");
        }
        QVERIFY(activate(s.window));
        s.player()->lineEdit()->clear();
        QTest::keyClicks(s.player()->lineEdit(), QStringLiteral("Anna"));
        if (place == "fullDisk") {
            full.emplace(8);
        } else if (place == "readOnlyFolder") {
            // Root is not held back by permission bits, so the save would succeed and the row
            // would prove nothing. The check comes before the folder is changed.
            if (geteuid() == 0) {
                QSKIP("root writes into a read-only folder");
            }
            QFile::setPermissions(s.files.folder.path(), QFile::ReadOwner | QFile::ExeOwner);
        }
        QTest::mouseClick(s.start(), Qt::LeftButton);
        full.reset();
        // Done for every row, needed after readOnlyFolder: the high scores are saved into this
        // same folder further down.
        QFile::setPermissions(s.files.folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(s.mainWindow.CurrentPlayer, QStringLiteral("Anna"));
        QCOMPARE(s.mainWindow.newGameDealStarts, 1);
        // Reading the messages also closes their boxes, so the result is kept; a second call would
        // not find them again.
        const QStringList failures = takeSaveFailures();
        if (saves) {
            QVERIFY(failures.isEmpty());
            QCOMPARE(s.store.readCurrentPlayer(), QStringLiteral("Anna"));
        } else {
            QCOMPARE(failures.size(), 1);
            QCOMPARE(failures[0], QStringLiteral("The player list could not be saved to %1.")
                                      .arg(QDir::toNativeSeparators(list)));
            // Only says what it must not be, because what can be read back depends on the place:
            // an old file in some rows, no regular file in others.
            QVERIFY(s.store.readCurrentPlayer() != QStringLiteral("Anna"));
        }

        // The game ends with a total for the table.
        s.mainWindow.Ship = ShipState::EntersTable;
        s.mainWindow.ptotal = 700;
        // In the rows where the save failed, List does not hold Anna, so the name credited here
        // can only come from the main window.
        quillbay::HighScoreWindow scores(s.store, s.mainWindow);
        QVERIFY(activate(scores));
        // Rows on screen count from 0 and table entries from 1, so both checks look at the first
        // place: before the click on Label1 as shown, after it as saved.
        QCOMPARE(WindowPeek::rowsShown(scores).at(0).name, QStringLiteral("Anna"));
        QTest::mouseClick(scores.findChild<HotSpot*>(QStringLiteral("Label1")), Qt::LeftButton);
        QCOMPARE(s.store.readTable()(1).Name, QStringLiteral("Anna"));
    }

    void aVeryLongNameIsKeptWhole() {
        Setup s;
        s.store.ensureFiles();
        QVERIFY(activate(s.window));
        // Each é takes two bytes in UTF-8, so the line is 10000 bytes long, and a limit on either
        // characters or bytes would cut it. The text is set at once, not typed key by key.
        const QString name(5000, QChar(u'é'));
        s.player()->lineEdit()->setText(name);
        QTest::mouseClick(s.start(), Qt::LeftButton);
        QCOMPARE(s.store.readCurrentPlayer(), name);
        QCOMPARE(s.store.readKnownPlayers()(1), name);
    }
};

QTEST_MAIN(PlayerSelectionWindowTest)
#include "player_selection_window_test.moc"
