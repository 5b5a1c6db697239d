/*
 * Turns bitmap names into pixmaps: a name becomes a resource path, the lettering function or the
 * plain PNG reader gives the image, and loadBitmap caches the result. BitmapPrefetch decodes such
 * paths ahead on a worker thread, with a future for each in pendingImages(), where loadBitmap
 * finds it. The worker never touches that map, only its own promises. The lettering function is
 * read there without a lock, so it must be set before a prefetch starts.
 */
#include "pictures.h"

#include "cursor_and_icon.h"
#include "png_images.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>

#include <future>
#include <thread>
#include <utility>
#include <vector>

namespace quillbay {

namespace {

PictureLettering& lettering() {
    static PictureLettering function = nullptr;
    return function;
}

QString& letteredFolder() {
    static QString folder;
    return folder;
}

QImage letteredImage(const QString& path) {
    const PictureLettering letter = lettering();
    QImage image = letter != nullptr ? letter(path) : QImage();
    return pixmapReady(image.isNull() ? readPng(path) : std::move(image));
}

QString bitmapPath(const QString& name, bool highDpi) {
    const QString base = QStringLiteral(":/bitmaps/") + name;
    // A picture without a 2x variant falls back to the 1x file, even on a high-DPI screen.
    if (highDpi && QFile::exists(base + QStringLiteral("@2x.png"))) {
        return base + QStringLiteral("@2x.png");
    }
    return base + QStringLiteral(".png");
}

bool highDpiFor(qreal devicePixelRatio) {
    // Zero or less means no known ratio, so the application's decides. Anything above 1.0 counts
    // as high, so 1.25 already asks for the 2x picture.
    if (devicePixelRatio <= 0) {
        devicePixelRatio = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
    }
    return devicePixelRatio > 1.0;
}

} // namespace

// Pixmaps already in loadBitmap's cache keep the lettering they were made with.
void setPictureLettering(PictureLettering function) {
    lettering() = function;
}

PictureLettering pictureLettering() {
    return lettering();
}

void setLetteredPictureFolder(const QString& folder) {
    letteredFolder() = folder;
}

QString letteredPictureFolder() {
    return letteredFolder();
}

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
        // A repeated path, or one an earlier prefetch still holds, is skipped, so each entry has
        // one promise behind it.
        if (pending.contains(path)) {
            continue;
        }
        std::promise<QImage> promise;
        pending.insert(path, promise.get_future().share());
        work_->images.emplace_back(path, std::move(promise));
    }
    // Started only once the list is complete: growing the vector later could move the promises
    // while the worker uses them.
    work_->thread = std::thread([work = work_.get()] {
        for (auto& [path, image] : work->images) {
            image.set_value(letteredImage(path));
        }
    });
}

BitmapPrefetch::~BitmapPrefetch() {
    // Joined before anything is freed, as the worker uses work_ through a bare pointer. Pictures
    // nobody took then leave the map.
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
    auto& pending = pendingImages();
    const auto prefetched = pending.find(path);
    QImage image;
    if (prefetched != pending.end()) {
        // Blocks until the worker has finished this picture, if it has not yet.
        image = prefetched->get();
        pending.erase(prefetched);
    } else {
        image = letteredImage(path);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    // Tested on the path, not on highDpi, because of the 1x fallback. At ratio 2.0 a 660 pixel
    // wide picture covers 330 logical pixels.
    if (path.endsWith(QStringLiteral("@2x.png"))) {
        pixmap.setDevicePixelRatio(2.0);
    }
    cache.insert(key, pixmap);
    return pixmap;
}

} // namespace quillbay
