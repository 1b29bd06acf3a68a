// Where a clip is, what it measures and which points lie in it.
#include "scene/clip.h"

namespace quiverly {

// Works out where a clip lies, what it measures and what a touch hits, by composing one scale and
// shift per clip from the root inwards. Methods that are given the parent's transform suit a walk
// down the tree; the display versions climb the parents to obtain it. Measuring counts children
// that stand on the current frame even if they are invisible, whereas a touch also needs each clip
// on its way to be on stage, visible and touchable.
void Clip::move_to(Point place) {
    x = place.x;
    y = place.y;
}

void Clip::set_scale(Point scale) {
    scale_x = scale.x;
    scale_y = scale.y;
}

Transform Clip::transform_under(const Transform& outer) const {
    // Under a scale of (2, 1.5) an upright clip inherits (1.5, 1.5), though its position is still
    // mapped by the full scale.
    const Point inherited = art_->upright ? Point{outer.scale.y, outer.scale.y} : outer.scale;
    return {outer(position()), inherited * Point{scale_x, scale_y}};
}

Transform Clip::parent_to_display() const {
    return parent_ != nullptr ? parent_->to_display() : Transform{};
}

Transform Clip::to_display() const {
    return transform_under(parent_to_display());
}

Rect Clip::bounds_under(const Transform& outer) const {
    const Transform own = transform_under(outer);
    if (art_->bounds) {
        return own(*art_->bounds);
    }
    // Without a sector this is an empty rectangle, which `around` ignores, so the origin does not
    // stretch the bounds.
    Rect bounds = own(art_->sector ? art_->sector->box() : Rect{});
    for (const Stamp& stamp : stamps()) {
        bounds = around(bounds, own(Transform{stamp.at}(stamp.box)));
    }
    for (const auto& child : children_) {
        if (child->stands_on(frame_)) {
            const Rect whole = child->bounds_under(own);
            const Rect seen =
                child->mask_ != nullptr ? overlap(whole, child->mask_->bounds_under(own)) : whole;
            bounds = seen.empty() ? bounds : around(bounds, seen);
        }
    }
    return bounds;
}

Rect Clip::display_bounds() const {
    return bounds_under(parent_to_display());
}

bool Clip::own_shape_contains(Point point, const Transform& outer) const {
    if (art_->sector) {
        // The point is taken back into the clip's own space, since an unevenly scaled ring is no
        // longer a ring on the display.
        return art_->sector->contains(transform_under(outer).undo(point));
    }
    return art_->solid && bounds_under(outer).contains(point);
}

bool Clip::contains(Point point) const {
    return own_shape_contains(point, parent_to_display()) ||
           std::ranges::any_of(children_, [this, point](const auto& child) {
               return child->stands_on(frame_) && child->contains(point);
           });
}

Clip* Clip::touched_at(Point point, const Transform& outer) {
    if (!on_stage_ || !visible || !touchable) {
        return nullptr;
    }
    // The mask is measured under the parent's transform, not this clip's own, and cuts off touches
    // to everything below as well.
    if (mask_ != nullptr && !mask_->bounds_under(outer).contains(point)) {
        return nullptr;
    }
    const Transform own = transform_under(outer);
    // Later children are drawn on top, so they are asked first, and the clip's own shape comes
    // last.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (Clip* touched = (*child)->touched_at(point, own)) {
            return touched;
        }
    }
    return own_shape_contains(point, outer) ? this : nullptr;
}

} // namespace quiverly
