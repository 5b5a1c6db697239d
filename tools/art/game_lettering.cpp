// The game's bitmaps are lettered as they are loaded: every program linked
// with the game's pictures hands this to the shell's loader.
#include "compiled_in_pages.h"
#include "game_language.h"
#include "picture_words.h"
#include "pictures.h"
#include "png_images.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <QSet>
#include <cstring>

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

QByteArray resourceHash(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (file.open(QIODevice::ReadOnly)) {
        hash.addData(&file);
    }
    return hash.result();
}

// The words of a picture are the game's catalogue's; a picture lettered once
// is kept under a name made of the picture and the catalogue, so a changed
// picture or catalogue letters anew.
QString keptPicture(const QString& path, const QString& folder) {
    // The catalogue's hash, not the catalogue: it is kept for the whole run.
    static const QByteArray words = [] {
        const QString language = pictureLanguage();
        return language.toUtf8() + '\n' +
               resourceHash(QStringLiteral(":/translations/quillbay_%1.qm").arg(language));
    }();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(path.toUtf8());
    hash.addData(resourceHash(path));
    // A picture read back from the folder never decodes its PNG.
    giveBackCompiledInPages(path);
    hash.addData(words);
    return folder + QLatin1Char('/') + QString::fromLatin1(hash.result().toHex().left(32));
}

// Kept as the very pixels drawn, premultiplied, so a picture read back is
// the one lettered to the bit, and reading it decodes nothing.
constexpr char KeptMark[] = "quillbay lettered 1\n";

QImage readKept(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = in.readAll();
    const qsizetype head = sizeof KeptMark - 1 + 2 * sizeof(qint32);
    if (bytes.size() < head || !bytes.startsWith(KeptMark)) {
        return {};
    }
    qint32 size[2];
    std::memcpy(size, bytes.constData() + sizeof KeptMark - 1, sizeof size);
    if (size[0] <= 0 || size[1] <= 0 || size[0] > 4096 || size[1] > 4096 ||
        bytes.size() != head + qsizetype{size[0]} * size[1] * 4) {
        return {};
    }
    QImage image(size[0], size[1], QImage::Format_ARGB32_Premultiplied);
    std::memcpy(image.bits(), bytes.constData() + head,
                static_cast<std::size_t>(image.sizeInBytes()));
    return image;
}

// The folder holds at most this much; the pictures kept longest ago go first
// (those of another language, or of a build before).
constexpr qint64 KeptAtMost = qint64{64} << 20;

void makeRoom(const QString& folder, qint64 needed) {
    QFileInfoList kept = QDir(folder).entryInfoList(QDir::Files, QDir::Time);
    qint64 total = needed;
    for (const QFileInfo& file : kept) {
        total += file.size();
    }
    while (total > KeptAtMost && !kept.isEmpty()) {
        total -= kept.last().size();
        QFile::remove(kept.takeLast().filePath());
    }
}

void keep(const QString& file, const QImage& image) {
    makeRoom(QFileInfo(file).path(), image.sizeInBytes());
    QSaveFile out(file);
    const qint32 size[2] = {image.width(), image.height()};
    // Written whole or not at all, so a reader never finds half a picture.
    if (out.open(QIODevice::WriteOnly) && out.write(KeptMark, sizeof KeptMark - 1) > 0 &&
        out.write(reinterpret_cast<const char*>(size), sizeof size) == sizeof size &&
        out.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) ==
            image.sizeInBytes()) {
        out.commit();
    }
}

QImage lettered(const QString& path) {
    if (!path.startsWith(QLatin1String(":/bitmaps/"))) {
        return {};
    }
    const QString name = bitmapName(path);
    const Artwork* artwork =
        letteredBitmaps().contains(name) ? findArtwork(QStringLiteral("bitmaps"), name) : nullptr;
    if (artwork == nullptr) {
        return {};
    }
    const QString folder = letteredPictureFolder();
    const QString kept = folder.isEmpty() ? QString() : keptPicture(path, folder);
    if (!kept.isEmpty()) {
        if (QImage image = readKept(kept); !image.isNull()) {
            return image;
        }
    }
    QImage picture = readPng(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(path.endsWith(QLatin1String("@2x.png")) ? 2.0 : 1.0);
    letterPicture(*artwork, picture);
    picture.setDevicePixelRatio(1.0);
    if (!kept.isEmpty() && picture.bytesPerLine() == picture.width() * 4 && QDir().mkpath(folder)) {
        keep(kept, picture);
    }
    return picture;
}

const bool letters = (setPictureLettering(&lettered), true);

} // namespace
} // namespace quillbay::art
