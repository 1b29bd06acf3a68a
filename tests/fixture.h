// The real game on its real artwork, at the home screen, with a player's hands on it.
#pragma once

#include "tools/harness/harness.h"
#include "tools/harness/player.h"

#include <gmock/gmock.h>

#include <fstream>

namespace quiverly {

using namespace regions;
using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr Hit miss;
inline constexpr player_Side left = player_Side::left;
inline constexpr player_Side right = player_Side::right;
inline constexpr std::optional<player_Side> two_people;

/// From 5:4 to 20:9.
inline constexpr std::array<Size, 5> screen_sizes{
    {{2048, 1536}, {1280, 1024}, {1920, 1080}, {2400, 1080}, {960, 576}}};

inline void PrintTo(Size size, std::ostream* out) {
    *out << size.width << 'x' << size.height;
}
inline void PrintTo(Point point, std::ostream* out) {
    *out << point.x << ',' << point.y;
}
inline void PrintTo(board_Region region, std::ostream* out) {
    *out << name_of(region, long_bull_names);
}

MATCHER_P(IsAt, expected, "") {
    return length(arg - expected) < 1e-6;
}

inline void write_file(const std::string& path, const std::string& content) {
    std::ofstream(path) << content;
}

class Session : public Harness, public Player {
public:
    explicit Session(const HarnessOptions& options = {}) : Harness(options), Player(game) {
        skip_splash();
        start_up_events = take_events();
    }

    std::vector<std::string> start_up_events;

    /// Paths are taken from the screen that is showing if it has such a clip, else from the root.
    [[nodiscard]] Clip& at(std::string_view path) const {
        Clip* near = screen().clip.visible ? screen().clip.find(path) : nullptr;
        return near != nullptr ? *near : clip(path);
    }
    [[nodiscard]] bool shown(std::string_view path) const { return at(path).shown(); }
    [[nodiscard]] int frame_of(std::string_view path) const { return at(path).frame(); }
    [[nodiscard]] const std::string& text(std::string_view path) const { return at(path).text(); }
    [[nodiscard]] std::string armed() const {
        return armed_dart() != nullptr ? armed_dart()->art().name : "";
    }

    void tap_all(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths) {
            tap(at(path).path());
            wait(1ms);
        }
    }

    /// Ends just after the last dart's display step.
    void throw_darts(std::initializer_list<Hit> targets) {
        for (const Hit target : targets) {
            throw_at(target);
            wait(dart_Delay);
        }
    }

    /// The names of the regions that show, with their frames: "s20:1".
    [[nodiscard]] std::vector<std::string> regions_shown() const {
        std::vector<std::string> names;
        for (const board_Region region : regions_in({})) {
            if (const Clip& found = region_clip(region); found.shown()) {
                names.push_back(found.art().name + ":" + std::to_string(found.frame()));
            }
        }
        return names;
    }

    /// How many sounds of that name have played since the events were last taken.
    [[nodiscard]] int sounds(const std::string& name) const {
        return static_cast<int>(std::ranges::count(recorder.events, "sound Sounds/" + name + ".mp3"));
    }

    /// Loses to the computer by always missing, and says how many darts it needed.
    int lose() {
        int darts = 0;
        bool was_held = false;
        Player watcher(game, [&] {
            const bool held = shown("Arr_Mc") && !shown("ball_Mc") && frame_of("Arr_Mc.arrow_Mc") == 1;
            darts += held && !was_held ? 1 : 0;
            was_held = held;
        });
        watcher.play_out();
        return darts;
    }
};

class GameTest : public testing::Test, public Session {};

} // namespace quiverly
