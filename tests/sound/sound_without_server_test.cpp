// A computer without sound output plays the game exactly as with sound: every
// call returns at once, nothing is reported, and the program's signals stay its own.
#include "sound_peek.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace quillbay {
namespace {

constexpr int everySound[] = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 113, 115};

class WithoutSoundServer : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("PULSE_SERVER", "unix:/nonexistent/quillbay-test/native", 1);
        unsetenv("SDL_AUDIODRIVER");
    }
};

void playEverything(SoundPlayer& player) {
    for (int number : everySound) {
        player.play(number);
    }
    player.play(112); // not a sound of the game
    player.stop();
    player.stop();
}

// Whatever SDL falls back to (another driver, or nothing), the calls return and
// nothing is written to the terminal.
TEST_F(WithoutSoundServer, TheGameGoesOnWithWhateverOutputIsLeftAndSaysNothing) {
    std::fflush(stderr);
    std::FILE* captured = std::tmpfile();
    ASSERT_NE(captured, nullptr);
    const int savedError = dup(STDERR_FILENO);
    dup2(fileno(captured), STDERR_FILENO);
    {
        SoundPlayer player;
        playEverything(player);
    }
    std::fflush(stderr);
    dup2(savedError, STDERR_FILENO);
    close(savedError);
    std::string said;
    std::rewind(captured);
    for (int c; (c = std::fgetc(captured)) != EOF;) {
        said.push_back(static_cast<char>(c));
    }
    std::fclose(captured);
    EXPECT_EQ(said, "");
}

TEST_F(WithoutSoundServer, OpeningFailsQuietlyAndEveryCallReturns) {
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    SoundPlayer player;
    EXPECT_FALSE(testing::SoundPeek::hasDevice(player));
    playEverything(player);
}

TEST_F(WithoutSoundServer, SdlLeavesInterruptAndTerminateToTheProgram) {
    SoundPlayer player;
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }
}

} // namespace
} // namespace quillbay
