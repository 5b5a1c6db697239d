// quillbay-artgen OUTPUT_DIR FONT_DIR
//   Renders every registered artwork into OUTPUT_DIR/<folder>/NAME.png and
//   NAME@2x.png, lettered with the fonts of FONT_DIR, and writes
//   OUTPUT_DIR/art.qrc listing them, ready for rcc.
// quillbay-artgen --language LANGUAGE CATALOGUE.qm OUTPUT_DIR FONT_DIR
//   Renders, in that language, the pictures whose words it translates, into
//   OUTPUT_DIR/bitmaps/LANGUAGE/, and their list into OUTPUT_DIR/art.qrc.
// quillbay-artgen --check (CATALOGUE.qm | --english | --pseudo) FONT_DIR [SHOW_DIR]
//   Renders everything in that language and names every word that does not
//   fit its box; --pseudo makes every word 40 % longer. Writes the pictures
//   into SHOW_DIR, flat, to look at, if given; else nothing.
#include "artwork.h"
#include "lettering.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>
#include <utility>

namespace {

using quillbay::art::Artwork;

// Tells whether any word came out other than its English.
class WatchedTranslator : public QTranslator {
  public:
    explicit WatchedTranslator(const QTranslator* words) : words_(words) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        QString result = words_ != nullptr ? words_->translate(context, source, disambiguation, n)
                                           : lengthened(QString::fromUtf8(source));
        if (!result.isNull() && result != QString::fromUtf8(source)) {
            translated_ = true;
        }
        return result;
    }
    bool takeTranslated() { return std::exchange(translated_, false); }

  private:
    // Every word 40 % longer, placeholders, numbers and line breaks kept: a
    // language longer than any a translator is likely to bring.
    static QString lengthened(const QString& text) {
        QString longer;
        QString word;
        const auto flush = [&] {
            longer += word + word.left((word.size() * 2 + 4) / 5);
            word.clear();
        };
        for (const QChar c : text) {
            if (c.isLetter()) {
                word += c;
            } else {
                flush();
                longer += c;
            }
        }
        flush();
        return longer;
    }

    const QTranslator* words_;
    mutable bool translated_ = false;
};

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

struct Drawn {
    QImage normal;
    QImage doubled; // null for icons, which have no @2x
    QStringList overflows;
};

// Draws a picture at 1x and 2x; where its words do not fit, all of its text
// again smaller, step by step, until they do at both scales.
Drawn draw(const Artwork& artwork) {
    const bool withDouble = artwork.folder != QLatin1String("icons");
    Drawn drawn;
    for (const qreal scale : {1.0, 0.95, 0.9, 0.85, 0.8, 0.75, 0.7}) {
        quillbay::art::setTextScale(scale);
        quillbay::art::takeOverflows();
        drawn.normal = render(artwork, 1);
        drawn.doubled = withDouble ? render(artwork, 2) : QImage();
        drawn.overflows = quillbay::art::takeOverflows();
        if (drawn.overflows.isEmpty()) {
            break;
        }
    }
    quillbay::art::setTextScale(1.0);
    return drawn;
}

void reportOverflows(const QString& key, const QStringList& overflows) {
    for (const QString& overflow : overflows) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(key), qPrintable(overflow));
    }
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QString xmlEscaped(const QString& text) {
    return text.toHtmlEscaped();
}

} // namespace

