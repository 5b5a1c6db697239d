#include "accessible_names.h"

#include <QHash>

namespace quillbay {

namespace {

int columnOf(int box) {
    return (box - 1) % 5 + 1;
}

const QHash<QString, QString>& namedPictures() {
    static const QHash<QString, QString> names{
        {QStringLiteral("BLANKA"), QStringLiteral("empty")},
        {QStringLiteral("BLANKB"), QStringLiteral("empty")},
        {QStringLiteral("BLANK"), QStringLiteral("empty")},
        // The flash turns the chests; they are still daubed cells.
        {QStringLiteral("CHEST"), QStringLiteral("daubed")},
        {QStringLiteral("CHESTA"), QStringLiteral("daubed")},
        {QStringLiteral("CHESTB"), QStringLiteral("daubed")},
        {QStringLiteral("CHESTC"), QStringLiteral("daubed")},
        {QStringLiteral("CHESTD"), QStringLiteral("daubed")},
        {QStringLiteral("SHIP1"), QStringLiteral("Continue ship")},
        {QStringLiteral("SHIP2"), QStringLiteral("Game Over ship")},
        {QStringLiteral("SKULL"), QStringLiteral("skull")},
        {QStringLiteral("FREE"), QStringLiteral("FREE")},
        {QStringLiteral("MONEY"), QStringLiteral("MONEY")},
        {QStringLiteral("WILDBLUE"), QStringLiteral("blue wild")},
        {QStringLiteral("WILDBLUEA"), QStringLiteral("blue wild")},
        {QStringLiteral("WILDBLUEB"), QStringLiteral("blue wild")},
        {QStringLiteral("WILDBLUEC"), QStringLiteral("blue wild")},
        {QStringLiteral("WILDWHITE"), QStringLiteral("white wild")},
        {QStringLiteral("WILDWHITEA"), QStringLiteral("white wild, taken up")},
        {QStringLiteral("WILDWHITEB"), QStringLiteral("white wild, taken up")},
        {QStringLiteral("WILDWHITEC"), QStringLiteral("white wild, taken up")},
        {QStringLiteral("WILDBLUEZ"), QStringLiteral("used blue wild")},
        {QStringLiteral("WILDWHITEZ"), QStringLiteral("used white wild")},
    };
    return names;
}

} // namespace

QString accessibleNameFor(int box, const QString& picture) {
    if (const auto found = namedPictures().constFind(picture);
        found != namedPictures().constEnd()) {
        return *found;
    }
    if (picture.startsWith(QStringLiteral("SPLAT"))) {
        return QStringLiteral("spinning");
    }
    bool isNumber = false;
    int number = picture.toInt(&isNumber);
    if (isNumber) {
        // Reel bitmaps carry the ball's number plus 100.
        if (number > 100) {
            number -= 100;
        }
        return QStringLiteral("column %1, %2").arg(columnOf(box)).arg(number);
    }
    return picture;
}

QString accessibleDescriptionFor(int box) {
    if (box > 25) {
        return QStringLiteral("reel, column %1").arg(columnOf(box));
    }
    return QStringLiteral("card, row %1, column %2").arg((box - 1) / 5 + 1).arg(columnOf(box));
}

} // namespace quillbay
