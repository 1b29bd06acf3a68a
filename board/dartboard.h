// A screen's board: which region a point is in, and what the regions show.
#pragma once

#include "board/traits.h"

namespace quiverly {

/// The artwork's name for a region.
std::string name_of(board_Region region, BullNames bulls);

/// All 82, in the order in which they are tested.
std::vector<board_Region> regions_in(hit_Order order);

/// One region's clip. It keeps its shape whether it is shown or not.
class RegionClip {
public:
    RegionClip(Clip& dart_Mc, const std::string& name)
        : clip_(&dart_Mc.at(name, wrong_frame)), Mc_(&clip_->at("Mc", 2)) {}

    [[nodiscard]] bool contains(Point point) const { return clip_->contains(point); }
    /// Its origin on the display, which lies well inside it.
    [[nodiscard]] Point aim_Point() const { return clip_->to_display().origin; }

    void set_shown(bool shown) const;
    /// Turns it to the look of a target, shown or not.
    void rewind() const { clip_->stop_at(target_frame); }
    void rewind_animation() const { Mc_->stop_at(1); }
    void play_animation() const { Mc_->play_from(2); }
    void show_result(hit_Result result) const;

private:
    static constexpr int target_frame = 1;
    static constexpr int good_frame = 2;
    static constexpr int wrong_frame = 3;

    Clip* clip_;
    Clip* Mc_;
};

class Dartboard {
public:
    Dartboard(Clip& dart_Mc, const BoardTraits& traits);

    [[nodiscard]] const RegionClip& operator[](board_Region region) const;
    [[nodiscard]] const std::vector<board_Region>& regions() const { return order_.left; }

    /// The region under a point of the display, for a dart of `side`.
    [[nodiscard]] Hit hit_test(Point landing, player_Side side) const;
    void hide_regions() const;

private:
    std::vector<RegionClip> clips_;
    PerSide<std::vector<board_Region>> order_;
};

} // namespace quiverly
