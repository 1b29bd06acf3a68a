// Flattens the tree into the pictures that are to be seen.
#include "scene/display_list.h"

#include <set>
#include <tuple>

namespace quiverly {
namespace {

/// What a clip inherits from its ancestors.
struct Surroundings {
    // Walks the tree from the root and lists a sprite for each stamp that can be seen, resolved to
    // display space. Each clip derives its own surroundings from its parent's and passes them on
    // as constants, so siblings cannot affect one another, and a hidden clip cuts off all below
    // it. A second walk collects prints regardless of frame or visibility. Both take their scales
    // from sharp_scale_under, so that a listed sprite's print matches a collected one.
    Transform place;
    Point sharp_scale{1, 1};
    double alpha = 1;
    Rect window;
    std::optional<Circle> iris;
    bool armed = false;
    bool held = false;
};

Point sharp_scale_under(Point outer, const Clip& clip) {
    // The clip's current scale plays no part, so a passing motion changes a sprite's place but not
    // its print.
    return (clip.art().upright ? Point{outer.y, outer.y} : outer) * clip.sharp_scale;
}

bool cued(Cue cue, const Surroundings& outer) {
    return cue == Cue::always || (cue == Cue::armed ? outer.armed : outer.held);
}

/// Fully open, it passes through the corners of as much of the clip as can be seen.
Circle iris_of(const Clip& clip, const Surroundings& outer) {
    const Rect seen = overlap(clip.bounds_under(outer.place), outer.window);
    // The radius is a share of half the diagonal: for a visible 60 by 80 and an iris of 0.5 it is
    // 0.5 * 100 / 2 = 25.
    return {seen.centre(), clip.iris * length({seen.width(), seen.height()}) / 2};
}

void list_clip(const Clip& clip, const Surroundings& outer, const Clip* held, DisplayList& list) {
    // The cue is checked against the outer surroundings, so a clip's own on_press arms its
    // children but not itself.
    if (!clip.on_stage() || !clip.visible || clip.alpha <= 0 || !cued(clip.art().cue, outer) ||
        clip.gives_way()) {
        return;
    }
    const Clip* mask = clip.mask();
    // Alphas multiply, so 0.5 within 0.5 gives 0.25, and windows only shrink; a nested iris,
    // however, replaces the outer one.
    const Surroundings own{
        .place = clip.transform_under(outer.place),
        .sharp_scale = sharp_scale_under(outer.sharp_scale, clip),
        .alpha = outer.alpha * std::min(clip.alpha, 1.0),
        .window = mask != nullptr ? overlap(outer.window, mask->bounds_under(outer.place)) : outer.window,
        .iris = clip.iris < 1 ? iris_of(clip, outer) : outer.iris,
        .armed = outer.armed || clip.on_press,
        .held = outer.held || &clip == held,
    };
    // Its own stamps go in before its children's, and so lie beneath them.
    for (const Stamp& stamp : clip.stamps()) {
        const Transform place{own.place(stamp.at), own.place.scale};
        if (!overlap(place(stamp.box), own.window).empty()) {
            list.push_back({{stamp.picture, own.sharp_scale}, place, own.alpha, own.window, own.iris});
        }
    }
    for (const auto& child : clip.children()) {
        list_clip(*child, own, held, list);
    }
}

using PrintKeys = std::set<std::tuple<PictureId, double, double>>;

void collect_prints(const Clip& clip, Point outer_scale, PrintKeys& seen, std::vector<Print>& prints) {
    const Point scale = sharp_scale_under(outer_scale, clip);
    // The repertoire covers text that has not been set yet.
    for (const auto* stamps : {&clip.stamps(), &clip.art().repertoire}) {
        for (const Stamp& stamp : *stamps) {
            if (seen.emplace(stamp.picture, scale.x, scale.y).second) {
                prints.push_back({stamp.picture, scale});
            }
        }
    }
    for (const auto& child : clip.children()) {
        collect_prints(*child, scale, seen, prints);
    }
}

} // namespace

void list_sprites(const Stage& stage, DisplayList& list) {
    list.clear();
    Surroundings display;
    display.window = rect_of(stage.size());
    list_clip(stage.root(), display, stage.pointer.held(), list);
}

std::vector<Print> all_prints(const Clip& root) {
    PrintKeys seen;
    std::vector<Print> prints;
    // The starting scale must equal the default in Surroundings, or the prints of the two walks
    // would differ.
    collect_prints(root, {1, 1}, seen, prints);
    return prints;
}

} // namespace quiverly
