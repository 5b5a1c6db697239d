// Every picture the game can ask for is compiled in, at its size below, with
// an @2x variant at exactly twice it.
#include "box_face.h"

#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// One picture the resources must hold; `size` is that of the plain variant, in pixels.
struct Expected {
    QString resource; // without ".png"
    QSize size;
};

// The list the parameterized test runs over, one test for each entry. A new picture is checked for
// size only once it is added here.
std::vector<Expected> expectedPictures() {
    std::vector<Expected> pictures;
    const auto add = [&](const QString& name, QSize size) {
        pictures.push_back({QStringLiteral(":/bitmaps/") + name, size});
    };
    const QSize cell(63, 55);
    add(QStringLiteral("MAP"), {640, 365});
    for (const char* name :
         {"BLANKA",     "BLANKB",     "BLANK",      "CHEST",     "CHESTA",     "CHESTB",
          "CHESTC",     "CHESTD",     "SHIP1",      "SHIP2",     "SKULL",      "FREE",
          "MONEY",      "WILDBLUE",   "WILDWHITE",  "WILDBLUEA", "WILDBLUEB",  "WILDBLUEC",
          "WILDWHITEA", "WILDWHITEB", "WILDWHITEC", "WILDBLUEZ", "WILDWHITEZ", "SPLAT1",
          "SPLAT2",     "SPLAT3",     "SPLAT4",     "SPLAT5",    "SPLAT6"}) {
        add(QString::fromLatin1(name), cell);
    }
    // Each number has a second picture under a name 100 higher: 17 and 117. Together these are 1
    // to 75 and 101 to 175.
    for (int n = 1; n <= 75; ++n) {
        add(QString::number(n), cell);
        add(QString::number(n + 100), cell);
    }
    add(QStringLiteral("NEW"), {193, 169});
    add(QStringLiteral("HIGH"), {331, 347});
    add(QStringLiteral("TITLE"), {209, 238});
    for (const char* name :
         {"ICONS1", "ICONS1A", "ICONS1B", "ICONS1C", "ICONS2", "ICONS2A", "ICONS2B", "ICONS2C"}) {
        add(QString::fromLatin1(name), {99, 204});
    }
    for (int page = 1; page <= 6; ++page) {
        add(QStringLiteral("HELP") + QString::number(page), {331, 347});
    }
    for (const char* name : {"BACK", "BACK1", "NEXT", "NEXT1"}) {
        add(QString::fromLatin1(name), {157, 19});
    }
    add(QStringLiteral("ABOUT"), {330, 346});
    for (const char* name : {"BROWSERBACK", "BROWSERFORWARD", "BROWSERSTOP", "BROWSERREFRESH",
                             "BROWSERHOME", "BROWSERSEARCH"}) {
        add(QString::fromLatin1(name), {24, 24});
    }
    // Not a bitmap of the board: it lies in another folder, so it goes around `add` and its
    // prefix.
    pictures.push_back({QStringLiteral(":/cursors/HAND"), {32, 32}});
    return pictures;
}

// Makes a failure name the picture, as in ":/bitmaps/MAP 640x365", in place of googletest's
// generic output.
void PrintTo(const Expected& expected, std::ostream* out) {
    *out << expected.resource.toStdString() << " " << expected.size.width() << "x"
         << expected.size.height();
}

class CompiledInPicture : public testing::TestWithParam<Expected> {};

TEST_P(CompiledInPicture, HasItsSizeAndTwiceItAt2x) {
    const Expected& expected = GetParam();
    // Both files are loaded by their full names, so neither can stand in for the other.
    // QImage::size() counts real pixels whatever the scale: MAP must be 640x365 and 1280x730.
    const QImage normal(expected.resource + QStringLiteral(".png"));
    const QImage doubled(expected.resource + QStringLiteral("@2x.png"));
    // A missing or unreadable file gives a null image; stopping here keeps that apart from a wrong
    // size.
    ASSERT_FALSE(normal.isNull()) << qPrintable(expected.resource);
    ASSERT_FALSE(doubled.isNull()) << qPrintable(expected.resource) << "@2x";
    EXPECT_EQ(normal.size(), expected.size) << qPrintable(expected.resource);
    EXPECT_EQ(doubled.size(), expected.size * 2) << qPrintable(expected.resource);
}

