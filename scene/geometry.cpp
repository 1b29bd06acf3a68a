// The trigonometry of ring sectors.
#include "scene/geometry.h"

namespace quiverly {

// Tests points against a ring sector by radius and bearing, and finds the sector's bounding box
// with the help of the same test.
bool Sector::contains(Point p) const {
    constexpr double hair = 1e-7;
    const double radius = length(p);
    if (radius < inner - hair || radius > outer + hair) {
        return false;
    }
    // The remainder takes the short way round: a point at 10 against a bearing of 350 is 20 off,
    // not -340.
    const double off_middle = std::remainder(std::atan2(p.x, -p.y) / degree - bearing, 360.0);
    return std::abs(off_middle) <= span / 2 + hair;
}

Rect Sector::box() const {
    const Point middle = polar(outer, bearing);
    Rect box{middle.x, middle.y, middle.x, middle.y};
    for (const double edge : {bearing - span / 2, bearing + span / 2}) {
        box = box.including(polar(inner, edge)).including(polar(outer, edge));
    }
    // Besides its corners, an arc can reach farthest only where it crosses an axis.
    for (const double axis : {0.0, 90.0, 180.0, 270.0}) {
        if (contains(polar(outer, axis))) {
            box = box.including(polar(outer, axis));
        }
    }
    return box;
}

} // namespace quiverly
