/*
 * Checks how a byte stream is cut into messages at line ends. The table cases go through
 * messagesOf(), which feeds a reader piece by piece and collects what it yields. The last two
 * tests drive a reader directly, to watch how much it holds when a line does not end or messages
 * are not taken.
 */
#include "message_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using quillbay::browser::MessageReader;

namespace {

// Drains the reader after every piece, as a caller reading from a pipe would. The inner loop ends
// when next() has no value, not when a message is empty, so the blank line "\n" still counts as
// the message "".
std::vector<std::string> messagesOf(const std::vector<QByteArray>& pieces) {
    MessageReader reader;
    std::vector<std::string> messages;
    for (const QByteArray& piece : pieces) {
        reader.append(piece);
        while (const auto message = reader.next()) {
            messages.push_back(message->toStdString());
        }
    }
    return messages;
}

// `what` becomes the test's name, so it must be unique and made of letters, digits and
// underscores.
struct ReaderCase {
    const char* what;
    std::vector<QByteArray> pieces;
    std::vector<std::string> messages;
};

void PrintTo(const ReaderCase& tested, std::ostream* out) {
    *out << tested.what;
}

class Reading : public testing::TestWithParam<ReaderCase> {};

TEST_P(Reading, CutsLinesIntoMessages) {
    EXPECT_EQ(messagesOf(GetParam().pieces), GetParam().messages);
}

// The two sides of the bound: one byte over is dropped, exactly the limit is kept.
const QByteArray TooLong(MessageReader::MaxMessageBytes + 1, 'x');
const QByteArray AtTheLimit(MessageReader::MaxMessageBytes, 'y');

// In "tooLongInPieces" the second piece is MaxMessageBytes - 9 bytes long, within the limit by
// itself; the line is dropped because its length counts across pieces.
INSTANTIATE_TEST_SUITE_P(
    Lines, Reading,
    testing::Values(ReaderCase{"one", {"raise\n"}, {"raise"}},
                    ReaderCase{"two", {"raise\nquit\n"}, {"raise", "quit"}},
                    ReaderCase{"splitAcrossReads", {"ra", "ise", "\n"}, {"raise"}},
                    ReaderCase{"crLfAndBlanks", {" raise \r\n"}, {"raise"}},
                    ReaderCase{"unterminatedWaits", {"raise"}, {}},
                    ReaderCase{"emptyLine", {"\n"}, {""}},
                    ReaderCase{"atTheLimit", {AtTheLimit + "\n"}, {AtTheLimit.toStdString()}},
                    ReaderCase{"tooLongIsDropped", {TooLong + "\nraise\n"}, {"raise"}},
                    ReaderCase{"tooLongInPieces",
                               {TooLong.first(10), TooLong.sliced(10), "\nquit\n"},
                               {"quit"}}),
    [](const auto& tested) { return std::string(tested.param.what); });

// 300 MiB without a line end, then a message: what the reader holds stays
// within its bound all along, and the message after still reads.
TEST(MessageReader, HoldsABoundedAmountHoweverMuchComes) {
    MessageReader reader;
    const QByteArray chunk(1024 * 1024, 'z');
    for (int i = 0; i < 300; ++i) {
        reader.append(chunk);
        // Checked after every chunk, since a look at the end alone would miss a passing peak.
        ASSERT_LE(reader.held(), MessageReader::MaxMessageBytes);
    }
    // The first line end closes the oversized line, which yields no message; "raise" is therefore
    // the first and only one.
    reader.append("\nraise\n");
    EXPECT_EQ(reader.next(), QByteArray("raise"));
    EXPECT_EQ(reader.next(), std::nullopt);
}

// Messages not taken are bounded too: a flood of short lines drops the excess.
TEST(MessageReader, ManyMessagesNotTakenStayBounded) {
    MessageReader reader;
    // Six million bytes in all, with next() not called once in between.
    for (int i = 0; i < 1000000; ++i) {
        reader.append("raise\n");
    }
    EXPECT_LE(reader.held(), 5 * MessageReader::MaxMessageBytes);
    // The front of what is kept must still be a whole message, not the tail of a cut one.
    EXPECT_EQ(reader.next(), QByteArray("raise"));
}

} // namespace
