// What is drawn with a thrown dart, frame by frame: its shadow, and 501's "No score" tag.
#include "tests/fixture.h"

namespace quiverly {
namespace {

/// The parameter is how long after a display frame the touches come, and with them the computer's timers.
class ThrownDart : public testing::TestWithParam<Time>, public Session {
protected:
    ThrownDart() : Session({.size = {2400, 1080}}) {
        clip("Five_Bg.Arr_Mc").for_each([this](const Clip& each) {
            tag_ = each.text() == "No score" ? each.stamps().back().picture : tag_;
        });
    }

    void throw_between_frames(Hit target) {
        watcher.pick_up();
        watcher.aim_at(target);
        watcher.wait(GetParam());
        let_go();
    }

    /// By a restart, so that a computer that throws first does so between frames too.
    void start_between_frames(game_Kind kind, std::optional<player_Side> comp_Side) {
        start_game(kind, comp_Side);
        wait(banner_Delay + GetParam());
        tap("pause_btn");
        tap("pause_Bg.restart_Mc");
    }

    Player watcher{game, [this] { look_at_frame(); }};
    int darts_seen = 0;
    int tags_seen = 0;

private:
    [[nodiscard]] int darts_stuck_at(Point point) const {
        int darts = 0;
        screen().rack.for_each(
            [&](const rack_Dart& dart) { darts += dart.clip.shown() && dart.clip.position() == point; });
        return darts;
    }

    void look_at_frame() {
        constexpr int strike = 11;
        const Clip& dart = on_screen("Arr_Mc");
        const Point landing = dart.position();
        age_ = dart.shown() && on_screen("Arr_Mc.arrow_Mc").frame() == 2 ? age_ + 1 : 0;
        if (age_ == 1) {
            ++darts_seen;
            earlier_darts_ = darts_stuck_at(landing); // the computer can put several into one hole
            scoreless_ = screen().clip.find("anim_Mc") != nullptr && !shown("anim_Mc");
            tags_seen += scoreless_;
        }
        if (age_ <= strike) {
            return;
        }
        list_sprites(stage, list_);
        const auto shadows = std::ranges::count_if(list_, [&](const Sprite& sprite) {
            return sprite.print.picture == shadow_ && length(sprite.place.origin - landing) < 1e-6;
        });
        const bool tagged =
            std::ranges::any_of(list_, [this](const Sprite& sprite) { return sprite.print.picture == tag_; });
        SCOPED_TRACE(screen().clip.path() + ", frame " + std::to_string(age_) + " of a dart");
        EXPECT_EQ(shadows, 1 + std::min(earlier_darts_, darts_stuck_at(landing)));
        // A tag that is due fades in after the strike, and goes on one side of frame 60 or the other.
        if (!scoreless_ || (age_ > 15 && age_ != 60)) {
            EXPECT_EQ(tagged, scoreless_ && age_ < 60);
        }
    }

    PictureId shadow_ = clip("Five_Bg.arr_left_1.Mc").children().back()->children()[0]->stamps()[0].picture;
    PictureId tag_ = 0;
    DisplayList list_;
    int age_ = 0; ///< in frames since the throw
    int earlier_darts_ = 0;
    bool scoreless_ = false;
};

INSTANTIATE_TEST_SUITE_P(AtAnyPhase, ThrownDart, testing::Values(Time{}, 7ms),
                         [](const auto& phase) { return std::to_string(phase.param / 1ms) + "ms"; });

TEST_P(ThrownDart, HasOneShadowAndATagOnlyIfItDidNotCount) {
    for (const auto comp_Side : {two_people, std::optional(right), std::optional(left)}) {
        for (const game_Kind kind : {game_Kind::clock, game_Kind::cricket}) {
            start_between_frames(kind, comp_Side);
            for (const Hit target : {Hit{s(20)}, miss, Hit{d(5)}, Hit{u(19)}, miss, Hit{t(3)}}) {
                throw_between_frames(target);
            }
            watcher.wait(3s);
            tap_all({"pause_btn", "pause_Bg.home_Mc"});
        }
        // Misses lose to the computer. Of two people the first wins, with a void bull before the double.
        start_between_frames(game_Kind::five, comp_Side);
        const std::array script{d(20), d(20), d(20),      d(20),      d(20),
                                d(20), d(17), inner_bull, inner_bull, t(20)};
        for (int darts = 0; !shown("win_Mc");) {
            if (armed().empty()) {
                watcher.frame();
            } else {
                const bool scripted = !comp_Side && armed().starts_with("arr_left");
                throw_between_frames(scripted ? script_entry(script, ++darts) : miss);
            }
            ASSERT_LT(darts_seen, 300);
        }
        watcher.wait(1s);
        tap_all({"win_Mc.home_btn"});
    }
    EXPECT_GT(tags_seen, 0);
    EXPECT_GT(darts_seen, tags_seen);
}

TEST_P(ThrownDart, KeepsItsShadowWhenItsRackDartIsTakenAway) {
    for (const bool tap_through : {false, true}) {
        start_tutorial();
        throw_between_frames(s(20));
        if (tap_through) {
            tap("Menu_Bg.level_Mc1");
        }
        watcher.wait(3s);
        tap_all({"home_btn"});
    }
    // A round that begins under the pause panel refills the racks, but leaves the last dart in the board.
    start_between_frames(game_Kind::five, left);
    for (const board_Region target : {s(20), s(19), s(18)}) {
        throw_between_frames(target);
    }
    tap("pause_btn");
    watcher.wait(5s);
    EXPECT_TRUE(shown("Arr_Mc"));
    EXPECT_EQ(darts_seen, 8);
}

} // namespace
} // namespace quiverly
