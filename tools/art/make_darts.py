#!/usr/bin/env python3
"""Draws the four darts from one model: from the side for the rack, and from behind for the throw."""

import math

from svg import linear, outline, polar, tag, write_svg

INK = "#17100c"
# Along the dart from its point: (distance, radius).
POINT = [(0, 0.6), (26, 2.6), (74, 3.2)]
BARREL = [(70, 4), (82, 9), (104, 12.5), (150, 12.5), (196, 10), (206, 8)]
SHAFT = [(204, 7), (228, 6), (290, 4)]
KNURLS = [*range(100, 146, 7), *range(166, 196, 7)]
FIN = [(262, 0), (318, 50), (366, 52), (380, 22), (380, 0)]


def band(start, width, slant):
    return [(start, 0), (start + slant, 60), (start + slant + width, 60), (start + width, 0)]


def spot(along, out, radius):
    return [(along + x, out + y) for x, y in (polar(radius, bearing) for bearing in range(0, 360, 24))]


# They differ in lightness and in pattern as well as in hue: (flight, pattern's colour, pattern).
COLOURS = {
    1: ("#ef4128", "#fff6e4", [band(300, 20, 44)]),
    2: ("#49c0f5", "#0d3a6b", [band(start, 10, 0) for start in (312, 334, 356)]),
    3: ("#ffe14a", "#241a10", [spot(342, 27, 15)]),
    4: ("#6a35c2", "#f3e9ff", [[(250, 34), (390, 34), (390, 60), (250, 60)]]),
}


def within(polygon, window):
    """The part of `polygon` inside the convex `window`."""
    for a, b in zip(window, window[1:] + window[:1]):
        def depth(p):
            return (p[0] - a[0]) * (b[1] - a[1]) - (p[1] - a[1]) * (b[0] - a[0])

        kept = []
        for p, q in zip(polygon, polygon[1:] + polygon[:1]):
            if depth(p) >= 0:
                kept.append(p)
            if depth(p) * depth(q) < 0:
                t = depth(p) / (depth(p) - depth(q))
                kept.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
        polygon = kept
    return polygon


class View:
    """The point is at the origin and the tail above it, `tilt` degrees towards the eye."""

    def __init__(self, tilt, swell, fins, line):
        self.cos, self.sin = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))
        self.swell, self.fins, self.line = swell, fins, line

    def __call__(self, along, out, around):
        """`around` is in degrees; 0 faces the eye."""
        size = 1 + self.swell * along / FIN[-1][0]
        across, towards = out * math.sin(math.radians(around)), out * math.cos(math.radians(around))
        return size * across, size * (towards * self.sin - along * self.cos)

    def arc(self, along, radius, start, end):
        return [self(along, radius, start + (end - start) * step / 8) for step in range(9)]

    def turned(self, profile, fill):
        side = [self(along, radius, 90) for along, radius in profile]
        points = (self.arc(*profile[0], -90, 90) + side + self.arc(*profile[-1], 90, 270)
                  + [(-x, y) for x, y in reversed(side)])
        return tag("path", d=outline(points), fill=fill, stroke=INK, stroke_width=self.line * 0.8)

    def fin(self, around, colour, pattern_colour, pattern):
        def path(points, **paint):
            return tag("path", d=outline([self(along, out, around) for along, out in points]), **paint)

        light = -math.sin(math.radians(around)) * 0.6 + math.cos(math.radians(around)) * 0.4
        return "\n".join([
            path(FIN, fill=colour),
            *(path(within(shape, FIN), fill=pattern_colour) for shape in pattern),
            path(FIN, fill="#fff" if light > 0 else "#000", fill_opacity=abs(light) * (0.12 if light > 0 else 0.3),
                 stroke=INK, stroke_width=self.line)])

    def halo(self):
        """A pale edge, for a dark dart on a black bed."""
        fins = "".join(outline([self(along, out, around) for along, out in FIN]) for around in self.fins)
        return tag("path", d=fins, fill="none", stroke="#fff6e4", stroke_opacity=0.75, stroke_width=self.line * 2.2)

    def dart(self, colour, pattern_colour, pattern):
        def metal(name, radius, *colours):
            reach = radius * (1 + self.swell / 2)
            return linear(name, (-reach, 0), (reach, 0), *zip((0, 0.3, 0.6, 1), colours))

        far_to_near = sorted(self.fins, key=lambda around: math.cos(math.radians(around)))
        fins = [self.fin(around, colour, pattern_colour, pattern) for around in far_to_near]
        knurls = "".join(outline(self.arc(along, 12 if along < 160 else 10.6, -90, 90), False) for along in KNURLS)
        return [
            tag("defs", metal("steel", 3, "#c9ced4", "#ffffff", "#c9ced4", "#7c838c"),
                metal("barrel", 12.5, "#8b9099", "#ffffff", "#aab0b8", "#484c54"),
                metal("shaft", 7, colour, "#ffffff", colour, colour)),
            self.halo(), self.turned(POINT, "url(#steel)"), self.turned(BARREL, "url(#barrel)"),
            tag("path", d=knurls, fill="none", stroke="#2b2d33", stroke_opacity=0.8, stroke_width=2),
            tag("path", d=outline(self.arc(155, 12, -80, 80), False), fill="none", stroke=colour, stroke_width=7),
            *fins[:2], self.turned(SHAFT, "url(#shaft)"), *fins[2:]]


SIDE = View(tilt=0, swell=0, fins=(-104, 166, 76, -14), line=2)
BEHIND = View(tilt=58, swell=0.5, fins=(-140, 130, -50, 40), line=3.2)

for number, look in COLOURS.items():
    write_svg(f"darts/side_{number}.svg", (-56, -384, 112, 388), tag("g", *SIDE.dart(*look), stroke_linejoin="round"))
    write_svg(f"darts/behind_{number}.svg", (-8, -272, 304, 280),
              tag("g", *BEHIND.dart(*look), stroke_linejoin="round", transform="rotate(46)"))
