#!/usr/bin/env python3
"""Draws the board's face, and from the same measures lays out its 82 regions and its numbers."""

import random

from svg import linear, outline, pair, polar, radial, tag, write, write_svg

NUMBERS = [20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5]
SPAN = 360 / len(NUMBERS)
MIDDLE = 590
INNER_BULL, OUTER_BULL, EDGE, RIM, NUMBER_RING = 24, 54, 470, 582, 521
# The rings are wider than a real board's, so that a swinging marker can hit them.
BEDS = {"s": (OUTER_BULL, 262), "d": (262, 298), "u": (298, 434), "t": (434, EDGE)}
BLACK, CREAM, RED, GREEN = "#211d1b", "#ead7a9", "#c92a26", "#17834a"


def bed(inner, outer, bearing):
    start, end = bearing - SPAN / 2, bearing + SPAN / 2
    return (f"M{pair(polar(outer, start))}A{outer} {outer} 0 0 1 {pair(polar(outer, end))}"
            f"L{pair(polar(inner, end))}A{inner} {inner} 0 0 0 {pair(polar(inner, start))}Z")


def beds():
    for index in range(len(NUMBERS)):
        single, ring = (CREAM, GREEN) if index % 2 else (BLACK, RED)
        for letter, radii in BEDS.items():
            yield tag("path", d=bed(*radii, index * SPAN), fill=single if letter in "su" else ring)
    yield tag("circle", r=OUTER_BULL, fill=GREEN)
    yield tag("circle", r=INNER_BULL, fill=RED)


def sisal(dice):
    """The cut ends of the fibres, and the pocks of old games."""
    def specks(count, reach, longest):
        spots = (polar(reach * dice.random() ** 0.5, dice.uniform(0, 360)) for _ in range(count))
        return "".join(f"M{x:.0f} {y:.0f}l{dice.randint(-longest, longest)} {dice.randint(1, longest)}" for x, y in spots)

    for count, reach, longest, colour, opacity, width in [(3200, RIM - 22, 4, "#fff3d0", 0.11, 1.3),
                                                          (3200, EDGE, 4, "#3a2408", 0.17, 1.3),
                                                          (260, EDGE, 1, "#1a0e04", 0.36, 2.4)]:
        yield tag("path", d=specks(count, reach, longest), fill="none", stroke=colour, stroke_opacity=opacity,
                  stroke_width=width)


def wires(**paint):
    bearings = [(index + 0.5) * SPAN for index in range(len(NUMBERS))]
    spokes = "".join(outline([polar(OUTER_BULL, b), polar(EDGE + 14, b)], closed=False) for b in bearings)
    radii = sorted({INNER_BULL, RIM - 18} | {radius for radii in BEDS.values() for radius in radii})
    return tag("g", tag("path", d=spokes), *(tag("circle", r=radius) for radius in radii), fill="none",
               stroke_linecap="round", **paint)


def face():
    write_svg(
        "board/face.svg", (-622, -600, 1244, 1244),
        tag("defs",
            radial("shadow", (0, 22), 622, (0.9, "#000", 0.8), (0.95, "#000", 0.35), (1, "#000", 0)),
            linear("band", (0, -RIM), (0, RIM), (0, "#e8e2d4"), (0.25, "#8d8a84"), (1, "#2e2c2b")),
            linear("wire", (-200, -RIM), (200, RIM), (0, "#ffffff"), (0.5, "#dcdfe2"), (1, "#a4a8ad")),
            radial("lamp", (0, -190), 800, (0, "#ffe9b8", 0.13), (0.45, "#ffe9b8", 0.02), (0.5, "#000", 0),
                   (1, "#000", 0.34))),
        tag("circle", cy=22, r=622, fill="url(#shadow)"),
        tag("circle", r=RIM, fill="url(#band)"),
        tag("circle", r=RIM - 6, fill="#191615"),
        *beds(), *sisal(random.Random(501)),
        tag("circle", r=RIM - 6, fill="url(#lamp)"),
        wires(stroke="#000", stroke_opacity=0.42, stroke_width=5, transform="translate(0 1.2)"),
        wires(stroke="url(#wire)", stroke_width=2.8),
        grain=7)


def region(name, inner, outer, bearing, span, reach):
    """Its origin is `reach` from the middle of the board; `cx` and `cy` lead back there."""
    x, y = (round(value, 2) for value in polar(reach, bearing))
    pointers = [tag("bull_pointers", lift=-y)] if span == 360 else []
    return tag("region", *pointers, name=name, sign="{sign}", x=MIDDLE + x, y=MIDDLE + y, cx=-x, cy=-y, inner=inner, outer=outer,
               bearing=bearing, span=span)


def layout():
    regions, numbers = [], []
    for index, number in enumerate(NUMBERS):
        bearing = index * SPAN
        for letter, (inner, outer) in BEDS.items():
            centroid = 2 / 3 * (outer ** 3 - inner ** 3) / (outer ** 2 - inner ** 2)
            regions.append(region(f"{letter}{number}", inner, outer, bearing, SPAN, centroid))
        x, y = polar(NUMBER_RING, bearing)
        numbers.append(tag("board_number", n=number, x=x, y=y))
    regions.append(region("{outer_bull}", INNER_BULL, OUTER_BULL, 180, 360, (INNER_BULL + OUTER_BULL) / 2))
    regions.append(region("{inner_bull}", 0, INNER_BULL, 0, 360, 0))
    write("board/regions.xml", tag("art", tag("define", *numbers, id="board_numbers"),
                                   tag("define", *regions, id="regions", takes="sign outer_bull inner_bull")))


face()
layout()
