/*
 * Checks the way from the folder the program runs in to the folder the scores are kept in. The
 * probe looks at real files around the program and reports whether the copy is installed and
 * whether its folder can be written. The rule then turns that report and the player's own folder
 * into a location, which needs no files and is tested as a table of cases. The last tests put a
 * store on such a location with two folders, one to write to and one to read an older table from.
 */
#include "file_fixture.h"
#include "install_layout.h"
#include "score_location.h"
#include "score_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

using quillbay::chooseScoreLocation;
using quillbay::probeProgramFolder;
using quillbay::ProgramFolder;
using quillbay::ScoreLocation;
using quillbay::ScoreStore;

namespace {

// The tests never create these two folders; they serve as plain values to compare.
const QString Program = QStringLiteral("/games/quillbay");
const QString User = QStringLiteral("/home/player/.local/share/Quillbay");

// A program folder is written here as its path, then whether it is installed, then whether it is
// writable. The expected location is the folder to write to, then the folder whose table is still
// read, empty where there is none.
struct LocationCase {
    const char* what;
    ProgramFolder program;
    ScoreLocation expected;
};

void PrintTo(const LocationCase& tested, std::ostream* out) {
    *out << tested.what;
}

class ScoreLocationRule : public testing::TestWithParam<LocationCase> {};

TEST_P(ScoreLocationRule, PicksTheFolders) {
    EXPECT_EQ(chooseScoreLocation(GetParam().program, User), GetParam().expected);
}

// A program folder is chosen for writing just when it is writable and not installed. The last two
// cases have the same flags and differ in the path alone: without a known folder there is no
// second place to read from.
INSTANTIATE_TEST_SUITE_P(
    Places, ScoreLocationRule,
    testing::Values(
        LocationCase{"portable copy in a writable folder", {Program, false, true}, {Program, {}}},
        LocationCase{
            "installed prefix the player can write (~/.local)", {Program, true, true}, {User, {}}},
        LocationCase{"installed prefix owned by root", {Program, true, false}, {User, {}}},
        LocationCase{
            "unwritable folder, its table still read", {Program, false, false}, {User, Program}},
        LocationCase{"no known folder", {QString(), false, false}, {User, {}}}),
    [](const testing::TestParamInfo<LocationCase>& tested) {
        // GoogleTest takes letters, digits and underscores in a test name, so "no known folder"
        // becomes "no_known_folder". Two descriptions must still differ after this. The cast is
        // needed because isalnum is undefined for a negative char.
        std::string name;
        for (const char* c = tested.param.what; *c != '\0'; ++c) {
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

// Creates an empty file and the folders above it. A failed assertion leaves this helper and not
// the test that called it, which goes on with the failure recorded.
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// The program's folder is called bin here too, so the name alone must not make it an installed
// copy.
TEST(ProgramFolderProbe, ABuildTreeIsNotAnInstalledLayout) {
    FileFixture tree;
    touch(tree.path(QStringLiteral("build/bin/quillbay")));
    touch(tree.path(QStringLiteral("build/bin/quillbay-browser")));
    touch(tree.path(QStringLiteral("build/CMakeCache.txt")));
    const ProgramFolder program = probeProgramFolder(tree.path(QStringLiteral("build/bin")));
    EXPECT_FALSE(program.installed);
    EXPECT_TRUE(program.writable);
}

// An install into a prefix puts the program in bin/, the .deb in games/
// (/usr/games); either way the metainfo beside it says it is installed.
TEST(ProgramFolderProbe, AnInstalledPrefixIsKnownByItsMetainfo) {
    for (const char* programFolder : {"bin", "games"}) {
        SCOPED_TRACE(programFolder);
        // A fresh prefix for each round: the metainfo left by the bin round would make the first
        // check of the games round fail.
        FileFixture prefix;
        const QString folder = prefix.path(QLatin1String(programFolder));
        touch(folder + QStringLiteral("/quillbay"));
        // Checked before the metainfo exists, to show that the file is what changes the answer.
        EXPECT_FALSE(probeProgramFolder(folder).installed);
        touch(QDir::cleanPath(prefix.path(QStringLiteral("share/metainfo/")) +
                              QLatin1String(quillbay::install_layout::DesktopId) +
                              QStringLiteral(".metainfo.xml")));
        EXPECT_TRUE(probeProgramFolder(folder).installed);
    }
}

// A portable copy in a folder of any other name is not taken for an installed
// game, though a prefix lies around it.
TEST(ProgramFolderProbe, OtherFoldersOfAPrefixAreNotInstalledLayouts) {
    FileFixture prefix;
    touch(prefix.path(QStringLiteral("share/metainfo/")) +
          QLatin1String(quillbay::install_layout::DesktopId) + QStringLiteral(".metainfo.xml"));
    // Seen from the program in copy/quillbay, the metainfo lies two levels up, not one as in the
    // test above.
    const QString folder = prefix.path(QStringLiteral("copy"));
    touch(folder + QStringLiteral("/quillbay/quillbay"));
    EXPECT_FALSE(probeProgramFolder(folder + QStringLiteral("/quillbay")).installed);
}

// The folder beside the program that cannot be written holds a table.
struct ReadOnlyTableTest : testing::Test {
    // Both fixtures stand before the store because members are initialised in this order and the
    // store takes their paths. The test does not write-protect the first folder; the store has to
    // leave it alone because it comes second in the location.
    FileFixture beside;
    FileFixture user;
    ScoreStore store{ScoreLocation{user.folder.path(), beside.folder.path()}};
    const QByteArray table = crlfLines({"1/2/2026", "Anne", "900"}) + repeatedLine("0", 27);
};

// An empty Data in the player's folder would be read instead of the table beside the program and
// hide Anne's score. List has no such older copy, so it is created.
TEST_F(ReadOnlyTableTest, TheTableBesideIsReadAndNoEmptyOneShadowsIt) {
    beside.write(QStringLiteral("Data"), table);
    EXPECT_TRUE(store.ensureFiles());
    EXPECT_FALSE(QFileInfo::exists(user.path(QStringLiteral("Data"))));
    EXPECT_EQ(user.read(QStringLiteral("List")), repeatedLine("0", 8));
    EXPECT_EQ(store.readBestScore(), "900");
    ASSERT_EQ(store.readTableRows().size(), 1u);
    EXPECT_EQ(store.readTableRows()[0].Name, "Anne");
}

TEST_F(ReadOnlyTableTest, TheFirstWriteGoesToThePlayersFolderAndIsReadFromThen) {
    beside.write(QStringLiteral("Data"), table);
    quillbay::ScoreTable changed = store.readTable();
    // Entry 1 is Anne, read from beside the program. Two rows after the write show that she was
    // carried over into the player's folder along with Ben.
    changed(2) = {QStringLiteral("2/2/2026"), QStringLiteral("Ben"), 500};
    ASSERT_TRUE(store.writeTable(changed));
    EXPECT_EQ(beside.read(QStringLiteral("Data")), table);
    EXPECT_EQ(store.dataPath(), user.path(QStringLiteral("Data")));
    ASSERT_EQ(store.readTableRows().size(), 2u);
    EXPECT_EQ(store.readTableRows()[1].Name, "Ben");
}

// With no older table to hide, Data is created as well: 30 lines for ten entries of three lines,
// and 8 lines for List.
TEST_F(ReadOnlyTableTest, WithNothingBesideBothFilesStartInThePlayersFolder) {
    EXPECT_TRUE(store.ensureFiles());
    EXPECT_EQ(user.read(QStringLiteral("Data")), repeatedLine("0", 30));
    EXPECT_EQ(user.read(QStringLiteral("List")), repeatedLine("0", 8));
    EXPECT_TRUE(QDir(beside.folder.path()).isEmpty());
}

} // namespace
