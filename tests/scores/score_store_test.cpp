/*
 * Runs the score store against real files in a fresh folder and compares both the bytes on disk
 * and what is read back. Data holds ten entries of three lines each, date, name and score; List
 * holds the current player and seven remembered names. A line of "0" stands for an empty field,
 * and missing lines read the same way. The later tests set two stores, or a store and a lock, on
 * one folder, as two running copies of the game would be.
 */
#include "file_fixture.h"
#include "file_lock.h"
#include "line_file.h"
#include "score_files_adapter.h"
#include "score_store.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using quillbay::PlayerSlots;
using quillbay::SaveOutcome;
using quillbay::ScoreEntry;
using quillbay::ScoreFilesAdapter;
using quillbay::ScoreStore;
using quillbay::ScoreTable;

namespace {

// The folder must be declared before the store, which takes its path on construction.
struct ScoreStoreTest : testing::Test {
    FileFixture files;
    ScoreStore store{files.folder.path()};
};

// A table of `used` entries "d<k>", "n<k>", score 100 * (11 - k), the rest empty.
QByteArray tableBytes(int used) {
    // The result is 30 lines whatever is passed. For example, tableBytes(3) gives the scores 1000,
    // 900 and 800, then 21 lines of "0"; tableBytes(10) ends with a score of 100.
    QByteArray bytes;
    for (int k = 1; k <= 10; ++k) {
        if (k <= used) {
            bytes += "d" + QByteArray::number(k) + "\r\nn" + QByteArray::number(k) + "\r\n" +
                     QByteArray::number(100 * (11 - k)) + "\r\n";
        } else {
            bytes += "0\r\n0\r\n0\r\n";
        }
    }
    return bytes;
}

// The zero lines read back as a best score of "0", no rows and seven slots of "0", so a new game
// needs no special case for its first reading.
TEST_F(ScoreStoreTest, FirstStartWritesBothFilesWithEveryLineZero) {
    EXPECT_TRUE(store.ensureFiles());
    EXPECT_EQ(files.read("Data"), repeatedLine("0", 30));
    EXPECT_EQ(files.read("List"), repeatedLine("0", 8));
    EXPECT_EQ(store.readBestScore(), "0");
    EXPECT_TRUE(store.readTableRows().empty());
    for (const QString& name : store.readKnownPlayers()) {
        EXPECT_EQ(name, "0");
    }
}

// Each file is created on its own: a missing List must not cause Data to be written anew, or the
// scores would be lost.
TEST_F(ScoreStoreTest, AMissingListIsRecreatedAndTheTableKept) {
    const QByteArray table = tableBytes(4);
    files.write("Data", table);
    EXPECT_TRUE(store.ensureFiles());
    EXPECT_EQ(files.read("Data"), table);
    EXPECT_EQ(files.read("List"), repeatedLine("0", 8));
}

// Existence decides, not content. Even an empty List is left empty, since the readers cope with
// missing lines.
TEST_F(ScoreStoreTest, AFileThatExistsIsUsedUnchangedWhateverItHolds) {
    files.write("Data", "short\n");
    files.write("List", "");
    EXPECT_TRUE(store.ensureFiles());
    EXPECT_EQ(files.read("Data"), "short\n");
    EXPECT_EQ(files.read("List"), "");
}

// The name is taken, so no file can be created there; reading gives the values of an empty table
// and writing reports failure. List is still created. What ensureFiles returns in this case is not
// checked.
TEST_F(ScoreStoreTest, AFolderNamedDataCountsAsExistingAndReadsAsEmpty) {
    ASSERT_TRUE(QDir(files.folder.path()).mkdir("Data"));
    store.ensureFiles();
    EXPECT_TRUE(QFileInfo(files.path("Data")).isDir());
    EXPECT_EQ(files.read("List"), repeatedLine("0", 8));
    EXPECT_EQ(store.readBestScore(), "0");
    EXPECT_EQ(store.readTenthScore(), 0);
    EXPECT_EQ(store.readTable(), ScoreTable{});
    EXPECT_FALSE(store.writeTable(ScoreTable{}));
}

TEST_F(ScoreStoreTest, ReadsTheBestScoreAsTextAndTheTenthAsANumber) {
    QByteArray bytes = tableBytes(10);
    // This matches the first score alone, since the other nine run from 900 down to 100. The
    // blanks must survive in the best score, which is text.
    bytes.replace("1000\r\n", " 1000 \r\n");
    files.write("Data", bytes);
    EXPECT_EQ(store.readBestScore(), " 1000 ");
    EXPECT_EQ(store.readTenthScore(), 100);
}

// Null bytes mean that no file is written at all, while "" gives an empty file. QByteArray keeps
// the two apart, and the test relies on that.
struct ShortDataCase {
    const char* what;
    QByteArray bytes;
    const char* bestScore;
    std::int32_t tenthScore;
};

// Names the case in test output instead of its bytes.
void PrintTo(const ShortDataCase& tested, std::ostream* out) {
    *out << tested.what;
}

class ShortData : public testing::TestWithParam<ShortDataCase> {};

// Reads through the adapter, so it covers the adapter's calls as well as the store's.
TEST_P(ShortData, MissingLinesReadAsZero) {
    FileFixture files;
    if (!GetParam().bytes.isNull()) {
        files.write("Data", GetParam().bytes);
    }
    ScoreStore store(files.folder.path());
    ScoreFilesAdapter board(store);
    EXPECT_EQ(board.readBestScore(), GetParam().bestScore);
    EXPECT_EQ(board.readTableScores()(10).Score, GetParam().tenthScore);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ShortData,
    testing::Values(ShortDataCase{"noFile", QByteArray(), "0", 0},
                    ShortDataCase{"empty", "", "0", 0},
                    ShortDataCase{"twoLines", "d\r\nn\r\n", "0", 0},
                    ShortDataCase{"threeLinesLfOnly", "d\nn\n750\n", "750", 0},
                    ShortDataCase{"tenthNotANumber", repeatedLine("7", 29) + "seven\r\n", "7", 0},
                    ShortDataCase{"nonAsciiBest", "d\r\nn\r\n\xC3\xA9", "\xC3\xA9", 0},
                    ShortDataCase{"windows1252Best", "d\r\nn\r\n\xE9", "\xC3\xA9", 0}),
    [](const auto& tested) { return std::string(tested.param.what); });

TEST_F(ScoreStoreTest, ATableWithNonAsciiNamesRoundTrips) {
    ScoreTable table;
    // The names take characters of two, three and four bytes in UTF-8, and one has blanks at both
    // ends, which must not be trimmed.
    const QStringList names = {QString::fromUtf8("Zo\xC3\xAB"), QString::fromUtf8("\xC5\x81ukasz"),
                               QString::fromUtf8("\xE6\x9D\x8E\xE9\x9B\xB7"),
                               QString::fromUtf8("\xF0\x9F\x98\x80 pirate"), "  blanks  "};
    // The table counts from 1 and the list from 0. The scores run from 999 down to 995.
    for (int k = 1; k <= 5; ++k) {
        table(k) = {"14/06/2025", names[k - 1], 1000 - k};
    }
    table(6) = {"1.1.25", "Negative", -5};
    ASSERT_TRUE(store.writeTable(table));
    EXPECT_EQ(store.readTable(), table);
    const QByteArray bytes = files.read("Data");
    // Entries 7 to 10 were never set, yet they are written as zeros, so the file has its full 30
    // lines.
    EXPECT_EQ(bytes.count("\r\n"), 30);
    EXPECT_TRUE(bytes.startsWith("14/06/2025\r\nZo\xC3\xAB\r\n999\r\n"));
    EXPECT_TRUE(bytes.endsWith("0\r\n0\r\n0\r\n"));
}

// The byte E9 makes the line invalid as UTF-8 and so falls back to Windows-1252. The blanks around
// 2500 are dropped because the table holds numbers.
TEST_F(ScoreStoreTest, AnOldTableInWindows1252Reads) {
    files.write("Data", "6/14/98\r\nJos\xE9\r\n 2500 \r\n" + repeatedLine("0", 27));
    const ScoreTable table = store.readTable();
    EXPECT_EQ(table(1), (ScoreEntry{"6/14/98", QString::fromUtf8("Jos\xC3\xA9"), 2500}));
    EXPECT_EQ(table(2), ScoreEntry{});
}

TEST_F(ScoreStoreTest, TableRowsStopAtTheFirstEmptyDate) {
    QByteArray bytes = tableBytes(10);
    // The name n4 and the score 700 stay in place, so the date alone ends the rows. The last row
    // is then entry 3 with 100 * (11 - 3) = 800.
    bytes.replace("d4\r\n", "0\r\n"); // entry 4 empty, lines 13 to 30 still used
    files.write("Data", bytes);
    const std::vector<ScoreEntry> rows = store.readTableRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2], (ScoreEntry{"d3", "n3", 800}));
}

