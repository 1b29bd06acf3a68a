// One seeded random player on the whole game. QUIVERLY_SEED and QUIVERLY_EVENTS make other and longer runs.
#include "games/cricket/rules.h"
#include "games/five/rules.h"
#include "tests/fixture.h"

#include <random>
#include <set>

namespace quiverly {
namespace {

// Plays the whole game by chance and looks for broken rules after each event. act() makes one
// move, wild or patient, and check() reads the resulting stage; a broken rule throws here, and the
// test turns the exception into a failure that names seed and event. Rolls come from the one
// generator in dice_, so the same seed repeats a run, and adding, dropping or reordering a roll
// changes what an old seed plays. At the end the run must also have reached ten screens and a win,
// which shows that the rules were put to work.
void require(bool holds, const char* rule) {
    if (!holds) {
        throw std::runtime_error(rule);
    }
}

class RandomPlayer : public Session {
public:
    explicit RandomPlayer(unsigned seed)
        : Session({.size = screen_sizes.at(seed % screen_sizes.size())}), dice_(seed) {
        // Rack darts and the palette's start are wired only at times.
        stage.root().for_each([this](Clip& each) {
            const std::string& name = each.art().name;
            if (each.on_tap || each.on_press || name.ends_with("_btn") || name.starts_with("level_Mc")) {
                controls_.push_back(&each);
            }
        });
    }

    /// Games are only finished by someone who sticks at them, so patient spells alternate with wild ones.
    void act() {
        // On average one event in 150 redraws the mood, and half of those draws are patient. Even
        // then about one event in 25 is wild.
        if (roll(150) == 0) {
            patient_ = roll(2) == 0;
        }
        if (patient_ && roll(25) != 0) {
            play_on();
        } else {
            do_anything();
        }
        take_events();
    }

    void check() {
        const auto showing =
            std::ranges::count_if(game.screens.games, [](const auto& each) { return each->clip.shown(); });
        require(showing <= 1, "at most one game screen shows");
        require(!(shown("pause_Bg") && shown("settings_Bg")), "pause and settings are never open together");
        check_darts_in_hand();
        check_wheel("up_Arrow", 520);
        check_wheel("down_Arrow", 990);
        if (screen().clip.shown()) {
            screens_seen.insert(screen().clip.path());
        }
        if (showing == 1) {
            require(game.shell.game_Paused || match().won() || match().busy() || armed_dart() != nullptr,
                    "a running game has a dart armed, a dart in hand or a step pending");
            check_scores();
        }
        // Counts the moment the win banner appears: it can stay up for many events, and was_won_
        // keeps those from counting again.
        const bool won = showing == 1 && shown("win_Mc");
        wins += won && !was_won_ ? 1 : 0;
        was_won_ = won;
    }

    std::set<std::string> screens_seen;
    int wins = 0;

private:
    unsigned roll(std::size_t sides) { return static_cast<unsigned>(dice_() % sides); }
    // Reaches 5% past each edge of the stage: a roll of 0 gives -0.05 of its width, 500 gives 0.45
    // and 1099 gives 1.049.
    Point anywhere() {
        return Point{roll(1100) / 1000.0 - 0.05, roll(1100) / 1000.0 - 0.05} *
               Point{game.shell.device.stage_width, game.shell.device.stage_height};
    }

    Point on_a_control() {
        std::vector<Point> places;
        // A control counts when a touch at its centre would really reach it, so one covered by a
        // panel is left out.
        for (const Clip* control : controls_) {
            if (control->shown() && reaches(control->display_bounds().centre(), *control)) {
                places.push_back(control->display_bounds().centre());
            }
        }
        return places.empty() ? anywhere() : places[roll(places.size())];
    }

    void touch(Point from, Point to) {
        stage.pointer.down(from);
        stage.pointer.up(to);
    }

    void tap_a_control() {
        const Point point = on_a_control();
        touch(point, point);
    }

    void play_on() {
        Clip* dart = armed_dart();
        const bool in_the_way = shown("alert_Mc") || game.shell.game_Paused;
        if (dart != nullptr && reaches(dart->display_bounds().centre(), *dart)) {
            // A wild event may have left the finger down. Letting go can change which dart is
            // armed, so it is looked up again before the throw.
            let_go();
            if (armed_dart() == dart && reaches(dart->display_bounds().centre(), *dart)) {
                const auto all = regions_in({});
                throw_at(all[roll(all.size())]);
            }
        } else if (game.screens.current_Screen() != nullptr && !in_the_way && match().busy()) {
            let_go();
            wait(1ms * roll(4001));
        } else {
            tap_a_control();
            wait(1ms * roll(200));
        }
    }

