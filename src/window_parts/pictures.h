#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <memory>

namespace quillbay {

// A bitmap of the game by its name or number ("MAP", "CHEST", "17", "117"),
// taken from the resources compiled into the program and lettered in the
// player's language. On a high-DPI screen the @2x variant is used, so
// pictures stay crisp. Pixmaps are cached after the first load. An unknown
// name gives a null pixmap.
QPixmap loadBitmap(const QString& name, qreal devicePixelRatio = 0);

// Reads the bitmap at this resource path with its words drawn in, or gives
// a null image for one without words; programs with the game's pictures set
// one (the browser's pictures have no words). It may run on the prefetch's
// thread.
using PictureLettering = QImage (*)(const QString& path);
void setPictureLettering(PictureLettering lettering);
PictureLettering pictureLettering();

// A folder where lettered bitmaps are kept between runs, by their picture
// and their words, so a start in the same language draws no words; none
// (the default) keeps them in memory alone. Set it before loading any.
void setLetteredPictureFolder(const QString& folder);
QString letteredPictureFolder();

// Decodes the bitmaps of these names, and the window icon's sizes, on a thread
// of its own while the start-up goes on; loadBitmap and bingoWindowIcon then take
// them from it instead of decoding them again. Create it once the application
// exists (the screen decides between 1x and 2x); destroying it waits for the
// thread.
class BitmapPrefetch {
  public:
    explicit BitmapPrefetch(const QStringList& names);
    ~BitmapPrefetch();
    BitmapPrefetch(const BitmapPrefetch&) = delete;
    BitmapPrefetch& operator=(const BitmapPrefetch&) = delete;

  private:
    struct Work;
    std::unique_ptr<Work> work_;
};

} // namespace quillbay
