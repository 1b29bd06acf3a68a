// Reads the attributes that every clip of the artwork may have, and its keyframes.
#include "platform/clip_attributes.h"

namespace quiverly {
namespace {

/// Calls `take(property, value)` for each property of a pose that the element gives.
void read_pose(ArtElement& element, auto take) {
    const auto read = [&](std::string_view name, std::initializer_list<Property> properties) {
        if (element.has(name)) {
            const double value = element.number(name);
            // The prefix covers scale, scale-x and scale-y, so zero and negative values are
            // refused for all three.
            if (name.starts_with("scale") && value <= 0) {
                element.fail("needs a scale above 0");
            }
            for (const Property property : properties) {
                take(property, value);
            }
        }
    };
    read("x", {&Pose::x});
    read("y", {&Pose::y});
    read("alpha", {&Pose::alpha});
    // The common scale is read before the single axes so that these can override it: in a clip,
    // scale 2 with scale-x 3 ends as 3 across and 2 down. In a key the same pair fails, because
    // read_key then sees scale_x twice on one frame.
    read("scale", {&Pose::scale_x, &Pose::scale_y});
    read("scale-x", {&Pose::scale_x});
    read("scale-y", {&Pose::scale_y});
}

// Frames are whole numbers from 1, so "3" passes while "0" and "2.5" are rejected. The text comes
// separately from the name because read_span passes only a piece of the attribute, and the error
// quotes that piece.
int frame_number(const ArtElement& element, std::string_view name, const std::string& text) {
    const auto number = parse_number(text);
    if (!number || *number < 1 || *number != std::floor(*number)) {
        element.reject(name, text);
    }
    return static_cast<int>(*number);
}

/// "3", "3-8" or "3-".
void read_span(ArtElement& element, ClipArt& art) {
    // "3-8" gives 3 and 8. The fallback "1-" ends at its dash, so last_frame keeps the value that
    // ClipArt starts with.
    const std::string span = element.text("on", "1-");
    const std::size_t dash = span.find('-');
    art.first_frame = frame_number(element, "on", span.substr(0, dash));
    // Without a dash, substr has returned the whole text, and "3" means frame 3 alone.
    if (dash == std::string::npos) {
        art.last_frame = art.first_frame;
    } else if (dash + 1 < span.size()) {
        art.last_frame = frame_number(element, "on", span.substr(dash + 1));
    }
}

} // namespace

// Takes out only the attributes that every clip shares. Those that belong to one kind of clip stay
// unread for ContentReader, so the caller must not call expect_all_read until that has run too.
ClipArt read_clip_attributes(ArtElement& element) {
    ClipArt art;
    art.name = element.text("name", "");
    art.role = element.text("role", "");
    read_pose(element, [&art](Property property, double value) { art.pose.*property = value; });
    art.visible = !element.flag("hidden");
    art.upright = element.flag("upright");
    art.cue =
        element.choice<Cue>("when", {{"always", Cue::always}, {"armed", Cue::armed}, {"held", Cue::held}});
    art.gives_way_to = element.text("gives-way-to", "");
    art.frame_count = frame_number(element, "frames", element.text("frames", "1"));
    art.starts_playing = element.choice<bool>("starts", {{"stopped", false}, {"playing", true}});
    art.stops_at_end = element.choice<bool>("ends", {{"looping", false}, {"stopped", true}});
    art.follows = element.text("follows", "");
    read_span(element, art);
    if (element.has("bounds")) {
        art.bounds = element.rect("bounds");
    }
    art.solid = element.flag("solid");
    art.mask = element.text("mask", "");
    return art;
}

// Each property has its own track, and a key adds only to the tracks of the properties it gives.
// Frames must rise strictly within a track, not across them: after x on frame 1 and y on frame 5,
// x on frame 3 is accepted, but another y on frame 5 is not.
void read_key(ArtElement& key, std::vector<Track>& tracks) {
    const double frame = key.number("frame");
    const Ease ease = key.choice<Ease>("ease", {{"linear", Ease::linear},
                                                {"in", Ease::sine_in},
                                                {"out", Ease::sine_out},
                                                {"in-out", Ease::sine_in_out},
                                                {"strong-out", Ease::strong_out},
                                                {"back-out", Ease::back_out}});
    read_pose(key, [&](Property property, double value) {
        auto track = std::ranges::find(tracks, property, &Track::property);
        if (track == tracks.end()) {
            // Inserting can move the vector's storage, so the iterator is taken from the result.
            // The new track gets its first key below, which is why back() in the other branch
            // always finds one.
            track = tracks.insert(track, {property, {}});
        } else if (frame <= track->keys.back().frame) {
            key.fail("must come after the key before it");
        }
        track->keys.push_back({frame, value, ease});
    });
    key.expect_all_read();
}

} // namespace quiverly
