#include "picture_words.h"

#include "lettering.h"

#include <QHash>
#include <QPainter>

#include <thread>

namespace quillbay::art {

namespace {

constexpr auto Hints =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

const QHash<QString, const Artwork*>& artworks() {
    static const QHash<QString, const Artwork*> byKey = [] {
        QHash<QString, const Artwork*> keys;
        for (const Artwork& artwork : registry()) {
            keys.insert(artwork.folder + QLatin1Char('/') + artwork.name, &artwork);
        }
        return keys;
    }();
    return byKey;
}

} // namespace

const Artwork* findArtwork(const QString& folder, const QString& name) {
    return artworks().value(folder + QLatin1Char('/') + name, nullptr);
}

QImage drawPicture(const Artwork& artwork, int scale, bool* withWords) {
    QImage image(artwork.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(Hints);
    {
        const LayerPass pass(artwork.folder == QLatin1String("bitmaps") ? Layer::Picture
                                                                        : Layer::All);
        takeWordsLeftOut();
        artwork.paint(painter);
        const bool leftOut = takeWordsLeftOut();
        if (withWords != nullptr) {
            *withWords = leftOut;
        }
    }
    painter.end();
    image.setDevicePixelRatio(1);
    return image;
}

namespace {

QStringList letterHere(const Artwork& artwork, QImage& picture) {
    const QImage bare = picture;
    QStringList overflows;
    for (const qreal share : {1.0, 0.95, 0.9, 0.85, 0.8, 0.75, 0.7}) {
        setTextScale(share);
        takeOverflows();
        QImage image = bare.copy();
        image.setDevicePixelRatio(bare.devicePixelRatio());
        {
            NullCanvas nothing(bare.devicePixelRatio());
            QPainter drawing(&nothing);
            drawing.setRenderHints(Hints);
            QPainter words(&image);
            words.setRenderHints(Hints);
            const LayerPass pass(Layer::Words, &words);
            artwork.paint(drawing);
        }
        overflows = takeOverflows();
        picture = image;
        if (overflows.isEmpty()) {
            break;
        }
    }
    setTextScale(1.0);
    return overflows;
}

} // namespace

QStringList letterPicture(const Artwork& artwork, QImage& picture) {
    // Qt's glyph cache places a font's glyphs by what that font drew first in
    // the thread, and a thread's fonts outlive a picture: a picture lettered
    // after others could come out a shade different. A thread of its own
    // gives each picture the same fresh fonts whenever and in whatever order
    // it is loaded.
    QStringList overflows;
    std::thread([&] { overflows = letterHere(artwork, picture); }).join();
    return overflows;
}

} // namespace quillbay::art
