#pragma once

#include <QString>

#include <cstdint>

namespace quillbay {

// A score as the files and captions hold it. Blanks around the number and a
// sign are accepted; anything else, or a number beyond 32 bits, counts as 0,
// so a damaged line can never stop the game.
std::int32_t scoreFromText(const QString& text);

// A score as a line of Data: plain decimal.
QString scoreFileText(std::int32_t score);

// A score as the table prints it: a blank where a non-negative number has no sign.
QString printedScore(std::int32_t score);

} // namespace quillbay