// Test names may not hold the colon and slashes of a resource path, so only the last part is used,
// with an N before a number: ":/bitmaps/17" becomes "N17". As the folder is cut off, a cursor and
// a bitmap must not share a name, because googletest refuses duplicates.
std::string testName(const testing::TestParamInfo<Expected>& info) {
    QString name = info.param.resource.section(QLatin1Char('/'), -1);
    if (name.front().isDigit()) {
        name.prepend(QStringLiteral("N"));
    }
    return name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CompiledInPicture, testing::ValuesIn(expectedPictures()),
                         testName);

// Whatever the core says a card cell or a reel box shows names one of the
// pictures above.
TEST(BoxFaces, NameCompiledInPictures) {
    using quillbay::BoxFace;
    using quillbay::Shows;
    // Each kind of face with sample numbers to go with it, mostly the ends of a range and
    // something between. A kind added to Shows needs a row here to be covered.
    const std::vector<std::pair<Shows, std::vector<int>>> faces{
        {Shows::Empty, {0}},
        {Shows::ClearedReel, {0}},
        {Shows::Number, {1, 17, 75}},
        {Shows::Chest, {0, 1, 4}},
        {Shows::ContinueShip, {0}},
        {Shows::GameOverShip, {0}},
        {Shows::Splash, {1, 6}},
        {Shows::Skull, {0}},
        {Shows::Free, {0}},
        {Shows::Money, {0}},
        {Shows::BlueWild, {0, 1, 4}},
        {Shows::WhiteWild, {0}},
        {Shows::HeldWhiteWild, {1, 4}},
        {Shows::UsedBlueWild, {0}},
        {Shows::UsedWhiteWild, {0}},
    };
    // The name is asked for with the box as well as the face, so every face is tried in several
    // boxes: 23 faces in 4 boxes make 92 lookups. Only the plain file's existence is checked here;
    // sizes and @2x variants are the test above's business.
    for (const int box : {1, 13, 26, 30}) {
        for (const auto& [shows, numbers] : faces) {
            for (const int number : numbers) {
                // The cast is needed because braces do not allow an int variable to narrow to 16
                // bits.
                const BoxFace face{shows, static_cast<std::int16_t>(number)};
                const std::string name = quillbay::pictureName(box, face);
                EXPECT_TRUE(QFile::exists(
                    QStringLiteral(":/bitmaps/%1.png").arg(QString::fromStdString(name))))
                    << "box " << box << ": " << name;
            }
        }
    }
}

TEST(IconGroup, HoldsEverySizeSquare) {
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage icon(QStringLiteral(":/icons/BINGO-%1.png").arg(size));
        // Ends the test at the first missing size, so later ones are then not looked at.
        ASSERT_FALSE(icon.isNull()) << size;
        EXPECT_EQ(icon.size(), QSize(size, size));
    }
}

TEST(HandCursor, HotSpotLiesOnAnOpaquePixelNearTheTop) {
    QFile file(QStringLiteral(":/cursors/HAND.hotspot"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds two whole numbers as text, x and then y. simplified() drops a final line end
    // and folds runs of blanks, so that the split gives exactly two parts.
    const QList<QByteArray> parts = file.readAll().simplified().split(' ');
    ASSERT_EQ(parts.size(), 2);
    bool okX = false;
    bool okY = false;
    const int x = parts[0].toInt(&okX);
    const int y = parts[1].toInt(&okY);
    ASSERT_TRUE(okX && okY);
    const QImage cursor(QStringLiteral(":/cursors/HAND.png"));
    // Has to come before pixel(), which needs a point inside the image. It also catches a cursor
    // that failed to load, whose rectangle is empty.
    ASSERT_TRUE(cursor.rect().contains(x, y));
    // The fingertip: the hot spot itself is drawn, and nothing of the hand
    // rises above it.
    EXPECT_GT(qAlpha(cursor.pixel(x, y)), 128);
    // Searches the full width, not just the hot spot's column. The row right above the hot spot is
    // exempt, which leaves room for a soft edge: with y at 5, rows 0 to 3 are checked. Alpha runs
    // from 0 to 255, so faint pixels below 64 are let through.
    for (int row = 0; row < y - 1; ++row) {
        for (int column = 0; column < cursor.width(); ++column) {
            EXPECT_LT(qAlpha(cursor.pixel(column, row)), 64) << column << "," << row;
        }
    }
}

} // namespace
