#include "file_fixture.h"
#include "line_file.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using quillbay::line_file::MaxLineBytes;
using quillbay::line_file::readLines;
using quillbay::line_file::writeLines;

namespace {

struct LineEndCase {
    const char* what;
    QByteArray bytes;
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
    files.write("f", first + "\r\nsecond\r\n");
    const QStringList lines = readLines(files.path("f"), 8);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].size(), first.size());
    EXPECT_EQ(lines[1], "second");
}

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

INSTANTIATE_TEST_SUITE_P(
    Text, Decoding,
    testing::Values(DecodingCase{"utf8", "Zo\xC3\xAB", QString::fromUtf8("Zo\xC3\xAB")},
                    DecodingCase{"windows1252Letter", "Jos\xE9", QString::fromUtf8("Jos\xC3\xA9")},
                    DecodingCase{"windows1252Euro", "\x80 5", QString::fromUtf8("\xE2\x82\xAC 5")},
                    DecodingCase{"windows1252Unassigned", "a\x81", QStringLiteral("a\u0081")},
                    DecodingCase{"truncatedUtf8", "ab\xC3", QString::fromUtf8("ab\xC3\x83")},
                    DecodingCase{"nulBytes", QByteArray("a\0b", 3),
                                 QString(QChar(u'a')) + QChar(u'\0') + QChar(u'b')}),
    [](const auto& tested) { return std::string(tested.param.what); });

TEST(LineFile, EachLineIsDecodedOnItsOwn) {
    FileFixture files;
    files.write("f", "Zo\xC3\xAB\r\nJos\xE9\r\n");
    EXPECT_EQ(readLines(files.path("f"), 2),
              QStringList({QString::fromUtf8("Zo\xC3\xAB"), QString::fromUtf8("Jos\xC3\xA9")}));
}

TEST(LineFile, AnEnormousLineIsCutAndTheNextStillReads) {
    FileFixture files;
    files.write("f", QByteArray(3 * MaxLineBytes, 'x') + "\r\nsecond\r\n");
    const QStringList lines = readLines(files.path("f"), 2);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].size(), MaxLineBytes);
    EXPECT_EQ(lines[1], "second");
}

TEST(LineFile, ACutNeverSplitsAUtf8Letter) {
    FileFixture files;
    // The two bytes of "é" straddle the cap.
    const QByteArray line = QByteArray(MaxLineBytes - 1, 'a') + "\xC3\xA9" + "tail";
    files.write("f", line + "\r\n");
    const QStringList lines = readLines(files.path("f"), 1);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], QString(MaxLineBytes - 1, QChar(u'a')));
}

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
    const QStringList lines = readLines(files.path("huge"), 30);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].size(), MaxLineBytes);
    EXPECT_EQ(lines[0][0], QChar(u'\0'));
}

TEST(LineFile, WritesUtf8WithCrLfAfterEveryLine) {
    FileFixture files;
    ASSERT_TRUE(writeLines(files.path("f"), {"0", QString::fromUtf8("Zo\xC3\xAB"), ""}));
    EXPECT_EQ(files.read("f"), QByteArray("0\r\nZo\xC3\xAB\r\n\r\n"));
}

TEST(LineFile, WriteIntoAMissingFolderFails) {
    FileFixture files;
    EXPECT_FALSE(writeLines(files.path("absent/f"), {"0"}));
    files.write("plain", "x");
    EXPECT_FALSE(writeLines(files.path("plain/f"), {"0"})); // parent is a file
}

// A disk that fills while the new file is written: under a file size limit
// every write beyond a few bytes fails, as it would with no room left.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previousLimit_);
        rlimit limit = previousLimit_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previousLimit_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previousLimit_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(LineFile, AWriteThatRunsOutOfRoomLeavesTheOldFileWhole) {
    FileFixture files;
    const QByteArray old = repeatedLine("old line", 30);
    files.write("f", old);
    {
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

} // namespace
