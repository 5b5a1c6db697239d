/*
 * Exercises readLines, writeLines and removeStaleTemporaries against real files in temporary
 * folders. The reading tests put exact bytes on disk and compare the decoded lines, while the
 * writing tests check the result returned and then what is left on disk, byte for byte or by file
 * type. Tables of cases feed the parameterised suites, and the label in a case becomes part of the
 * test's name. Reader and writer meet in the round-trip tests, so a change to the bytes one of
 * them uses has to be matched in the other.
 */
#include "file_fixture.h"
#include "file_size_limit.h"
#include "line_file.h"
#include "odd_places.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using quillbay::line_file::MaxLineBytes;
using quillbay::line_file::readLines;
using quillbay::line_file::writeLines;

namespace {

struct LineEndCase {
    // Also the suffix of the generated test name, so it must be unique within its table and hold
    // only letters, digits or underscores.
    const char* what;
    QByteArray bytes;
    // The most lines readLines may return, not the number expected: 8 is more than the inputs
    // hold, while "onlyTheFirstLines" asks for 2 of 3.
    int count;
    QStringList lines;
};

// Names the case in test output instead of its bytes.
void PrintTo(const LineEndCase& tested, std::ostream* out) {
    *out << tested.what;
}

class LineEnds : public testing::TestWithParam<LineEndCase> {};

TEST_P(LineEnds, AreAllAccepted) {
    FileFixture files;
    files.write("f", GetParam().bytes);
    EXPECT_EQ(readLines(files.path("f"), GetParam().count), GetParam().lines);
}

// CR, LF and CR LF each end one line, with CR LF taken as a pair first. In "a\r\r\nb" the first CR
// ends "a", the following CR LF ends an empty line, and "b" runs to the end of the file, giving
// three lines. A line end at the very end opens no further line, so "a\nb\n" is two lines, and an
// empty file is none.
INSTANTIATE_TEST_SUITE_P(
    AnyLineEnd, LineEnds,
    testing::Values(LineEndCase{"crlf", "a\r\nb\r\n", 8, {"a", "b"}},
                    LineEndCase{"lf", "a\nb\n", 8, {"a", "b"}},
                    LineEndCase{"cr", "a\rb\r", 8, {"a", "b"}},
                    LineEndCase{"mixed", "a\r\nb\nc\rd", 8, {"a", "b", "c", "d"}},
                    LineEndCase{"emptyLines", "a\r\n\r\n\nb\r\n", 8, {"a", "", "", "b"}},
                    LineEndCase{"crThenCrlf", "a\r\r\nb", 8, {"a", "", "b"}},
                    LineEndCase{"noLastLineEnd", "a\r\nb", 8, {"a", "b"}},
                    LineEndCase{"emptyFile", "", 8, {}},
                    LineEndCase{"onlyTheFirstLines", "a\r\nb\r\nc\r\n", 2, {"a", "b"}}),
    [](const auto& tested) { return std::string(tested.param.what); });

TEST(LineFile, CrLfSplitAcrossReadChunksIsOneLineEnd) {
    FileFixture files;
    // The reader works in 64 KiB chunks: put the CR last in the first one.
    const QByteArray first(64 * 1024 - 1, 'x');
    // The x's fill offsets 0 to 65534, the CR takes 65535 and the LF opens the next chunk. A
    // reader that forgot the CR between chunks would see an extra empty line and return three
    // lines. MaxLineBytes must be at least 65535 here, or the first line would read as "0".
    files.write("f", first + "\r\nsecond\r\n");
    const QStringList lines = readLines(files.path("f"), 8);
    // Fatal on purpose, since the checks below index the list.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].size(), first.size());
    EXPECT_EQ(lines[1], "second");
}

// A missing file gives the same empty list as an empty one, so a caller cannot tell them apart
// from the result.
TEST(LineFile, MissingFileReadsAsNoLines) {
    FileFixture files;
    EXPECT_TRUE(readLines(files.path("absent"), 30).isEmpty());
}

struct DecodingCase {
    const char* what;
    QByteArray bytes;
    QString text;
};

// Names the case in test output instead of its bytes.
void PrintTo(const DecodingCase& tested, std::ostream* out) {
    *out << tested.what;
}

class Decoding : public testing::TestWithParam<DecodingCase> {};

TEST_P(Decoding, FallsBackToWindows1252PerLine) {
    FileFixture files;
    files.write("f", GetParam().bytes + "\r\n");
    const QStringList lines = readLines(files.path("f"), 1);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], GetParam().text);
}

