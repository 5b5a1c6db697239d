// The sound player's calls against a sound source that the test holds, on SDL's
// dummy output: nothing is heard, but the device opens as it would for a sound.
#include "held_source.h"
#include "sound_peek.h"
#include "wav_data.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace quillbay {
namespace {

using namespace std::chrono_literals;

// Whether the device opens within `limit`: a sound taken for playing opens it
// within milliseconds of its decoding.
bool deviceOpensWithin(const SoundPlayer& player, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (testing::SoundPeek::deviceOpen(player)) {
            return true;
        }
        std::this_thread::sleep_for(5ms);
    }
    return testing::SoundPeek::deviceOpen(player);
}

class HeldSound : public ::testing::Test {
  protected:
    void SetUp() override {
        // No sound server, so that SDL's output is taken.
        setenv("PULSE_SERVER", "unix:/nonexistent/quillbay-test/native", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("PULSE_SERVER");
    }
    test::HeldSource held{resourceSounds(), 101};
};

TEST_F(HeldSound, ASoundDecodedWithoutAStopPlays) {
    SoundPlayer player(held.source(), 1min);
    ASSERT_TRUE(testing::SoundPeek::hasDevice(player));
    player.play(101);
    held.waitUntilAsked();
    EXPECT_FALSE(testing::SoundPeek::deviceOpen(player));
    held.release();
    EXPECT_TRUE(deviceOpensWithin(player, 10s));
}

// The stop comes while the sound is still being decoded: the sound, once
// decoded, is dropped and never opens the device.
TEST_F(HeldSound, AStopDuringTheDecodingDropsTheSound) {
    SoundPlayer player(held.source(), 1min);
    ASSERT_TRUE(testing::SoundPeek::hasDevice(player));
    player.play(101);
    held.waitUntilAsked();
    player.stop();
    held.release();
    // A sound kept by mistake opens the device some 30 ms after its release
    // here; a second leaves room for a busy machine, and a slower one could only
    // let the fault pass, never fail the player.
    EXPECT_FALSE(deviceOpensWithin(player, 1s));
}

// A stop returns once the sound is cut off: nothing more of it is left to hand
// to the output, so the device plays silence from its next request.
TEST_F(HeldSound, AStopLeavesNothingOfTheSoundToPlay) {
    const QByteArray longSound = QByteArray::fromStdString(
        test::makeWav(2, 44100, 16, 10 * 44100, [](std::size_t, int) { return 0.5; }));
    SoundPlayer player([&](int) { return longSound; }, 1min);
    ASSERT_TRUE(testing::SoundPeek::hasDevice(player));
    player.play(0);
    // The sound is the channel's before the device opens.
    ASSERT_TRUE(deviceOpensWithin(player, 10s));
    ASSERT_TRUE(testing::SoundPeek::channelPlaying(player));
    player.stop();
    EXPECT_FALSE(testing::SoundPeek::channelPlaying(player));
}

} // namespace
} // namespace quillbay
