#include "cursor_and_icon.h"

#include "png_images.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>

namespace quillbay {

namespace {

QStringList iconPaths() {
    QStringList paths;
    QDirIterator it(QStringLiteral(":/icons"), {QStringLiteral("BINGO*.png")});
    while (it.hasNext()) {
        paths << it.next();
    }
    return paths;
}

} // namespace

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

} // namespace quillbay
