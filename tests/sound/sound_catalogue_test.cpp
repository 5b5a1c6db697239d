// The sounds compiled into the program, each in the format and length it is
// stored in, starting and ending at silence.
#include "sound_catalogue.h"
#include "wav_data.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quillbay {
namespace {

struct StoredSound {
    int number;
    int channels;
    int rate;
    int bits;
    double seconds;
};

constexpr StoredSound catalogue[] = {
    {101, 2, 22050, 16, 0.92}, {102, 1, 11025, 8, 10.49}, {103, 1, 11025, 8, 26.88},
    {104, 1, 8000, 8, 0.22},   {105, 1, 11025, 8, 4.06},  {106, 1, 22050, 8, 0.38},
    {107, 1, 11025, 8, 1.75},  {108, 1, 22255, 8, 3.00},  {109, 1, 8287, 8, 1.16},
    {110, 1, 11025, 8, 0.82},  {111, 1, 11000, 8, 1.03},  {113, 1, 11025, 8, 0.68},
    {115, 1, 11025, 8, 3.22},
};

void PrintTo(const StoredSound& stored, std::ostream* out) {
    *out << "sound " << stored.number;
}

class SoundCatalogue : public testing::TestWithParam<StoredSound> {};

TEST_P(SoundCatalogue, IsStoredInItsFormatAndStartsAndEndsAtSilence) {
    const StoredSound& stored = GetParam();
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(stored.number));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "missing sound " << stored.number;
    const QByteArray image = file.readAll();
    const auto wav = test::parseWav(image.toStdString());
    ASSERT_TRUE(wav.has_value());

    EXPECT_EQ(wav->formatTag, 1);
    EXPECT_EQ(wav->channels, stored.channels);
    EXPECT_EQ(wav->rate, stored.rate);
    EXPECT_EQ(wav->bits, stored.bits);
    EXPECT_NEAR(wav->seconds(), stored.seconds, 0.010);

    // A step at either end would click: the first and last quarter millisecond (at
    // least three samples) stay near silence.
    const auto edge = std::max<std::size_t>(3, static_cast<std::size_t>(stored.rate / 4000));
    double edgePeak = 0;
    double peak = 0;
    for (std::size_t f = 0; f < wav->frames(); ++f) {
        for (int c = 0; c < wav->channels; ++c) {
            const double level = std::abs(wav->sample(f, c));
            peak = std::max(peak, level);
            if (f < edge || f >= wav->frames() - edge) {
                edgePeak = std::max(edgePeak, level);
            }
        }
    }
    EXPECT_LE(edgePeak, 0.05);
    EXPECT_GT(peak, 0.5) << "the sound is all but silent";
}

INSTANTIATE_TEST_SUITE_P(EveryNumber, SoundCatalogue, testing::ValuesIn(catalogue),
                         [](const testing::TestParamInfo<StoredSound>& sound) {
                             return "Sound" + std::to_string(sound.param.number);
                         });

// Every sound the game asks for is one of those stored above, and the other way round.
TEST(SoundNumbers, AreTheStoredSounds) {
    std::vector<int> stored;
    for (const StoredSound& sound : catalogue) {
        stored.push_back(sound.number);
    }
    std::vector<int> played(SoundNumbers.begin(), SoundNumbers.end());
    std::sort(played.begin(), played.end());
    EXPECT_EQ(played, stored);
}

} // namespace
} // namespace quillbay