// A line that is valid UTF-8 is kept as such; otherwise its bytes are read as Windows-1252. A lone
// E9 becomes U+00E9, 80 becomes the euro sign and 85 the ellipsis U+2026, not the control
// character U+0085. 81 has no character in Windows-1252 and comes through as U+0081. C3 at the end
// of a line lacks its second byte, so that line falls back too and gives U+00C3.
INSTANTIATE_TEST_SUITE_P(
    Text, Decoding,
    testing::Values(DecodingCase{"utf8", "Zo\xC3\xAB", QString::fromUtf8("Zo\xC3\xAB")},
                    DecodingCase{"windows1252Letter", "Jos\xE9", QString::fromUtf8("Jos\xC3\xA9")},
                    DecodingCase{"windows1252Euro", "\x80 5", QString::fromUtf8("\xE2\x82\xAC 5")},
                    DecodingCase{"windows1252Unassigned", "a\x81", QStringLiteral("a\u0081")},
                    DecodingCase{"truncatedUtf8", "ab\xC3", QString::fromUtf8("ab\xC3\x83")},
                    DecodingCase{"c1Control", "a\x85", QString::fromUtf8("a\xE2\x80\xA6")}),
    [](const auto& tested) { return std::string(tested.param.what); });

// The bad byte in the second line must not push the first one into the fallback, which would turn
// C3 AB into two characters instead of one.
TEST(LineFile, EachLineIsDecodedOnItsOwn) {
    FileFixture files;
    files.write("f", "Zo\xC3\xAB\r\nJos\xE9\r\n");
    EXPECT_EQ(readLines(files.path("f"), 2),
              QStringList({QString::fromUtf8("Zo\xC3\xAB"), QString::fromUtf8("Jos\xC3\xA9")}));
}

struct NotTextCase {
    const char* what;
    QByteArray firstLine;
    // The expected first line: "0" when it is refused, or the text itself for the case that just
    // fits.
    QString read;
};

// Names the case in test output instead of its bytes.
void PrintTo(const NotTextCase& tested, std::ostream* out) {
    *out << tested.what;
}

class NotText : public testing::TestWithParam<NotTextCase> {};

// The second line proves that a refused line is skipped up to its line end, and that its remainder
// is not returned as a line of its own.
TEST_P(NotText, ReadsAsZeroAndTheNextLineStillReads) {
    FileFixture files;
    files.write("f", GetParam().firstLine + "\r\nsecond\r\n");
    EXPECT_EQ(readLines(files.path("f"), 2), QStringList({GetParam().read, "second"}));
}

// The limit is inclusive: MaxLineBytes bytes are read and one more gives "0". A NUL makes the line
// "0" whatever its length. "nulInside" passes its length of 5 because a QByteArray built from the
// bare literal would stop at the NUL and hold just "Ann".
INSTANTIATE_TEST_SUITE_P(
    Lines, NotText,
    testing::Values(
        NotTextCase{"atTheLimit", QByteArray(MaxLineBytes, 'x'), QString(MaxLineBytes, u'x')},
        NotTextCase{"oneByteOver", QByteArray(MaxLineBytes + 1, 'x'), "0"},
        NotTextCase{"enormous", QByteArray(3 * MaxLineBytes, 'x'), "0"},
        NotTextCase{"nulInside", QByteArray("Ann\0e", 5), "0"},
        NotTextCase{"nulAfterTheLimit", QByteArray(MaxLineBytes, 'x') + QByteArray(1, '\0'), "0"},
        NotTextCase{"zeroFilled", QByteArray(512, '\0'), "0"}),
    [](const auto& tested) { return std::string(tested.param.what); });

