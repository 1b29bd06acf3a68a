// Fits the artwork, which is drawn for one design screen, to the device.
#pragma once

#include "scene/clip.h"

namespace quiverly {

/// The device's screen. None of it changes during a run.
struct DeviceScreen {
    explicit DeviceScreen(Size size)
        : stage_width(size.width), stage_height(size.height), scale_val(stage_width / 2048),
          scale_value_y(stage_height / 1536) {}

    double stage_width;
    double stage_height;
    double scale_val;     ///< device pixels per design pixel, across
    double scale_value_y; ///< and down
};

enum class Fit : std::uint8_t {
    fit_Width,         ///< sized by the width, at the same place of the screen
    fit_Height,        ///< sized by the height, at the same place of the screen
    stretch_Full,      ///< stretched over the whole screen
    board_Centre,      ///< sized by the height, centred along the top
    board_Across,      ///< as `board_Centre`, but its y stays as authored
    fit_Height_Origin, ///< sized by the height, in the top left corner
};

struct Placement {
    Clip* clip;
    Fit fit;
};

using Placements = std::vector<Placement>;

/// Adds the children of `parent` that go by `names`, all under one rule.
void place(Placements& placements, Clip& parent, Fit fit, std::initializer_list<std::string_view> names);

/// Tells each clip the scale that it will get, so that its pictures can be made ready before the layout runs.
void forecast_scales(const Placements& placements, const DeviceScreen& device);

/// To be run once: two of the rules multiply the place that they find.
void screen_Layout(const Placements& placements, const DeviceScreen& device);

} // namespace quiverly