int check(const QTranslator* words, bool pseudo, const QString& showDir) {
    WatchedTranslator translator(words);
    if (words != nullptr || pseudo) {
        QCoreApplication::installTranslator(&translator);
    }
    int failures = 0;
    for (const Artwork& artwork : quillbay::art::registry()) {
        const Drawn drawn = draw(artwork);
        reportOverflows(artwork.folder + QLatin1Char('/') + artwork.name, drawn.overflows);
        if (!showDir.isEmpty() && QDir().mkpath(showDir)) {
            drawn.normal.save(QDir(showDir).filePath(artwork.name + QStringLiteral(".png")));
            if (!drawn.doubled.isNull()) {
                drawn.doubled.save(
                    QDir(showDir).filePath(artwork.name + QStringLiteral("@2x.png")));
            }
        }
        failures += static_cast<int>(drawn.overflows.size());
    }
    if (failures > 0) {
        std::fprintf(stderr, "%d words do not fit their boxes\n", failures);
    }
    return failures > 0 ? 1 : 0;
}

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    QString language;
    QTranslator words;
    const auto loadWords = [&](const QString& file) {
        if (!words.load(file)) {
            std::fprintf(stderr, "cannot load the translation %s\n", qPrintable(file));
            return false;
        }
        return true;
    };
    if ((arguments.size() == 3 || arguments.size() == 4) &&
        arguments[0] == QLatin1String("--check")) {
        const QString showDir = arguments.value(3);
        QStringList fontFiles;
        if (!registerFonts(arguments[2], fontFiles)) {
            return 1;
        }
        if (arguments[1] == QLatin1String("--english")) {
            return check(nullptr, false, showDir);
        }
        if (arguments[1] == QLatin1String("--pseudo")) {
            return check(nullptr, true, showDir);
        }
        return loadWords(arguments[1]) ? check(&words, false, showDir) : 1;
    }
    if (arguments.size() == 5 && arguments[0] == QLatin1String("--language")) {
        language = arguments[1];
        if (!loadWords(arguments[2])) {
            return 1;
        }
        arguments = arguments.mid(3);
    }
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: quillbay-artgen [--language LANGUAGE CATALOGUE.qm] "
                             "OUTPUT_DIR FONT_DIR\n"
                             "       quillbay-artgen --check (CATALOGUE.qm | --english | "
                             "--pseudo) FONT_DIR [SHOW_DIR]\n");
        return 2;
    }
    const QDir out(arguments[0]);
    QStringList fontFiles;
    if (!registerFonts(arguments[1], fontFiles)) {
        return 1;
    }
    WatchedTranslator translator(&words);
    if (!language.isEmpty()) {
        QCoreApplication::installTranslator(&translator);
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
        translator.takeTranslated();
        const Drawn drawn = draw(artwork);
        reportOverflows(key, drawn.overflows);
        // A language has its own copy only of the pictures its words change.
        if (!language.isEmpty() && !translator.takeTranslated()) {
            continue;
        }
        const QString stem = language.isEmpty() ? key
                                                : artwork.folder + QLatin1Char('/') + language +
                                                      QLatin1Char('/') + artwork.name;
        index += (stem + QLatin1Char('\t') + artwork.window + QLatin1Char('\n')).toUtf8();
        if (!out.mkpath(QFileInfo(stem).path())) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(out.filePath(stem)));
            return 1;
        }
        for (const auto& [image, suffix] :
             {std::pair{&drawn.normal, ".png"}, std::pair{&drawn.doubled, "@2x.png"}}) {
            if (image->isNull()) {
                continue;
            }
            const QString alias = stem + QLatin1String(suffix);
            const QString path = out.filePath(alias);
            if (!image->save(path, "PNG")) {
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
    const QString indexAlias = language.isEmpty()
                                   ? QStringLiteral("artwork/index.txt")
                                   : QStringLiteral("artwork/index-%1.txt").arg(language);
    if (!out.mkpath(QStringLiteral("artwork")) || !writeFile(out.filePath(indexAlias), index)) {
        std::fprintf(stderr, "cannot write the artwork index\n");
        return 1;
    }
    addEntry(indexAlias, out.absoluteFilePath(indexAlias));
    list << "</qresource>\n</RCC>\n";
    list.flush();

    if (!writeFile(out.filePath(QStringLiteral("art.qrc")), qrc.toUtf8())) {
        std::fprintf(stderr, "cannot write the resource list\n");
        return 1;
    }
    return 0;
}
