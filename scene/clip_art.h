// What the artwork says about one clip. It never changes while the game runs.
#pragma once

#include "scene/motion.h"

#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quiverly {

/// An asset is missing or malformed. The message names the file or the clip.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Only the platform knows what a picture looks like.
using PictureId = std::size_t;

/// A picture placed in a clip.
struct Stamp {
    PictureId picture = 0;
    Point at; ///< where the picture's origin lies in the clip
    Rect box; ///< what it covers, around its own origin
};

/// Sets a text field's text in type.
using Lettering = std::function<std::vector<Stamp>(std::string_view)>;

/// A look that appears by itself, as a button's states do.
enum class Cue : std::uint8_t {
    always,
    armed, ///< while a clip around it waits for a touch-down
    held,  ///< while the control around it is pressed
};

struct ClipArt {
    std::string name; ///< empty for a clip that only groups or decorates
    std::string role; ///< a behaviour that code gives to every clip that asks for it
    Pose pose;
    bool visible = true;
    bool upright = false; ///< takes its ancestors' vertical scale both ways, so it is never stretched
    Cue cue = Cue::always;
    std::string gives_way_to; ///< a clip that it is not drawn together with

    int frame_count = 1;
    bool starts_playing = false;
    bool stops_at_end = false;
    std::string follows; ///< a clip whose frame this one shows too

    /// Where it stands among its parent's frames, and how it moves along them.
    int first_frame = 1;
    int last_frame = std::numeric_limits<int>::max();
    std::vector<Track> tracks;

    std::optional<Rect> bounds;   ///< overrides what its content measures
    bool solid = false;           ///< its bounds are its shape
    std::optional<Sector> sector; ///< an exact shape
    std::string mask;             ///< a sibling through whose bounds it is seen and touched

    std::vector<Stamp> stamps;
    std::string text;
    Lettering lettering;
    std::vector<Stamp> repertoire; ///< all that a text field may come to show
};

} // namespace quiverly
