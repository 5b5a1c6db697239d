// The game's bitmaps are lettered as they are loaded: every program linked
// with the game's pictures hands this to the shell's loader.
#include "picture_words.h"
#include "pictures.h"

#include <QFile>
#include <QSet>

namespace quillbay::art {
namespace {

// The bitmaps the build drew without some of their words, by the index the
// build wrote beside them.
const QSet<QString>& letteredBitmaps() {
    static const QSet<QString> names = [] {
        QSet<QString> lettered;
        QFile index(QStringLiteral(":/artwork/index.txt"));
        if (index.open(QIODevice::ReadOnly | QIODevice::Text)) {
            while (!index.atEnd()) {
                const QList<QByteArray> fields = index.readLine().trimmed().split('\t');
                if (fields.size() > 2 && fields[2] == "words" && fields[0].startsWith("bitmaps/")) {
                    lettered.insert(QString::fromUtf8(fields[0].mid(8)));
                }
            }
        }
        return lettered;
    }();
    return names;
}

// ":/bitmaps/MAP@2x.png" -> "MAP"
QString bitmapName(const QString& path) {
    QString name = path.section(QLatin1Char('/'), -1);
    name.chop(4);
    if (name.endsWith(QLatin1String("@2x"))) {
        name.chop(3);
    }
    return name;
}

QImage lettered(const QString& path, QImage picture) {
    if (!path.startsWith(QLatin1String(":/bitmaps/")) || picture.isNull()) {
        return picture;
    }
    const QString name = bitmapName(path);
    if (!letteredBitmaps().contains(name)) {
        return picture;
    }
    const Artwork* artwork = findArtwork(QStringLiteral("bitmaps"), name);
    if (artwork == nullptr) {
        return picture;
    }
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(path.endsWith(QLatin1String("@2x.png")) ? 2.0 : 1.0);
    letterPicture(*artwork, picture);
    picture.setDevicePixelRatio(1.0);
    return picture;
}

const bool letters = (setPictureLettering(&lettered), true);

} // namespace
} // namespace quillbay::art
