// quillbay-artgen OUTPUT_DIR FONT_DIR
//   Renders every registered artwork into OUTPUT_DIR/<folder>/NAME.png and
//   NAME@2x.png, the bitmaps without their words (the game draws those in at
//   run time) and drawn with the fonts of FONT_DIR, and writes two resource
//   lists for rcc: OUTPUT_DIR/art.qrc, the game's, and OUTPUT_DIR/browser.qrc,
//   the browser's toolbar pictures and the game's icon.
#include "artwork.h"
#include "picture_words.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

#include <cstdio>
#include <utility>

namespace {

using quillbay::art::Artwork;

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

// Written beside its place and renamed into it, so that rcc, or anything
// else reading the folder, never takes in half a picture.
bool writeImage(const QString& path, const QImage& image) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

class ResourceList {
  public:
    void add(const QString& alias, const QString& file) {
        text_ += QStringLiteral("  <file alias=\"%1\">%2</file>\n")
                     .arg(alias.toHtmlEscaped(), file.toHtmlEscaped());
    }
    bool write(const QString& path) const {
        return writeFile(path, (QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n"
                                               "<qresource prefix=\"/\">\n") +
                                text_ + QStringLiteral("</qresource>\n</RCC>\n"))
                                   .toUtf8());
    }

  private:
    QString text_;
};

// The browser shows its toolbar's pictures and the game's icon, nothing else.
bool forBrowser(const Artwork& artwork) {
    return artwork.folder == QLatin1String("icons") ||
           artwork.window == QLatin1String("frmBrowser");
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: quillbay-artgen OUTPUT_DIR FONT_DIR\n");
        return 2;
    }
    const QDir out(arguments[0]);
    QStringList fontFiles;
    if (!registerFonts(arguments[1], fontFiles)) {
        return 1;
    }

    ResourceList game;
    ResourceList browser;
    // Which window shows each picture, for the catalogue's contact sheets, and
    // which bitmaps the game letters.
    QByteArray index;
    QSet<QString> seen;
    for (const Artwork& artwork : quillbay::art::registry()) {
        const QString key = artwork.folder + QLatin1Char('/') + artwork.name;
        if (seen.contains(key) || artwork.size.isEmpty() || !artwork.paint) {
            std::fprintf(stderr, "artwork %s is doubled or incomplete\n", qPrintable(key));
            return 1;
        }
        seen.insert(key);
        if (!out.mkpath(artwork.folder)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(out.filePath(artwork.folder)));
            return 1;
        }
        bool withWords = false;
        const auto save = [&](int scale, const char* suffix) {
            bool words = false;
            const QImage image = quillbay::art::drawPicture(artwork, scale, &words);
            withWords = withWords || words;
            const QString alias = key + QLatin1String(suffix);
            if (!writeImage(out.filePath(alias), image)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(alias)));
                return false;
            }
            game.add(alias, out.absoluteFilePath(alias));
            if (forBrowser(artwork)) {
                browser.add(alias, out.absoluteFilePath(alias));
            }
            return true;
        };
        // Icons come in sizes of their own, with no @2x.
        if (!save(1, ".png") || (artwork.folder != QLatin1String("icons") && !save(2, "@2x.png"))) {
            return 1;
        }
        index += (key + QLatin1Char('\t') + artwork.window +
                  (withWords ? QStringLiteral("\twords") : QString()) + QLatin1Char('\n'))
                     .toUtf8();
        if (artwork.hotspot) {
            const QString alias = key + QStringLiteral(".hotspot");
            const QByteArray text = QByteArray::number(artwork.hotspot->x()) + ' ' +
                                    QByteArray::number(artwork.hotspot->y()) + '\n';
            if (!writeFile(out.filePath(alias), text)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(alias));
                return 1;
            }
            game.add(alias, out.absoluteFilePath(alias));
        }
    }
    const QString indexAlias = QStringLiteral("artwork/index.txt");
    if (!out.mkpath(QStringLiteral("artwork")) || !writeFile(out.filePath(indexAlias), index)) {
        std::fprintf(stderr, "cannot write the artwork index\n");
        return 1;
    }
    game.add(indexAlias, out.absoluteFilePath(indexAlias));
    if (!game.write(out.filePath(QStringLiteral("art.qrc"))) ||
        !browser.write(out.filePath(QStringLiteral("browser.qrc")))) {
        std::fprintf(stderr, "cannot write the resource lists\n");
        return 1;
    }
    return 0;
}
