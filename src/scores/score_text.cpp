/*
 * Converts scores between numbers and their text in the files and the printed table.
 */
#include "score_text.h"

namespace quillbay {

std::int32_t scoreFromText(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    // toInt refuses what an int cannot hold; equal sizes make that the 32-bit limit.
    static_assert(sizeof(int) == sizeof(std::int32_t));
    return ok ? value : 0;
}

QString scoreFileText(std::int32_t score) {
    return QString::number(score);
}

QString printedScore(std::int32_t score) {
    // 50 becomes " 50" and -50 stays "-50".
    return score < 0 ? QString::number(score) : QLatin1Char(' ') + QString::number(score);
}

} // namespace quillbay
