#include "bitmaps.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>

namespace quillbay {

QPixmap loadBitmap(const QString& name, qreal devicePixelRatio) {
    if (devicePixelRatio <= 0) {
        devicePixelRatio = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
    }
    const bool highDpi = devicePixelRatio > 1.0;
    static QHash<QString, QPixmap> cache;
    const QString key = name + (highDpi ? QStringLiteral("@2x") : QString());
    if (const auto found = cache.constFind(key); found != cache.constEnd()) {
        return *found;
    }
    QPixmap pixmap;
    const QString base = QStringLiteral(":/bitmaps/") + name;
    if (highDpi && QFile::exists(base + QStringLiteral("@2x.png"))) {
        pixmap.load(base + QStringLiteral("@2x.png"));
        pixmap.setDevicePixelRatio(2.0);
    } else {
        pixmap.load(base + QStringLiteral(".png"));
    }
    cache.insert(key, pixmap);
    return pixmap;
}

QCursor handCursor() {
    // The hot spot is stored beside the picture by the art pipeline.
    const qreal ratio = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
    const bool highDpi = ratio > 1.0;
    QPixmap pixmap(highDpi ? QStringLiteral(":/cursors/HAND@2x.png")
                           : QStringLiteral(":/cursors/HAND.png"));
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
    QDirIterator it(QStringLiteral(":/icons"), {QStringLiteral("BINGO*.png")});
    while (it.hasNext()) {
        icon.addFile(it.next());
    }
    return icon;
}

void registerBundledFonts() {
    QDirIterator it(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")});
    while (it.hasNext()) {
        QFontDatabase::addApplicationFont(it.next());
    }
}

} // namespace quillbay
