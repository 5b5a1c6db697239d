// The number pictures must show the right number: each is read back by
// matching its red ink against reference renderings of all 75 numbers, and
// the nearest one must be its own.
#include <QDirIterator>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace {

// Edge of the grid on which numbers are compared: 24 by 24 gives 576 coverage values per shape.
constexpr int Grid = 24;

using Shape = std::array<float, Grid * Grid>;

// The ink's bounding box, squared up so thin digits keep their proportions,
// scaled to a small grid of coverage values.
Shape normalised(const QImage& mask) {
    // Starts null, and uniting a null rectangle with a pixel gives just that pixel, so it is empty
    // only when no pixel passed 127.
    QRect ink;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (qGray(mask.pixel(x, y)) > 127) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    Shape shape{};
    if (ink.isEmpty()) {
        return shape;
    }
    // Ink 20 wide and 60 high gets a 60 by 60 square with 20 black columns on either side. Scaled
    // straight to the grid, a thin 1 would be stretched to the full width.
    const int side = std::max(ink.width(), ink.height());
    QImage square(side, side, QImage::Format_Grayscale8);
    square.fill(Qt::black);
    // The temporary painter is destroyed at the end of this statement, so the drawing is finished
    // before the square is scaled.
    QPainter(&square).drawImage((side - ink.width()) / 2, (side - ink.height()) / 2,
                                mask.copy(ink));
    const QImage small = square.scaled(Grid, Grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < Grid; ++y) {
        for (int x = 0; x < Grid; ++x) {
            shape[static_cast<std::size_t>(y * Grid + x)] =
                static_cast<float>(qGray(small.pixel(x, y))) / 255.0F;
        }
    }
    return shape;
}

// Red where the number is: strongly red, little green or blue.
QImage redInk(const QImage& picture) {
    QImage mask(picture.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            // Edge pixels blended with the background drop out: pure red half mixed with 0xC0C0FF
            // has a green of 96, over the limit of 90.
            const bool red = qRed(p) > 170 && qGreen(p) < 90 && qBlue(p) < 90;
            mask.setPixel(x, y, red ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    }
    return mask;
}

// Where the text lands on the canvas does not matter, since normalised crops to the ink. The font
// has to be registered beforehand, or Qt substitutes another one.
Shape reference(int number) {
    QImage mask(240, 120, QImage::Format_Grayscale8);
    mask.fill(Qt::black);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(80);
    QPainterPath path;
    path.addText(20, 100, font, QString::number(number));
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, Qt::white);
    // Painting must end before the mask is read.
    painter.end();
    return normalised(mask);
}

// The squared differences are summed without taking a root, which leaves the order of nearness
// unchanged.
float distance(const Shape& a, const Shape& b) {
    float sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    }
    return sum;
}

class NumberPictures : public testing::Test {
  protected:
    // Runs before the suite's first test. The fonts come first because reference draws with them,
    // and clearing keeps number n at index n - 1 if the suite is set up again.
    static void SetUpTestSuite() {
        QDirIterator fonts(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")});
        while (fonts.hasNext()) {
            QFontDatabase::addApplicationFont(fonts.next());
        }
        references.clear();
        for (int n = 1; n <= 75; ++n) {
            references.push_back(reference(n));
        }
    }

    // On a tie the lower number stays. A picture without ink still gets some nearest number rather
    // than 0, so the blanks are tested by their distance from an empty shape instead.
    static int readNumber(const QImage& picture) {
        const Shape shape = normalised(redInk(picture));
        int best = 0;
        float bestDistance = std::numeric_limits<float>::max();
        for (int n = 1; n <= 75; ++n) {
            const float d = distance(shape, references[static_cast<std::size_t>(n - 1)]);
            if (d < bestDistance) {
                bestDistance = d;
                best = n;
            }
        }
        return best;
    }

    static inline std::vector<Shape> references;
};

struct Family {
    int offset;
    QRgb background;
};

TEST_F(NumberPictures, ShowTheirNumberOnTheirColour) {
    for (const Family family :
         {Family{0, qRgb(0xC0, 0xC0, 0xFF)}, Family{100, qRgb(0, 0x80, 0xFF)}}) {
        for (int n = 1; n <= 75; ++n) {
            // The offset is only in the file name: picture 117 must read as 17.
            const QString name = QString::number(n + family.offset);
            for (const char* suffix : {".png", "@2x.png"}) {
                const QImage picture(QStringLiteral(":/bitmaps/") + name + QLatin1String(suffix));
                ASSERT_FALSE(picture.isNull()) << qPrintable(name) << suffix;
                EXPECT_EQ(readNumber(picture), n) << qPrintable(name) << suffix;
                for (const QPoint corner :
                     {QPoint(1, 1), QPoint(picture.width() - 2, picture.height() - 2)}) {
                    // The mask drops the alpha byte, so only the colour is compared.
                    EXPECT_EQ(picture.pixel(corner) & 0xFFFFFF, family.background & 0xFFFFFF)
                        << qPrintable(name) << suffix;
                }
            }
        }
    }
}

TEST_F(NumberPictures, BlanksCarryNoInk) {
    for (const char* name : {"BLANKA", "BLANKB", "BLANK"}) {
        const QImage picture(QStringLiteral(":/bitmaps/%1.png").arg(QLatin1String(name)));
        ASSERT_FALSE(picture.isNull()) << name;
        const Shape ink = normalised(redInk(picture));
        // Without ink normalised returns plain zeros, so the comparison can be exact.
        EXPECT_EQ(distance(ink, Shape{}), 0.0F) << name;
    }
    EXPECT_EQ(QImage(QStringLiteral(":/bitmaps/BLANKB.png")),
              QImage(QStringLiteral(":/bitmaps/BLANK.png")));
    EXPECT_EQ(QImage(QStringLiteral(":/bitmaps/BLANKA.png")).pixel(30, 27) & 0xFFFFFF, 0xC0C0FFu);
    EXPECT_EQ(QImage(QStringLiteral(":/bitmaps/BLANKB.png")).pixel(30, 27) & 0xFFFFFF, 0x0080FFu);
}

} // namespace
