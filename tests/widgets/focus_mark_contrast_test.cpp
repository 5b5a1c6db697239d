/*
 * Grabs a picture box with and without the focus mark over it and compares the two images pixel by
 * pixel. boxPictures gathers the distinct picture names, and the one test loops over them with a
 * single view and a single mark. depth tells how far a pixel lies from the edge, which picks out
 * both the ring and the line it is measured against. Names that fall short are collected, so one
 * run reports them together.
 */
#include "box_face.h"
#include "focus_mark.h"
#include "focus_ring.h"
#include "picture_view.h"
#include "pictures.h"
#include "twips.h"

#include <QImage>
#include <QSet>
#include <QTest>

#include <cmath>

using namespace quillbay;

namespace {

// Relative luminance and contrast ratio as WCAG 2 defines them.
double luminance(QRgb pixel) {
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
           0.0722 * channel(qBlue(pixel));
}

// The lighter pixel goes on top whichever argument it is, so the order of a and b does not matter
// and the result is at least 1. Black against white gives 1.05 / 0.05 = 21.
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every bitmap a card cell or a reel box can show.
QStringList boxPictures() {
    QStringList names;
    // A name can come back empty, or be the same for several boxes or numbers. Both are skipped,
    // so each picture is measured once.
    const auto add = [&names](int box, Shows shows, int first, int last) {
        for (int number = first; number <= last; ++number) {
            const QString name = QString::fromStdString(
                pictureName(box, {shows, static_cast<std::int16_t>(number)}));
            if (!name.isEmpty() && !names.contains(name)) {
                names << name;
            }
        }
    };
    for (int box : {1, 13, 26}) {
        add(box, Shows::Number, 1, 75);
        for (Shows shows : {Shows::Empty, Shows::ClearedReel, Shows::ContinueShip,
                            Shows::GameOverShip, Shows::Skull, Shows::Free, Shows::Money,
                            Shows::WhiteWild, Shows::UsedBlueWild, Shows::UsedWhiteWild}) {
            add(box, shows, 0, 0);
        }
        add(box, Shows::Chest, 0, 4);
        add(box, Shows::BlueWild, 0, 4);
        add(box, Shows::HeldWhiteWild, 1, 4);
        add(box, Shows::Splash, 1, 6);
    }
    return names;
}

// Device pixels from the nearest edge of a w × h picture.
int depth(int x, int y, int w, int h) {
    // An edge pixel has depth 0: in a picture 10 wide, x = 9 gives 10 - 1 - 9 = 0.
    return std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
}

} // namespace

// The mark over each picture, as the screen shows it, measured as a focus
// indicator is: its pixels against the same pixels without it. Across every
// point of the ring some pixel changes by at least 3:1, and the pixels that
// do would fill a line two pixels wide all round the box.
class FocusMarkContrastTest : public QObject {
    Q_OBJECT

  private slots:
    void theMarkStandsOutOnEveryPicture() {
        QWidget board;
        board.resize(100, 100);
        auto* view = new PictureView(&board);
        view->setGeometry(twips::rect(300, 300, 945, 825));
        // Made after the view as its sibling, so the mark is stacked above it.
        auto* mark = new FocusMark(&board);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));

        const QStringList pictures = boxPictures();
        // Without a lower bound, an empty list would let the loop pass with nothing measured.
        QVERIFY(pictures.size() > 150);
        QStringList faint;
        for (const QString& picture : pictures) {
            QVERIFY2(!loadBitmap(picture).isNull(), qPrintable(picture));
            view->setPicture(picture);
            mark->hide();
            // The board is grabbed, not the view, because the mark is a sibling and would be
            // missing from the view's own image. The mark is hidden first since the round before
            // left it showing.
            const QImage bare = board.grab(view->geometry()).toImage();
            mark->showAround(view->geometry());
            const QImage marked = board.grab(view->geometry()).toImage();
            QCOMPARE(marked.size(), bare.size());
            // The images are in device pixels: at a scale of 2 the two-pixel line is 4 of them
            // wide.
            const double scale = marked.devicePixelRatio();
            const int ring = static_cast<int>(std::lround(focus_ring::Width * scale));
            const int line = static_cast<int>(std::lround(2 * scale));
            const int w = marked.width();
            const int h = marked.height();

            const auto stands = [&](int x, int y) {
                return contrast(marked.pixel(x, y), bare.pixel(x, y)) >= 3.0;
            };
            int standing = 0;
            int lineArea = 0;
            bool gap = false;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const int d = depth(x, y, w, h);
                    // In a picture 63 by 55 with a line of 2, this counts 63 × 55 - 59 × 51 = 456
                    // pixels.
                    lineArea += d < line ? 1 : 0;
                    standing += d < ring && stands(x, y) ? 1 : 0;
                }
            }
            const auto across = [&](auto at) {
                for (int d = 0; d < ring; ++d) {
                    if (at(d)) {
                        return true;
                    }
                }
                return false;
            };
            // The corners are left out, since there a strip across one side runs along the next
            // one. The loop ends at the first gap, so a later point cannot overwrite it.
            for (int x = ring; x < w - ring && !gap; ++x) {
                gap = !across([&](int d) { return stands(x, d); }) ||
                      !across([&](int d) { return stands(x, h - 1 - d); });
            }
            for (int y = ring; y < h - ring && !gap; ++y) {
                gap = !across([&](int d) { return stands(d, y); }) ||
                      !across([&](int d) { return stands(w - 1 - d, y); });
            }
            // Both halves are needed: a thick mark on one side could reach the area with a gap
            // elsewhere, and a closed but thin ring could fall short of it.
            if (gap || standing < lineArea) {
                faint << QStringLiteral("%1 (%2 of %3 pixels%4)")
                             .arg(picture)
                             .arg(standing)
                             .arg(lineArea)
                             .arg(gap ? QStringLiteral(", a gap") : QString());
            }
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(FocusMarkContrastTest)
#include "focus_mark_contrast_test.moc"