    void do_anything() {
        const Point point = anywhere();
        // Cases 2 to 5 press, move and release on their own, so presses without a release and
        // releases without a press occur. Five rolls in sixteen, 11 to 15, fall to the default and
        // tap a control.
        switch (roll(16)) {
        case 0: touch(point, point); break;
        case 1: touch(point, anywhere()); break;
        case 2: stage.pointer.down(point); break;
        case 3:
            stage.pointer.down(armed_dart() != nullptr ? armed_dart()->display_bounds().centre()
                                                       : on_a_control());
            break;
        case 4: stage.pointer.move(point); break;
        case 5: stage.pointer.up(point); break;
        case 6: {
            const Point from = on_a_control();
            touch(from, from + Point{0, roll(2) == 0 ? -60.0 : 60.0});
            break;
        }
        case 7:
            if (roll(4) == 0) {
                stage.press_key(roll(2) == 0 ? SystemKey::back : SystemKey::home);
            }
            break;
        case 8: wait(1ms * roll(4001)); break;
        case 9:
        case 10: wait(1ms * roll(120)); break;
        default: tap_a_control();
        }
    }

    void check_darts_in_hand() const {
        int in_hand = 0;
        for (const Clip* thrown_look : arrows_) {
            // Frame 1 of the thrown look is the dart still held; the release moves it on, so a
            // dart in flight does not count.
            in_hand += thrown_look->parent()->visible && thrown_look->frame() == 1 ? 1 : 0;
        }
        require(in_hand <= 1, "at most one dart is in hand");
    }

    /// A wheel that has not moved for longer than a move takes is at rest.
    void check_wheel(const std::string& name, double row) {
        const Clip& column = clip("Menu_Bg.pallette_Mc." + name + ".Mc");
        const double top = column.children().front()->y;
        // A wheel seen for the first time starts as row 0 at time 0. The first swatch stands for
        // the whole column, and each change of its place restarts the clock.
        auto& [last_top, since] = wheels_[name];
        if (top != last_top) {
            last_top = top;
            since = stage.now();
        }
        if (stage.now() - since > 250ms) {
            // The comparison is exact, so a swatch must come to rest on the row itself, not merely
            // near it.
            require(
                std::ranges::count(column.children(), row, [](const auto& swatch) { return swatch->y; }) == 1,
                "a resting wheel has one colour in its row");
        }
    }

    void check_scores() const {
        for (const player_Side side : both_sides) {
            const int count = std::stoi(text(name_of(side) + "_box." + name_of(side) + "_text"));
            const game_Kind kind = match().kind();
            require(count >= 0, "no count is negative");
            require(kind != game_Kind::clock || count <= highest_number,
                    "the clock's number is on the board");
            // Zero is allowed just when the match is won; a running total has to stay between
            // min_Left and start_total.
            require(kind != game_Kind::five ||
                        (count == 0 ? match().won() : count >= five::min_Left && count <= five::start_total),
                    "a 501 total can be finished");
        }
        if (match().kind() == game_Kind::cricket) {
            for (const std::string target : {"mc15", "mc16", "mc17", "mc18", "mc19", "mc20", "Mc_b"}) {
                // Sorts the two sides' frames, so the rule need not ask who is ahead. With a
                // braced list std::minmax returns copies, so nothing refers to the temporaries
                // afterwards.
                const auto [low, high] =
                    std::minmax({frame_of("left_show." + target), frame_of("right_show." + target)});
                require(low == cricket::dead_Number || (cricket::is_open(low) && high <= cricket::closed),
                        "a target is dead for both sides, or closed by one at most");
            }
        }
    }

    [[nodiscard]] std::vector<const Clip*> find_arrows() const {
        std::vector<const Clip*> arrows;
        game.screens.for_each(
            [&arrows](Screen& each) { arrows.push_back(&each.clip.at("Arr_Mc.arrow_Mc")); });
        return arrows;
    }

    std::mt19937 dice_;
    std::vector<const Clip*> controls_;
    // Filled by a default initializer, which runs after the Session base has built the screens
    // that find_arrows() walks.
    std::vector<const Clip*> arrows_ = find_arrows();
    std::map<std::string, std::pair<double, Time>> wheels_;
    bool patient_ = false;
    bool was_won_ = false;
};

unsigned from_environment(const char* name, unsigned fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? static_cast<unsigned>(std::stoul(value)) : fallback;
}

TEST(RandomPlay, NeverBreaksTheGame) {
    const unsigned seed = from_environment("QUIVERLY_SEED", 1);
    const unsigned events = from_environment("QUIVERLY_EVENTS", 100'000);
    std::cout << "QUIVERLY_SEED=" << seed << std::endl; // now, since a sanitizer's report ends the run
    RandomPlayer player(seed);
    for (unsigned event = 0; event < events; ++event) {
        try {
            player.act();
            player.check();
        } catch (const std::runtime_error& broken) {
            FAIL() << "seed " << seed << ", event " << event << ": " << broken.what();
        }
    }
    std::cout << events << " events, " << player.screens_seen.size() << " screens, " << player.wins
              << " wins\n";
    // A much shorter QUIVERLY_EVENTS may fail here without a rule being broken, for want of time
    // to get everywhere.
    EXPECT_EQ(player.screens_seen.size(), 10U);
    EXPECT_GT(player.wins, 0);
}

} // namespace
} // namespace quiverly
