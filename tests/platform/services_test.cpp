// The store, the input, the addresses and the sounds.
#include "platform/input.h"
#include "platform/speaker.h"
#include "tests/fixture.h"

#include <csignal>
#include <numeric>
#include <sys/wait.h>
#include <thread>

namespace quiverly {
namespace {

// Exercises the services beneath the game: a file-backed key-value store, address encoding, input
// delivery and sound playback. The store tests write through one FileStore and read back through a
// second one opened on the same folder, so what they check is what reached the disk. The input
// test builds raw SDL events, hands them to deliver_input and looks at which panel shows. The
// sound tests run on SDL's dummy driver, and one of them measures the decoded samples.
class Store : public testing::Test {
protected:
    std::optional<std::string> value_in_a_new_run() {
        FileStore later(folder.path());
        later.open("game");
        return later.read("key");
    }

    Store() { store.open("game"); }

    // Members are initialised in the order of declaration, so the folder must stay above file and
    // store, which both take its path.
    TemporaryFolder folder;
    std::string file = folder.path() + "game.store";
    FileStore store{folder.path()};
};

TEST_F(Store, AFileThatIsMissingEmptyOrGarbageHoldsNoKey) {
    EXPECT_EQ(value_in_a_new_run(), std::nullopt);
    // The second content has a NUL inside, hence the explicit length of 5. The third starts with a
    // good line, yet the rubbish after it makes the whole file count for nothing.
    for (const std::string& content :
         {std::string(), std::string("\xFF\0\n=\n", 5), std::string("key = on\nrubbish")}) {
        write_file(file, content);
        EXPECT_EQ(value_in_a_new_run(), std::nullopt);
    }
}

TEST_F(Store, AFailedWriteHoldsForTheRunLeavesTheFileWholeAndSaysSo) {
    store.write("key", "old");
    std::filesystem::create_directory(file + ".new"); // stops even root
    testing::internal::CaptureStderr();
    store.write("key", "new");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("[^\n]*cannot save[^\n]*\n"));
    // The running store answers with the value it could not save, while a new run still finds the
    // old one on disk.
    EXPECT_EQ(store.read("key"), "new");
    EXPECT_EQ(value_in_a_new_run(), "old");
}

TEST_F(Store, AKillDuringAWriteLeavesTheOldValueOrTheNew) {
    store.write("key", "on");
    for (int round = 0; round < 60; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child never leaves this loop, so it cannot fall through into the rest of the
            // test; the kill below ends it.
            for (bool on = false;; on = !on) {
                store.write("key", on ? "on" : "off");
            }
        }
        // The delay grows from 2 ms to about 12 ms over the rounds, so the kills land at different
        // points of a write.
        std::this_thread::sleep_for(2ms + round * 170us);
        kill(writer, SIGKILL);
        // Reaping the child makes sure that it is gone before the file is read and the next writer
        // starts.
        waitpid(writer, nullptr, 0);
        ASSERT_THAT(value_in_a_new_run().value_or("nothing"), testing::AnyOf("on", "off"));
    }
}

TEST(Addresses, WhatAnAddressCannotHoldIsEncodedAndNothingTwice) {
    // A space becomes %20 and é its two UTF-8 bytes, %C3%A9, but the %26 already there does not
    // turn into %2526.
    EXPECT_EQ(valid_address("mailto:a@b?subject=A: <é> \"x\"&body=%26'#"),
              "mailto:a@b?subject=A:%20%3C%C3%A9%3E%20%22x%22&body=%26'#");
}

TEST_F(GameTest, FingersAndTheLeftButtonTouchButOtherMouseEventsDoNot) {
    const auto click = [this](std::string_view path, Uint8 button, Uint32 device) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.button = {type,
                            0,
                            0,
                            device,
                            button,
                            0,
                            1,
                            0,
                            static_cast<int>(middle_of(path).x),
                            static_cast<int>(middle_of(path).y)};
            deliver_input(event, stage);
        }
    };
    click("Home_Bg.help_btn", SDL_BUTTON_RIGHT, 0);
    // SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch. The finger event arrives
    // as well, so taking both would count one touch twice.
    click("Home_Bg.help_btn", SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    EXPECT_FALSE(shown("help_Bg"));
    click("Home_Bg.help_btn", SDL_BUTTON_LEFT, 0);
    EXPECT_TRUE(shown("help_Bg"));

    for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event event{};
        event.tfinger.type = type;
        // SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's
        // pixels.
        event.tfinger.x = static_cast<float>(middle_of("home_btn").x / stage.size().width);
        event.tfinger.y = static_cast<float>(middle_of("home_btn").y / stage.size().height);
        deliver_input(event, stage);
    }
    EXPECT_FALSE(shown("help_Bg"));
}

class Sounds : public testing::Test {
protected:
    Sounds() { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(Sounds, SeveralPlayAtOnceAndABrokenOneIsSilent) {
    Speaker speaker(assets_folder());
    for (const char* path : {"Sounds/page.mp3", "Sounds/gone.mp3", "art/icon.svg"}) {
        speaker.load(path);
    }
    for (const char* path : {"Sounds/page.mp3", "Sounds/gone.mp3", "art/icon.svg", "Sounds/page.mp3"}) {
        speaker.play(path);
    }
    // The page sound was played twice and holds two channels; the missing file and the picture
    // hold none.
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(Sounds, AreShortPromptLevelAndUnclipped) {
    // Counts interleaved stereo samples: 88200 / 1000 gives 88 in whole numbers, so a 30 ms
    // stretch is 2640 samples.
    constexpr std::ptrdiff_t per_ms = 2 * 44100 / 1000;
    constexpr std::ptrdiff_t stretch = 30 * per_ms;
    Speaker speaker(assets_folder());
    // Mix_LoadWAV needs an open mixer and converts to its format, so the speaker is switched on
    // before a chunk is loaded.
    speaker.switch_on();
    for (const std::string name : {"click", "throws", "page", "select", "hit"}) {
        SCOPED_TRACE(name);
        const Handle<Mix_Chunk, Mix_FreeChunk> chunk{
            Mix_LoadWAV((assets_folder() + "Sounds/" + name + ".mp3").c_str())};
        ASSERT_TRUE(chunk);
        const auto* pcm = reinterpret_cast<const Sint16*>(chunk->abuf);
        std::vector<double> level;
        // alen counts bytes and a sample takes two. Dividing by 32768 puts the level between 0 and
        // 1.
        std::transform(pcm, pcm + chunk->alen / 2, std::back_inserter(level),
                       [](Sint16 s) { return std::abs(s) / 32768.0; });

        double loudest = 0;
        // Slides a 30 ms window along in 1 ms steps and keeps the highest root mean square. A
        // sound no longer than the window leaves loudest at 0 and fails the last check.
        for (auto from = level.begin(); level.end() - from > stretch; from += per_ms) {
            loudest =
                std::max(loudest, std::sqrt(std::inner_product(from, from + stretch, from, 0.0) / stretch));
        }
        EXPECT_LT(std::ssize(level), 450 * per_ms);
        // The first sample above 0.02 has to come within 5 ms, so a tap is not heard late.
        EXPECT_LT(std::ranges::find_if(level, [](double s) { return s > 0.02; }) - level.begin(), 5 * per_ms);
        EXPECT_LT(std::ranges::max(level), 0.9);
        EXPECT_NEAR(loudest, 0.14, 0.025);
    }
}

} // namespace
} // namespace quiverly
