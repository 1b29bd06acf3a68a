// Points, rectangles, ring sectors and the scale-and-shift that maps one clip's space into another's.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quiverly {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, Point b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Point operator/(Point a, Point b) { return {a.x / b.x, a.y / b.y}; }
    bool operator==(const Point&) const = default;
};

inline double length(Point p) {
    return std::hypot(p.x, p.y);
}

inline constexpr double degree = std::numbers::pi / 180;

/// The point at `radius` from the origin, `bearing` degrees clockwise from straight up.
inline Point polar(double radius, double bearing) {
    return {radius * std::sin(bearing * degree), -radius * std::cos(bearing * degree)};
}

/// A size in whole device pixels.
struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    [[nodiscard]] constexpr double width() const { return right - left; }
    [[nodiscard]] constexpr double height() const { return bottom - top; }
    [[nodiscard]] constexpr bool empty() const { return right <= left || bottom <= top; }
    [[nodiscard]] constexpr double area() const { return empty() ? 0 : width() * height(); }
    [[nodiscard]] constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    [[nodiscard]] constexpr bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    [[nodiscard]] constexpr Rect grown(double by) const {
        return {left - by, top - by, right + by, bottom + by};
    }
    [[nodiscard]] constexpr Rect including(Point p) const {
        return {std::min(left, p.x), std::min(top, p.y), std::max(right, p.x), std::max(bottom, p.y)};
    }
    bool operator==(const Rect&) const = default;
};

constexpr Rect rect_of(Size size) {
    return {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
}

constexpr Rect overlap(Rect a, Rect b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

/// The smallest rectangle around both. An empty one adds nothing, wherever it lies.
constexpr Rect around(Rect a, Rect b) {
    if (a.empty() || b.empty()) {
        return a.empty() ? b : a;
    }
    return a.including({b.left, b.top}).including({b.right, b.bottom});
}

struct Circle {
    Point centre;
    double radius = 0;

    [[nodiscard]] bool contains(Rect r) const {
        const Point farthest{std::max(centre.x - r.left, r.right - centre.x),
                             std::max(centre.y - r.top, r.bottom - centre.y)};
        return length(farthest) <= radius;
    }
    bool operator==(const Circle&) const = default;
};

/// A slice of a ring around the origin; with a `span` of 360 a whole ring, or a disc.
struct Sector {
    double inner = 0;
    double outer = 0;
    double bearing = 0; ///< of its middle, in degrees clockwise from straight up
    double span = 360;

    /// Edges are inside, with a hair to spare, so that rounding cannot open a gap between neighbours.
    [[nodiscard]] bool contains(Point p) const;
    [[nodiscard]] Rect box() const;
};

/// Scales, then shifts. Scales are positive, and nothing in a scene is rotated.
struct Transform {
    Point origin;
    Point scale{1, 1};

    constexpr Point operator()(Point p) const { return origin + p * scale; }
    constexpr Rect operator()(Rect r) const {
        const Point a = (*this)(Point{r.left, r.top});
        const Point b = (*this)(Point{r.right, r.bottom});
        return {a.x, a.y, b.x, b.y};
    }
    [[nodiscard]] constexpr Point undo(Point p) const { return (p - origin) / scale; }
    bool operator==(const Transform&) const = default;
};

} // namespace quiverly
