// A column of the four dart colours that moves behind a selection row.
#include "shell/colour_wheel.h"

#include <utility>

namespace quiverly {
namespace {

// Keeps the four swatches 80 apart and slides the whole column so that one lies in the selection
// row. Swipes and taps both go through a stop number, from which each swatch's y is computed. A
// move tweens there and leaves the noted colour alone until read_row is called, while a jump lands
// at once and reads the row itself. Callers must arm the wheel before it takes a swipe or a tap.
constexpr double pitch = 80;
constexpr int first_stop = 1;
constexpr int last_stop = colour_count;
constexpr int moves_to_the_top = last_stop - first_stop;
constexpr Time move_time = 200ms;
constexpr double dim = 0.2;

} // namespace

colour_Wheel::colour_Wheel(app_Shell& shell, Clip& wheel, double select_Row)
    : shell_(shell), select_Row_(select_Row) {
    for (dart_Colour colour = 1; colour <= colour_count; ++colour) {
        Clip& clip = wheel.at("Mc.mc" + std::to_string(colour));
        swatches_.push_back({colour, &clip, &clip.at("Mc")});
    }
    // From here on a swatch's index is its place from the top, which y_at depends on.
    std::ranges::sort(swatches_, {}, [](const Swatch& swatch) { return swatch.clip->y; });
    // The opening stop comes from where the clips lie: with the row at 200 and the top swatch at
    // 40, two are above the row, so the stop is 3.
    const auto above_the_row = std::lround((select_Row - swatches_.front().clip->y) / pitch);
    stop_ = std::clamp(first_stop + static_cast<int>(above_the_row), first_stop, last_stop);
}

double colour_Wheel::y_at(int stop, std::size_t swatch) const {
    // At stop 3 the top swatch is 160 above the row and the third is exactly in it.
    return select_Row_ + (static_cast<int>(swatch) + first_stop - stop) * pitch;
}

void colour_Wheel::move_to(int stop) {
    shell_.play(Sound::select);
    stop_ = stop;
    for (std::size_t i = 0; i < swatches_.size(); ++i) {
        shell_.stage.tweens.to(*swatches_[i].clip, &Pose::y, y_at(stop, i), move_time);
    }
}

void colour_Wheel::jump_to(int stop) {
    stop_ = stop;
    for (std::size_t i = 0; i < swatches_.size(); ++i) {
        // A tween left running would overwrite the position set next.
        shell_.stage.tweens.cancel(*swatches_[i].clip);
        swatches_[i].clip->y = y_at(stop, i);
    }
    read_row();
}

void colour_Wheel::save() {
    jump_to(stop_);
    saved_stop_ = stop_;
    Count_ = 1;
}

bool colour_Wheel::Arrow_Swipe(Swipe swipe) {
    const int stop = swipe == Swipe::up ? stop_ + 1 : stop_ - 1;
    // A swipe past either end is refused without disarming, so the opposite swipe still works.
    if (!takes_swipes_ || stop < first_stop || stop > last_stop) {
        return false;
    }
    takes_swipes_ = false;
    move_to(stop);
    return true;
}

bool colour_Wheel::Arrow_Clicks() {
    if (!std::exchange(takes_taps_, false)) {
        return false;
    }
    // Swipes and openings do not count, so the counter is first brought into step with the wheel.
    if (Count_ < moves_to_the_top || stop_ == first_stop) {
        // From stop 1, repeated taps visit 2, 3, 4, 3, 2, 1 and then start again.
        Count_ = stop_ - first_stop;
    }
    if (Count_ < moves_to_the_top) {
        ++Count_;
        move_to(stop_ + 1);
    } else {
        // Count_ stays at 3 all the way down; the tap that heads for the first stop resets it, so
        // the next one goes up.
        Count_ = stop_ == first_stop + 1 ? 0 : Count_;
        move_to(stop_ - 1);
    }
    return true;
}

bool colour_Wheel::in_row(dart_Colour colour) const {
    // Exact comparison works because y_at adds zero for the chosen swatch and a tween ends exactly
    // on its target. The colour must be one of the wheel's own.
    return std::ranges::find(swatches_, colour, &Swatch::colour)->clip->y == select_Row_;
}

void colour_Wheel::read_row() {
    for (const Swatch& swatch : swatches_) {
        // With no swatch in the row, as in mid-move, the previous colour stays.
        if (in_row(swatch.colour)) {
            cur_Clip_ = swatch.colour;
        }
    }
}

void colour_Wheel::highlight(bool allowed) {
    for (const Swatch& swatch : swatches_) {
        const bool chosen = allowed && in_row(swatch.colour);
        swatch.clip->alpha = chosen ? 1 : dim;
        if (chosen) {
            swatch.Mc->play();
        } else {
            swatch.Mc->stop();
        }
    }
}

} // namespace quiverly