TEST(LineFile, AHugeFileIsReadOnlyAsFarAsTheLinesNeed) {
    FileFixture files;
    QFile file(files.path("huge"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A terabyte of zero bytes without a line end, made sparse so it takes no
    // room: reading it all would never finish within the test's time limit.
    if (!file.resize(qint64{1} << 40)) {
        GTEST_SKIP() << "this file system has no sparse files";
    }
    file.close();
    // The single line is refused, and with no line end to find the reader must give up long before
    // the end of the file, although 30 lines were asked for. It must still reach the line end in
    // the "enormous" case above, at 3 * MaxLineBytes.
    EXPECT_EQ(readLines(files.path("huge"), 30), QStringList({"0"}));
}

struct ByteOrderMarkCase {
    const char* what;
    QByteArray bytes;
    QStringList lines;
};

// Names the case in test output instead of its bytes.
void PrintTo(const ByteOrderMarkCase& tested, std::ostream* out) {
    *out << tested.what;
}

class ByteOrderMark : public testing::TestWithParam<ByteOrderMarkCase> {};

TEST_P(ByteOrderMark, IsOneOnlyAtTheStartOfTheFile) {
    FileFixture files;
    files.write("f", GetParam().bytes);
    EXPECT_EQ(readLines(files.path("f"), 8), GetParam().lines);
}

// The character whose UTF-8 form is EF BB BF, the same bytes as the byte-order mark.
const QString Feff = QString(QChar(0xFEFF));

// One mark is dropped, and only at offset 0; a second one stays in the text as U+FEFF. In
// "startOfALatinLine" the E9 makes the line invalid UTF-8, so all four bytes are read as
// Windows-1252, the mark's three included. The literals are split after BF because a hex escape
// takes in every hex digit that follows, and both "A" and "0" are hex digits.
INSTANTIATE_TEST_SUITE_P(
    Marks, ByteOrderMark,
    testing::Values(ByteOrderMarkCase{"atTheStart",
                                      "\xEF\xBB\xBF"
                                      "Ann\r\n0\r\n",
                                      {"Ann", "0"}},
                    ByteOrderMarkCase{"onASecondLine",
                                      "0\r\n\xEF\xBB\xBF"
                                      "0\r\n",
                                      {"0", Feff + "0"}},
                    ByteOrderMarkCase{"twiceAtTheStart",
                                      "\xEF\xBB\xBF\xEF\xBB\xBF"
                                      "0\r\n",
                                      {Feff + "0"}},
                    ByteOrderMarkCase{"aloneInTheFile", "\xEF\xBB\xBF", {}},
                    ByteOrderMarkCase{
                        "startOfALatinLine",
                        "x\r\n\xEF\xBB\xBF\xE9\r\n",
                        {"x", QString::fromUtf8("\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xA9")}}),
    [](const auto& tested) { return std::string(tested.param.what); });

TEST(LineFile, AU0feffNameRoundTrips) {
    FileFixture files;
    const QStringList lines{"0", Feff + "0", Feff + "Ann"};
    ASSERT_TRUE(writeLines(files.path("f"), lines));
    EXPECT_EQ(readLines(files.path("f"), 3), lines);
}

// A first line that starts with U+FEFF is not taken for a byte-order mark.
TEST(LineFile, AU0feffFirstLineRoundTrips) {
    FileFixture files;
    const QStringList lines{Feff + "Ann", "0"};
    // The reader drops one leading mark, so this round trip needs the writer to put an extra mark
    // ahead of such a line: EF BB BF twice, then "Ann". The next test shows that an ordinary first
    // line gets none.
    ASSERT_TRUE(writeLines(files.path("f"), lines));
    EXPECT_EQ(readLines(files.path("f"), 2), lines);
}

TEST(LineFile, WritesUtf8WithCrLfAfterEveryLine) {
    FileFixture files;
    // The empty last string still gets its own CR LF, which is why the expected bytes end in two
    // of them.
    ASSERT_TRUE(writeLines(files.path("f"), {"0", QString::fromUtf8("Zo\xC3\xAB"), ""}));
    EXPECT_EQ(files.read("f"), QByteArray("0\r\nZo\xC3\xAB\r\n\r\n"));
}

TEST(LineFile, WriteIntoAMissingFolderFails) {
    FileFixture files;
    EXPECT_FALSE(writeLines(files.path("absent/f"), {"0"}));
    files.write("plain", "x");
    EXPECT_FALSE(writeLines(files.path("plain/f"), {"0"})); // parent is a file
}

TEST(LineFile, AWriteThatRunsOutOfRoomLeavesTheOldFileWhole) {
    FileFixture files;
    const QByteArray old = repeatedLine("old line", 30);
    files.write("f", old);
    {
        // The block ends the limit's lifetime before the old file is read back. With their line
        // ends the two new lines come to 33 bytes.
        const FileSizeLimit full(8);
        EXPECT_FALSE(writeLines(files.path("f"), {"a new line that does not fit", "0"}));
    }
    EXPECT_EQ(files.read("f"), old);
}

TEST(LineFile, AFolderInTheFilesPlaceIsLeftAlone) {
    FileFixture files;
    ASSERT_TRUE(QDir(files.folder.path()).mkdir("f"));
    EXPECT_FALSE(writeLines(files.path("f"), {"0"}));
    EXPECT_TRUE(QFileInfo(files.path("f")).isDir());
}

using odd_places::Kind;

// Runs each test against one kind of thing standing at place(). The second folder is where a
// link's target lives, so a test can look on both sides of the link.
class OddPlace : public testing::TestWithParam<Kind> {
  protected:
    FileFixture files;
    FileFixture elsewhere;
    QString place() const { return files.path("f"); }
    void SetUp() override {
        if (!odd_places::make(GetParam(), place(), elsewhere.folder.path())) {
            // A skip in SetUp also keeps the test body from running, so the tests may rely on the
            // odd thing being there.
            GTEST_SKIP() << "cannot make a " << odd_places::name(GetParam()) << " here";
        }
    }
};

// Reading one never blocks (a FIFO without a writer) and never runs on (a device).
TEST_P(OddPlace, ReadsAsNoLines) {
    if (GetParam() == Kind::LinkToFile) {
        EXPECT_EQ(readLines(place(), 8), QStringList({"my notes"}));
    } else {
        EXPECT_TRUE(readLines(place(), 8).isEmpty());
    }
}

// Only a regular file is replaced, through a link if need be; anything else is
// left as it was and the save fails.
TEST_P(OddPlace, IsReplacedOnlyWhenARegularFileIsThere) {
    // Both types are taken before the save so they can be compared afterwards: the first is that
    // of the entry itself, the second that of what a link leads to.
    const mode_t ownType = odd_places::ownTypeAt(place());
    const mode_t targetType = odd_places::typeAt(place());
    const bool saved = writeLines(place(), {"0", "Ann"});
    if (GetParam() == Kind::LinkToFile) {
        EXPECT_TRUE(saved);
        EXPECT_EQ(odd_places::ownTypeAt(place()), mode_t{S_IFLNK}) << "the link stays a link";
        EXPECT_EQ(elsewhere.read("notes"), "0\r\nAnn\r\n");
        return;
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(odd_places::ownTypeAt(place()), ownType);
    EXPECT_EQ(odd_places::typeAt(place()), targetType);
    // No temporary is left behind, beside the link or beside its target.
    for (const FileFixture* folder : {&files, &elsewhere}) {
        // The temporaries' names start with a dot, so without QDir::Hidden the list would be empty
        // even if one had been left behind.
        EXPECT_TRUE(QDir(folder->folder.path())
                        .entryList({"*.quillbay-save-*"}, QDir::Files | QDir::Hidden)
                        .isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddPlace,
                         testing::Values(Kind::Folder, Kind::Fifo, Kind::Socket, Kind::Device,
                                         Kind::LinkToFile, Kind::LinkToFifo, Kind::LinkToDevice,
                                         Kind::DanglingLink),
                         [](const auto& tested) {
                             return std::string(odd_places::name(tested.param));
                         });

// A folder of look-alike names: what a player keeps beside the game, a copy's
// save in flight, and one genuine leftover of a save cut short long ago.
struct SweepCase {
    const char* name;
    int ageSeconds;
    bool removed;
};

// A file goes only if its name has Data's own prefix, exactly six letters or digits after it, and
// enough age. Most look-alikes are made twice the stale age, so their names alone must spare them;
// the in-flight ones have a fitting form and are spared by being young. The 60 seconds in "stale -
// 60" keep that file from growing stale while the test runs.
TEST(LineFile, TheSweepRemovesOnlyGenuineLeftovers) {
    const QString temporary = quillbay::line_file::temporaryPrefix("Data");
    const int stale = quillbay::line_file::StaleTemporarySeconds;
    const std::vector<SweepCase> cases = {
        {"Data", stale * 2, false},
        {"Data.backup", stale * 2, false},
        {"List.old123", stale * 2, false},
        {"Data.bak", stale * 2, false},
        {"Data.Ab9xYz", stale * 2, false}, // six letters or digits, but a player's name
        {"Data.txt", stale * 2, false},
        {".Data.quillbay-save-Ab9xY", stale * 2, false},   // five, not six
        {".Data.quillbay-save-Ab9xYz7", stale * 2, false}, // seven
        {".List.quillbay-save-Ab9xYz", 60, false},         // List's, and in flight
        {".Data.quillbay-save-Cd3eFg", 5, false},          // another copy's save in flight
        {".Data.quillbay-save-Cd3eF0", stale - 60, false}, // not yet old enough
        {".Data.quillbay-save-Gh5iJk", stale * 2, true},   // the genuine leftover
    };
    FileFixture files;
    FileFixture elsewhere;
    for (const SweepCase& file : cases) {
        files.write(file.name, "x");
        // Ageing comes after the write, which would make the file new again.
        ASSERT_TRUE(files.age(file.name, file.ageSeconds));
    }
    // Leftover names that are not regular files are left alone too.
    elsewhere.write("target", "keep me");
    ASSERT_TRUE(QFile::link(elsewhere.path("target"), files.path(temporary + "Lnk001")));
    ASSERT_TRUE(QDir(files.folder.path()).mkdir(temporary + "Dir001"));

    quillbay::line_file::removeStaleTemporaries(files.path("Data"));

    for (const SweepCase& file : cases) {
        EXPECT_EQ(QFileInfo::exists(files.path(file.name)), !file.removed) << file.name;
    }
    EXPECT_TRUE(QFileInfo(files.path(temporary + "Lnk001")).isSymLink());
    EXPECT_TRUE(QFileInfo(files.path(temporary + "Dir001")).isDir());
    EXPECT_EQ(elsewhere.read("target"), "keep me");
}

// A save leaves nothing beside the file but the file, and keeps its mode.
TEST(LineFile, ASaveLeavesNoTemporaryAndKeepsTheFilesMode) {
    FileFixture files;
    files.write("Data", "old\r\n");
    ASSERT_TRUE(QFile::setPermissions(files.path("Data"), QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(writeLines(files.path("Data"), {"0", "Ann"}));
    EXPECT_EQ(files.read("Data"), "0\r\nAnn\r\n");
    // On Unix QFile::permissions also reports the current user's own access in separate flags.
    // Masking them off leaves the nine owner, group and other bits for an exact comparison.
    const QFile::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(files.path("Data")) & modeBits,
              QFile::ReadOwner | QFile::WriteOwner);
    // Hidden entries are listed too, since a forgotten temporary would start with a dot.
    EXPECT_EQ(
        QDir(files.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{"Data"});
}

} // namespace
