#include "png_images.h"

#include "compiled_in_pages.h"

#include <QImageReader>

namespace quillbay {

// Every picture of the game is a PNG. Naming the format, with detection off,
// spares Qt loading every image plugin (and Qt Svg with one) to ask each
// whether it reads PNG.
QImage readPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    // Decoded, the picture lives in the image alone.
    giveBackCompiledInPages(path);
    return image;
}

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

QImage pixmapReady(QImage image) {
    if (image.isNull()) {
        return image;
    }
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

} // namespace quillbay
