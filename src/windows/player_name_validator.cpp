/*
 * Judges characters by Unicode category, so a tab is refused as a control character just as a line
 * feed is.
 */
#include "player_name_validator.h"

#include <algorithm>

namespace quillbay {

bool PlayerNameValidator::isAllowed(QChar character) {
    switch (character.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

QValidator::State PlayerNameValidator::validate(QString& input, int&) const {
    // Empty input is Acceptable, as all_of holds over nothing.
    return std::all_of(input.cbegin(), input.cend(), isAllowed) ? Acceptable : Invalid;
}

} // namespace quillbay