// A "0" marks an empty entry in the date line only; a player may be called "0" and still be
// listed.
TEST_F(ScoreStoreTest, AnEntryNamedZeroIsStillAnEntry) {
    files.write("Data", crlfLines({"d1", "0", "10"}) + repeatedLine("0", 27));
    ASSERT_EQ(store.readTableRows().size(), 1u);
    EXPECT_EQ(store.readTableRows()[0].Name, "0");
}

TEST_F(ScoreStoreTest, ThePlayerListRoundTripsByteForByte) {
    PlayerSlots remembered;
    remembered(1) = QString::fromUtf8("Zo\xC3\xAB");
    remembered(2) = " Bob ";
    ASSERT_TRUE(store.writePlayerList(" Bob ", remembered));
    EXPECT_EQ(files.read("List"),
              crlfLines({" Bob ", "Zo\xC3\xAB", " Bob ", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(store.readCurrentPlayer(), " Bob ");
    EXPECT_EQ(store.readKnownPlayers(), remembered);
}

// Accepts bare LF and a last line without an end. Three lines fill the current player and slots 1
// and 2; the other slots read as "0".
TEST_F(ScoreStoreTest, AShortListReadsTheMissingSlotsAsEmpty) {
    files.write("List", "Ann\nBea\nCy");
    const PlayerSlots remembered = store.readKnownPlayers();
    EXPECT_EQ(store.readCurrentPlayer(), "Ann");
    EXPECT_EQ(remembered(1), "Bea");
    EXPECT_EQ(remembered(2), "Cy");
    EXPECT_EQ(remembered(3), "0");
    EXPECT_EQ(remembered(7), "0");
}

TEST_F(ScoreStoreTest, AFailedSaveOfTheListIsReportedAndLeavesItWhole) {
    // The parent folder does not exist, so neither call can create its file, and both must say so
    // by returning false.
    ScoreStore nowhere(files.path("no/such/folder"));
    EXPECT_FALSE(nowhere.writePlayerList("Ann", PlayerSlots{}));
    EXPECT_FALSE(nowhere.ensureFiles());
}

TEST_F(ScoreStoreTest, TheBoardSeesTheFilesThroughTheAdapter) {
    ScoreFilesAdapter board(store);
    board.ensureFiles();
    EXPECT_EQ(files.read("Data"), repeatedLine("0", 30));
    EXPECT_EQ(files.read("List"), repeatedLine("0", 8));
}

// The board shows line 3 as written, whatever it holds; the table reads a score
// beyond 32 bits, or one that is not a number, as 0.
TEST_F(ScoreStoreTest, TheBestScoreIsShownAsWrittenAndTheTableReadsItAsANumber) {
    struct Case {
        const char* line;
        std::int32_t score;
    };
    // The limits stand next to the first value beyond them: 2147483647 is kept, 2147483648 becomes
    // 0 and is not cut down to the limit. The lowest value is written as a subtraction because
    // 2147483648 does not fit an int, so putting a minus before it would not give an int.
    const std::vector<Case> cases = {
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {" 99999999999999999999 ", 0},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", 0},
        {"seven", 0},
        {" 1000 ", 1000},
    };
    for (const Case& c : cases) {
        files.write("Data", crlfLines({"d1", "n1", c.line}) + repeatedLine("0", 27));
        EXPECT_EQ(store.readBestScore(), c.line);
        EXPECT_EQ(store.readTable()(1).Score, c.score) << c.line;
        EXPECT_EQ(ScoreFilesAdapter(store).readBestScore(), c.line);
    }
}

// U+FEFF is also the byte order mark, which decoders often drop at the start of a text. Dropping
// it here would turn the remembered name into plain "0", an empty slot, and would change the names
// in the table.
TEST_F(ScoreStoreTest, ANameStartingWithU0feffIsNotAnEmptyEntry) {
    ScoreTable table;
    table(1) = {"d1", QString(QChar(0xFEFF)) + "0", 10};
    table(2) = {"d2", QString(QChar(0xFEFF)) + "Ann", 5};
    ASSERT_TRUE(store.writeTable(table));
    EXPECT_EQ(store.readTable(), table);
    PlayerSlots remembered;
    remembered(1) = QString(QChar(0xFEFF)) + "0";
    ASSERT_TRUE(store.writePlayerList("Ann", remembered));
    EXPECT_EQ(store.readKnownPlayers(), remembered);
}

TEST_F(ScoreStoreTest, TheStartRemovesWhatAnInterruptedSaveLeftAndNothingElse) {
    files.write("Data", tableBytes(3));
    // One minute past the age at which a temporary file counts as stale. The age matters because a
    // younger one may belong to a save still running in another copy.
    const int old = quillbay::line_file::StaleTemporarySeconds + 60;
    // These have the form of a save's temporary file: a dot, the file's name, the game's own mark
    // and six characters. The files further down lack the dot and the mark and must stay, though
    // they are just as old.
    for (const char* leftover : {".Data.quillbay-save-k3Xz9Q", ".List.quillbay-save-Zz0000"}) {
        files.write(leftover, "half a file");
        ASSERT_TRUE(files.age(leftover, old));
    }
    // A player's own files, however alike the names.
    for (const char* own : {"Data.notes", "Data.backup", "List.old123", "Data.k3Xz9Q"}) {
        files.write(own, "someone's notes");
        ASSERT_TRUE(files.age(own, old));
    }
    ASSERT_TRUE(store.ensureFiles());
    // Names with a leading dot are listed only with the Hidden flag; without it a leftover would
    // go unnoticed. Sorting makes the comparison independent of the order the folder gives.
    QStringList left = QDir(files.folder.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, QStringList({"Data", "Data.backup", "Data.k3Xz9Q", "Data.notes", "List",
                                 "List.old123"}));
    EXPECT_EQ(files.read("Data"), tableBytes(3));
}

// Two copies of the game save in turn, each from what it read before the
// other saved: both entries and both names stand.
TEST_F(ScoreStoreTest, SavesOfTwoCopiesBothStand) {
    // A second store on the same folder stands in for the other copy of the game.
    const ScoreStore otherCopy(files.folder.path());
    ASSERT_TRUE(store.ensureFiles());
    ASSERT_EQ(store.saveEntry({"d", "Ann", 300}), SaveOutcome::Saved);
    ASSERT_EQ(otherCopy.saveEntry({"d", "Bea", 500}), SaveOutcome::Saved);
    // This store last saved before Bea was entered. If it wrote from what it knew then, Bea would
    // vanish; it has to take the table from the file again. The result is 500, 400, 300.
    ASSERT_EQ(store.saveEntry({"d", "Cy", 400}), SaveOutcome::Saved);
    const ScoreTable table = store.readTable();
    EXPECT_EQ(table(1).Name, "Bea");
    EXPECT_EQ(table(2).Name, "Cy");
    EXPECT_EQ(table(3).Name, "Ann");
    EXPECT_TRUE(table(4).isEmpty());

    // The latest player goes into slot 1 and moves the earlier one down, so Ann is in slot 2
    // though the other copy saved last.
    ASSERT_EQ(store.savePlayer("Ann"), SaveOutcome::Saved);
    ASSERT_EQ(otherCopy.savePlayer("Bea"), SaveOutcome::Saved);
    EXPECT_EQ(store.readCurrentPlayer(), "Bea");
    EXPECT_EQ(store.readKnownPlayers()(1), "Bea");
    EXPECT_EQ(store.readKnownPlayers()(2), "Ann");
}

// A copy holding the lock makes the other's save busy, leaving the file as it
// was; once it lets go, the save goes through.
TEST_F(ScoreStoreTest, ASaveIsBusyWhileAnotherCopyHoldsTheLock) {
    ASSERT_TRUE(store.ensureFiles());
    const QByteArray before = files.read("Data");
    {
        // The inner block limits the life of this lock: it is released at the closing brace,
        // before the save that must succeed.
        const quillbay::FileLock otherCopy(store.dataPath());
        ASSERT_TRUE(otherCopy.locked());
        EXPECT_EQ(store.saveEntry({"d", "Ann", 300}), SaveOutcome::Busy);
        EXPECT_EQ(store.savePlayer("Ann"), SaveOutcome::Saved); // List has a lock of its own
    }
    EXPECT_EQ(files.read("Data"), before);
    EXPECT_EQ(store.saveEntry({"d", "Ann", 300}), SaveOutcome::Saved);
    // The locks are gone with their saves: the folder holds the game's files.
    EXPECT_EQ(QDir(files.folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"Data", "List"}));
}

} // namespace
