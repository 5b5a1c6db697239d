// quillbay-artgen OUTPUT_DIR FONT_DIR
//
// Renders every registered artwork into OUTPUT_DIR/<folder>/NAME.png and
// NAME@2x.png and writes OUTPUT_DIR/art.qrc listing them together with the
// bundled fonts of FONT_DIR, ready for rcc.
#include "artwork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

#include <cstdio>

namespace {

using quillbay::art::Artwork;

QImage render(const Artwork& artwork, int scale) {
    QImage image(artwork.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    artwork.paint(painter);
    painter.end();
    image.setDevicePixelRatio(1);
    return image;
}

bool registerFonts(const QString& fontDir, QStringList& fontFiles) {
    const QFileInfoList fonts =
        QDir(fontDir).entryInfoList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    for (const QFileInfo& font : fonts) {
        if (QFontDatabase::addApplicationFont(font.absoluteFilePath()) < 0) {
            std::fprintf(stderr, "cannot load font %s\n", qPrintable(font.filePath()));
            return false;
        }
        fontFiles << font.absoluteFilePath();
    }
    if (fontFiles.isEmpty()) {
        std::fprintf(stderr, "no fonts in %s\n", qPrintable(fontDir));
        return false;
    }
    return true;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QString xmlEscaped(const QString& text) {
    return text.toHtmlEscaped();
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: quillbay-artgen OUTPUT_DIR FONT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QStringList fontFiles;
    if (!registerFonts(QString::fromLocal8Bit(argv[2]), fontFiles)) {
        return 1;
    }

    QString qrc;
    QTextStream list(&qrc);
    list << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    const auto addEntry = [&](const QString& alias, const QString& file) {
        list << "  <file alias=\"" << xmlEscaped(alias) << "\">" << xmlEscaped(file) << "</file>\n";
    };

    // Which window shows each picture, for the catalogue's contact sheets.
    QByteArray index;
    QSet<QString> seen;
    for (const Artwork& artwork : quillbay::art::registry()) {
        const QString key = artwork.folder + QLatin1Char('/') + artwork.name;
        if (seen.contains(key) || artwork.size.isEmpty() || !artwork.paint) {
            std::fprintf(stderr, "artwork %s is doubled or incomplete\n", qPrintable(key));
            return 1;
        }
        seen.insert(key);
        index += (key + QLatin1Char('\t') + artwork.window + QLatin1Char('\n')).toUtf8();
        if (!out.mkpath(artwork.folder)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(out.filePath(artwork.folder)));
            return 1;
        }
        // An icon group holds its sizes as separate pictures, so it has no @2x.
        const bool withDouble = artwork.folder != QLatin1String("icons");
        for (const int scale : {1, 2}) {
            if (scale == 2 && !withDouble) {
                continue;
            }
            const QString alias =
                key + (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
            const QString path = out.filePath(alias);
            if (!render(artwork, scale).save(path, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
            addEntry(alias, out.absoluteFilePath(alias));
        }
        if (artwork.hotspot) {
            const QString alias = key + QStringLiteral(".hotspot");
            const QByteArray text = QByteArray::number(artwork.hotspot->x()) + ' ' +
                                    QByteArray::number(artwork.hotspot->y()) + '\n';
            if (!writeFile(out.filePath(alias), text)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(alias));
                return 1;
            }
            addEntry(alias, out.absoluteFilePath(alias));
        }
    }
    const QString indexAlias = QStringLiteral("artwork/index.txt");
    if (!out.mkpath(QStringLiteral("artwork")) || !writeFile(out.filePath(indexAlias), index)) {
        std::fprintf(stderr, "cannot write the artwork index\n");
        return 1;
    }
    addEntry(indexAlias, out.absoluteFilePath(indexAlias));
    for (const QString& font : fontFiles) {
        addEntry(QStringLiteral("fonts/") + QFileInfo(font).fileName(), font);
    }
    list << "</qresource>\n</RCC>\n";
    list.flush();

    if (!writeFile(out.filePath(QStringLiteral("art.qrc")), qrc.toUtf8())) {
        std::fprintf(stderr, "cannot write the resource list\n");
        return 1;
    }
    return 0;
}
