// The words of every lettered bitmap fit their places as the game draws them,
// in the language the test is given: PICTURE_WORDS names a catalogue (.qm),
// or "pseudo" for every word 40 % longer, or nothing for English. The game
// letters the bitmaps as it loads them, so a language needs no pictures of
// its own.
#include "fonts.h"
#include "picture_words.h"
#include "pictures.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Every word 40 % longer, placeholders, numbers and line breaks kept: a
// language longer than any a translator is likely to bring.
class LongerWords : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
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
};

// The bitmaps the build left words out of, as its index lists them.
QStringList letteredBitmaps() {
    QStringList names;
    QFile index(QStringLiteral(":/artwork/index.txt"));
    if (index.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!index.atEnd()) {
            const QList<QByteArray> fields = index.readLine().trimmed().split('\t');
            if (fields.size() > 2 && fields[2] == "words" && fields[0].startsWith("bitmaps/")) {
                names << QString::fromUtf8(fields[0].mid(8));
            }
        }
    }
    return names;
}

class PicturesFit : public testing::Test {
  protected:
    void SetUp() override {
        quillbay::makeSureOfLabelFont();
        const QString words = qEnvironmentVariable("PICTURE_WORDS");
        if (words == QLatin1String("pseudo")) {
            translator_ = std::make_unique<LongerWords>();
        } else if (!words.isEmpty()) {
            auto catalogue = std::make_unique<QTranslator>();
            ASSERT_TRUE(catalogue->load(words)) << qPrintable(words);
            translator_ = std::move(catalogue);
        }
        if (translator_) {
            QCoreApplication::installTranslator(translator_.get());
        }
    }
    void TearDown() override {
        if (translator_) {
            QCoreApplication::removeTranslator(translator_.get());
        }
    }

    std::unique_ptr<QTranslator> translator_;
};

TEST_F(PicturesFit, EveryWordFitsItsPlaceAtOneAndTwoTimes) {
    const QStringList names = letteredBitmaps();
    ASSERT_TRUE(names.contains(QStringLiteral("MAP")));
    for (const QString& name : names) {
        const quillbay::art::Artwork* artwork =
            quillbay::art::findArtwork(QStringLiteral("bitmaps"), name);
        ASSERT_NE(artwork, nullptr) << qPrintable(name);
        for (const auto& [suffix, ratio] : {std::pair{".png", 1.0}, std::pair{"@2x.png", 2.0}}) {
            const QString path = QStringLiteral(":/bitmaps/") + name + QLatin1String(suffix);
            QImage picture = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            ASSERT_FALSE(picture.isNull()) << qPrintable(path);
            picture.setDevicePixelRatio(ratio);
            const QStringList overflows = quillbay::art::letterPicture(*artwork, picture);
            EXPECT_TRUE(overflows.isEmpty())
                << qPrintable(path) << ": " << qPrintable(overflows.join(QStringLiteral("; ")));
        }
    }
}

QByteArray pixels(const QImage& image) {
    return QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()),
                                    QCryptographicHash::Sha256);
}

// A language the build never saw: its words reach the board's map all the
// same, drawn into the one picture every language shares.
TEST(PseudoLanguage, IsDrawnWithNoPictureOfItsOwn) {
    quillbay::makeSureOfLabelFont();
    QDirIterator everything(QStringLiteral(":/bitmaps"), QDirIterator::Subdirectories);
    while (everything.hasNext()) {
        const QString path = everything.next();
        EXPECT_FALSE(everything.fileInfo().isDir()) << "a folder of pictures: " << qPrintable(path);
    }
    QImage bare(QStringLiteral(":/bitmaps/MAP.png"));
    ASSERT_FALSE(bare.isNull());
    bare = bare.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const quillbay::art::Artwork* map =
        quillbay::art::findArtwork(QStringLiteral("bitmaps"), QStringLiteral("MAP"));
    ASSERT_NE(map, nullptr);
    QImage english = bare;
    quillbay::art::letterPicture(*map, english);
    LongerWords longer;
    QCoreApplication::installTranslator(&longer);
    QImage pseudo = bare;
    EXPECT_TRUE(quillbay::art::letterPicture(*map, pseudo).isEmpty());
    QCoreApplication::removeTranslator(&longer);
    EXPECT_NE(pixels(english), pixels(bare)) << "the English words are missing";
    EXPECT_NE(pixels(pseudo), pixels(english)) << "the words are English";
}

// A lettered picture kept for the next start reads back as the one
// lettered; a kept file that is damaged is lettered anew and kept whole.
TEST(KeptPictures, ReadBackAsLetteredAndDamagedOnesAreLetteredAnew) {
    const quillbay::PictureLettering letter = quillbay::pictureLettering();
    ASSERT_NE(letter, nullptr);
    const QString path = QStringLiteral(":/bitmaps/ABOUT.png");
    quillbay::setLetteredPictureFolder({});
    const QImage lettered = letter(path);
    ASSERT_FALSE(lettered.isNull());

    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    quillbay::setLetteredPictureFolder(folder.path());
    EXPECT_EQ(letter(path), lettered) << "lettered with a folder to keep it in";
    const QStringList kept = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    const QString file = QDir(folder.path()).filePath(kept.front());
    EXPECT_EQ(letter(path), lettered) << "read back";

    QFile whole(file);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    whole.close();
    const struct {
        const char* damage;
        QByteArray bytes;
    } damaged[] = {
        {"empty", {}},
        {"cut short", bytes.left(bytes.size() / 2)},
        {"a byte too long", bytes + 'x'},
        {"not a kept picture", QByteArray("\x89PNG\r\n") + bytes.mid(8)},
    };
    for (const auto& [damage, content] : damaged) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
        out.close();
        EXPECT_EQ(letter(path), lettered) << damage;
        QFile again(file);
        ASSERT_TRUE(again.open(QIODevice::ReadOnly));
        EXPECT_EQ(again.readAll(), bytes) << damage << ": not kept whole again";
    }
    quillbay::setLetteredPictureFolder({});
}

// The folder stays small: keeping a picture makes room by removing the ones
// kept longest ago.
TEST(KeptPictures, MakeRoomByRemovingTheOldest) {
    const quillbay::PictureLettering letter = quillbay::pictureLettering();
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile old(QDir(folder.path()).filePath(QStringLiteral("kept long ago")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    ASSERT_TRUE(old.resize(qint64{64} << 20));
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addDays(-30),
                                QFileDevice::FileModificationTime));
    old.close();
    quillbay::setLetteredPictureFolder(folder.path());
    EXPECT_FALSE(letter(QStringLiteral(":/bitmaps/ABOUT.png")).isNull());
    quillbay::setLetteredPictureFolder({});
    const QStringList kept = QDir(folder.path()).entryList(QDir::Files);
    EXPECT_EQ(kept.size(), 1) << qPrintable(kept.join(QLatin1Char(' ')));
    EXPECT_FALSE(kept.contains(QStringLiteral("kept long ago")));
}

} // namespace
