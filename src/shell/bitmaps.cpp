#include "bitmaps.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>

#include <future>
#include <thread>
#include <utility>
#include <vector>

namespace quillbay {

namespace {

// Every picture of the game is a PNG. Naming the format, with detection off,
// spares Qt loading every image plugin (and Qt Svg with one) to ask each
// whether it reads PNG.
QImage readPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Pictures being decoded by a BitmapPrefetch, by resource path; GUI thread only.
QHash<QString, std::shared_future<QImage>>& pendingImages() {
    static QHash<QString, std::shared_future<QImage>> pending;
    return pending;
}

QImage takeImage(const QString& path) {
    auto& pending = pendingImages();
    if (const auto found = pending.find(path); found != pending.end()) {
        const QImage image = found->get();
        pending.erase(found);
        return image;
    }
    return readPng(path);
}

QString bitmapPath(const QString& name, bool highDpi) {
    const QString base = QStringLiteral(":/bitmaps/") + name;
    if (highDpi && QFile::exists(base + QStringLiteral("@2x.png"))) {
        return base + QStringLiteral("@2x.png");
    }
    return base + QStringLiteral(".png");
}

bool highDpiFor(qreal devicePixelRatio) {
    if (devicePixelRatio <= 0) {
        devicePixelRatio = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
    }
    return devicePixelRatio > 1.0;
}

QStringList iconPaths() {
    QStringList paths;
    QDirIterator it(QStringLiteral(":/icons"), {QStringLiteral("BINGO*.png")});
    while (it.hasNext()) {
        paths << it.next();
    }
    return paths;
}

// The sizes window managers and task bars draw; X11 sends every size given in
// _NET_WM_ICON, converted on the GUI thread, and 256 alone is most of it.
QStringList windowIconPaths() {
    QStringList paths;
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        const QString path = QStringLiteral(":/icons/BINGO-%1.png").arg(size);
        if (QFile::exists(path)) {
            paths << path;
        }
    }
    return paths;
}

// What QPixmap holds on the raster back end, so that turning the image into a
// pixmap on the GUI thread converts nothing.
QImage pixmapReady(QImage image) {
    if (image.isNull()) {
        return image;
    }
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

} // namespace

struct BitmapPrefetch::Work {
    std::vector<std::pair<QString, std::promise<QImage>>> images;
    std::thread thread;
};

BitmapPrefetch::BitmapPrefetch(const QStringList& names) : work_(std::make_unique<Work>()) {
    const bool highDpi = highDpiFor(0);
    QStringList paths;
    for (const QString& name : names) {
        paths << bitmapPath(name, highDpi);
    }
    paths << windowIconPaths();
    auto& pending = pendingImages();
    for (const QString& path : paths) {
        if (pending.contains(path)) {
            continue;
        }
        std::promise<QImage> promise;
        pending.insert(path, promise.get_future().share());
        work_->images.emplace_back(path, std::move(promise));
    }
    work_->thread = std::thread([work = work_.get()] {
        for (auto& [path, image] : work->images) {
            image.set_value(pixmapReady(readPng(path)));
        }
    });
}

BitmapPrefetch::~BitmapPrefetch() {
    work_->thread.join();
    auto& pending = pendingImages();
    for (const auto& image : work_->images) {
        pending.remove(image.first);
    }
}

QPixmap loadBitmap(const QString& name, qreal devicePixelRatio) {
    const bool highDpi = highDpiFor(devicePixelRatio);
    static QHash<QString, QPixmap> cache;
    const QString key = name + (highDpi ? QStringLiteral("@2x") : QString());
    if (const auto found = cache.constFind(key); found != cache.constEnd()) {
        return *found;
    }
    const QString path = bitmapPath(name, highDpi);
    QPixmap pixmap = QPixmap::fromImage(pixmapReady(takeImage(path)));
    if (path.endsWith(QStringLiteral("@2x.png"))) {
        pixmap.setDevicePixelRatio(2.0);
    }
    cache.insert(key, pixmap);
    return pixmap;
}

QCursor handCursor() {
    // The hot spot is stored beside the picture by the art pipeline.
    const qreal ratio = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
    const bool highDpi = ratio > 1.0;
    QPixmap pixmap = QPixmap::fromImage(readPng(highDpi ? QStringLiteral(":/cursors/HAND@2x.png")
                                                        : QStringLiteral(":/cursors/HAND.png")));
    if (pixmap.isNull()) {
        return QCursor(Qt::PointingHandCursor);
    }
    if (highDpi) {
        pixmap.setDevicePixelRatio(2.0);
    }
    int hotX = 0;
    int hotY = 0;
    QFile hotspot(QStringLiteral(":/cursors/HAND.hotspot"));
    if (hotspot.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> parts = hotspot.readAll().simplified().split(' ');
        if (parts.size() == 2) {
            hotX = parts[0].toInt();
            hotY = parts[1].toInt();
        }
    }
    return QCursor(pixmap, hotX, hotY);
}

QIcon bingoIcon() {
    QIcon icon;
    for (const QString& path : iconPaths()) {
        icon.addPixmap(QPixmap::fromImage(pixmapReady(takeImage(path))));
    }
    return icon;
}

QIcon bingoWindowIcon() {
    QIcon icon;
    for (const QString& path : windowIconPaths()) {
        icon.addPixmap(QPixmap::fromImage(pixmapReady(takeImage(path))));
    }
    return icon;
}

void registerBundledFonts() {
    // Each face registered costs its bytes and a FreeType scan; the game's
    // windows draw only this one, the pictures having their lettering drawn in.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSerif-Bold.ttf"));
}

} // namespace quillbay
