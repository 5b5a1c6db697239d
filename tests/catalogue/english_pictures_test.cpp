// A desktop in English, C or POSIX sees every picture exactly as it was before
// the game spoke other languages: each bitmap the game loads, at 1x and 2x, is
// pixel for pixel the one recorded in english_pictures.txt. CTest runs this
// under LANG=C and LANG=en_GB.UTF-8. After a deliberate change to the English
// artwork, write the list anew:
//   QUILLBAY_WRITE_ENGLISH_PICTURES=tests/catalogue/english_pictures.txt
//   build/bin/english_pictures_test (with LANG=C)
#include "game_language.h"
#include "pictures.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QTextStream>

#include <gtest/gtest.h>

#ifndef ENGLISH_PICTURES
#error "ENGLISH_PICTURES names the recorded list"
#endif

namespace {

// The board's and the windows' bitmaps, as the artwork generator lists them.
QStringList bitmapNames() {
    QStringList names;
    QFile index(QStringLiteral(":/artwork/index.txt"));
    if (index.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!index.atEnd()) {
            const QString key =
                QString::fromUtf8(index.readLine()).section(QLatin1Char('\t'), 0, 0);
            if (key.startsWith(QLatin1String("bitmaps/"))) {
                names << key.mid(8);
            }
        }
    }
    return names;
}

QByteArray pixelHash(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < image.height(); ++y) {
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)),
                                    image.width() * 4));
    }
    return hash.result().toHex();
}

// NAME -> "hash1x hash2x", as the game loads the pictures now.
QMap<QString, QString> loadedPictures() {
    QMap<QString, QString> pictures;
    for (const QString& name : bitmapNames()) {
        pictures.insert(name, QString::fromLatin1(pixelHash(quillbay::loadBitmap(name, 1.0)) + ' ' +
                                                  pixelHash(quillbay::loadBitmap(name, 2.0))));
    }
    return pictures;
}

QMap<QString, QString> recordedPictures() {
    QMap<QString, QString> pictures;
    QFile list(QStringLiteral(ENGLISH_PICTURES));
    if (list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream lines(&list);
        while (!lines.atEnd()) {
            const QString line = lines.readLine();
            pictures.insert(line.section(QLatin1Char(' '), 0, 0),
                            line.section(QLatin1Char(' '), 1));
        }
    }
    return pictures;
}

TEST(EnglishPictures, AreTheRecordedOnesPixelForPixel) {
    quillbay::installTranslations();
    ASSERT_TRUE(quillbay::pictureLanguage().isEmpty()) << qPrintable(quillbay::pictureLanguage());
    const QMap<QString, QString> loaded = loadedPictures();
    if (const QString target = qEnvironmentVariable("QUILLBAY_WRITE_ENGLISH_PICTURES");
        !target.isEmpty()) {
        QFile list(target);
        ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&list);
        for (auto picture = loaded.cbegin(); picture != loaded.cend(); ++picture) {
            out << picture.key() << ' ' << picture.value() << '\n';
        }
        GTEST_SKIP() << "wrote " << qPrintable(target);
    }
    const QMap<QString, QString> recorded = recordedPictures();
    ASSERT_GT(recorded.size(), 100);
    EXPECT_EQ(loaded.keys(), recorded.keys());
    for (auto picture = recorded.cbegin(); picture != recorded.cend(); ++picture) {
        EXPECT_EQ(loaded.value(picture.key()), picture.value())
            << qPrintable(picture.key()) << " is not the English picture";
    }
}

// The same lookup in German finds the board's own German map, so the test
// above would see a translated picture if English ones were not chosen.
TEST(TranslatedPictures, TheMapCarriesItsLanguagesWords) {
    quillbay::installTranslations();
    ASSERT_EQ(quillbay::pictureLanguage(), QStringLiteral("de"));
    const QMap<QString, QString> recorded = recordedPictures();
    const QMap<QString, QString> loaded = loadedPictures();
    EXPECT_NE(loaded.value(QStringLiteral("MAP")), recorded.value(QStringLiteral("MAP")));
    EXPECT_NE(loaded.value(QStringLiteral("HELP1")), recorded.value(QStringLiteral("HELP1")));
    // Pictures without words are the English ones in every language.
    EXPECT_EQ(loaded.value(QStringLiteral("CHEST")), recorded.value(QStringLiteral("CHEST")));
    EXPECT_EQ(loaded.value(QStringLiteral("17")), recorded.value(QStringLiteral("17")));
}

// The first of the player's languages that the game speaks, English first.
TEST(GameLanguage, IsTheFirstShippedOneOfThePlayersLanguages) {
    const struct {
        QStringList uiLanguages;
        const char* chosen;
    } cases[] = {
        {{QStringLiteral("de-DE"), QStringLiteral("de")}, "de"},
        {{QStringLiteral("fr-CA")}, "fr"},
        {{QStringLiteral("es_ES")}, "es"},
        {{QStringLiteral("it-IT"), QStringLiteral("it"), QStringLiteral("es")}, "es"},
        {{QStringLiteral("en-GB"), QStringLiteral("de")}, ""},
        {{QStringLiteral("en")}, ""},
        {{QStringLiteral("C"), QStringLiteral("fr")}, ""},
        {{QStringLiteral("POSIX")}, ""},
        {{QStringLiteral("pt-BR"), QStringLiteral("pt")}, ""},
        {{}, ""},
    };
    for (const auto& [uiLanguages, chosen] : cases) {
        EXPECT_EQ(quillbay::languageFor(uiLanguages), QString::fromLatin1(chosen))
            << qPrintable(uiLanguages.join(QLatin1Char(':')));
    }
}

} // namespace
