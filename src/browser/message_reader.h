#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace quillbay::browser {

// Cuts what the browser reads of its link to the game into messages, one a
// line. What it holds stays bounded however much the game sends: a line longer
// than MaxMessageBytes is dropped up to its line end, and so are whole messages
// beyond a few not yet taken.
class MessageReader {
  public:
    // No message of the link comes near this: each is a word.
    static constexpr qsizetype MaxMessageBytes = 64 * 1024;

    void append(QByteArrayView bytes);

    // The next whole message without its line end and surrounding blanks, if
    // one has come.
    std::optional<QByteArray> next();

    // What is held now, for whoever checks the bound.
    qsizetype held() const { return pending_.size() + buffer_.size(); }

  private:
    QByteArray buffer_;     // bytes after the last line end seen
    QByteArray pending_;    // whole messages not yet taken, each ending with '\n'
    bool dropping_ = false; // inside a line that grew too long
};

} // namespace quillbay::browser
