#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <future>

namespace quillbay {

// Reads a PNG of the resources without probing every image plugin.
QImage readPng(const QString& path);

// Pictures being decoded by a BitmapPrefetch, by resource path; GUI thread only.
QHash<QString, std::shared_future<QImage>>& pendingImages();

// The picture at this path: the prefetched one when a prefetch holds it,
// otherwise read now.
QImage takeImage(const QString& path);

// What QPixmap holds on the raster back end, so that turning the image into a
// pixmap on the GUI thread converts nothing.
QImage pixmapReady(QImage image);

} // namespace quillbay
