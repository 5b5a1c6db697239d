#pragma once

#include <QValidator>

namespace quillbay {

// A name becomes one line of List and of Data: a line break, or any other
// control character, would break the files' line structure, so a text holding
// one is refused whole, typed or pasted.
class PlayerNameValidator : public QValidator {
    Q_OBJECT
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;

    static bool isAllowed(QChar character);
};

} // namespace quillbay
