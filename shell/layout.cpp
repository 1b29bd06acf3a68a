// Fits the artwork, which is drawn for one design screen, to the device.
#include "shell/layout.h"

namespace quiverly {
namespace {

// Turns each clip's rule into a scale and a position on the device. Callers collect clips and
// rules in one list; the scales worked out from it are stored on the clips, and the layout applies
// a clip's stored scale before it works out where that clip goes.
Point scale_for(Fit fit, const DeviceScreen& device) {
    // On a 1024 by 1152 device the two scales are 0.5 and 0.75: `stretch_Full` gives {0.5, 0.75},
    // `fit_Width` {0.5, 0.5} and the other rules {0.75, 0.75}.
    const bool across_by_width = fit == Fit::fit_Width || fit == Fit::stretch_Full;
    return {across_by_width ? device.scale_val : device.scale_value_y,
            fit == Fit::fit_Width ? device.scale_val : device.scale_value_y};
}

/// For a clip that has its scale already.
Point place_for(const Clip& clip, Fit fit, const DeviceScreen& device) {
    switch (fit) {
    case Fit::fit_Width:
    case Fit::fit_Height: return clip.position() * Point{device.scale_val, device.scale_value_y};
    case Fit::board_Centre:
    case Fit::board_Across:
        // The width is the scaled one: on a stage 1024 wide, a clip 800 wide goes to x = 512 - 400
        // = 112.
        return {device.stage_width / 2 - clip.width() / 2, fit == Fit::board_Centre ? 0 : clip.y};
    case Fit::stretch_Full:
    case Fit::fit_Height_Origin: break;
    }
    return {0, 0};
}

} // namespace

void place(Placements& placements, Clip& parent, Fit fit, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        placements.push_back({&parent.at(name), fit});
    }
}

void forecast_scales(const Placements& placements, const DeviceScreen& device) {
    for (const auto& [clip, fit] : placements) {
        clip->sharp_scale = scale_for(fit, device);
    }
}

void screen_Layout(const Placements& placements, const DeviceScreen& device) {
    forecast_scales(placements, device);
    for (const auto& [clip, fit] : placements) {
        clip->set_scale(clip->sharp_scale);
        clip->move_to(place_for(*clip, fit, device));
    }
}

} // namespace quiverly
