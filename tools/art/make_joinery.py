#!/usr/bin/env python3
"""Draws what comes in many sizes: the wall, the framed slates, the ribbons and the brass buttons."""

import random

from svg import linear, outline, radial, slab, tag, write_svg

BRASS = [(0, "#ffe9a6"), (0.12, "#f6cd69"), (0.55, "#dfa53c"), (1, "#b97b22")]
SLATES = {  # width, height, frame
    "large": (1640, 720, 26), "medium": (1120, 720, 26), "dialog": (1000, 480, 26), "card": (560, 860, 24),
    "lesson": (376, 600, 14), "column": (360, 400, 14), "box": (360, 170, 14), "plaque": (640, 100, 12),
}
BUTTONS = {  # width, height, whether its face is brass too
    "grand": (560, 160, True), "wide": (400, 120, True), "round": (130, 130, True),
    "plain": (400, 120, False), "choice": (480, 120, False), "link": (236, 96, False),
}


def box_around(width, height, margin):
    return -width / 2 - margin, -height / 2 - margin, width + 2 * margin, height + 2 * margin


def haze(width, height, corner, reach, colour, opacity, drop=0):
    """A soft shadow or glow, as rings that fade outwards."""
    steps = 10
    step = reach / steps
    return [slab(width, height, corner, -step * (ring - 0.5), drop, fill="none", stroke=colour,
                 stroke_opacity=opacity * (1 - max(ring, 0) / (steps + 1)) ** 2, stroke_width=step)
            for ring in range(1 - round(drop / step) - 1, steps + 1)]


def streaks(dice, left, top, width, height, count, upright):
    """Wood grain: long, slightly wandering lines."""
    for _ in range(count):
        across, along = (width, height) if upright else (height, width)
        at, start = dice.uniform(2, across - 2), dice.uniform(0, along * 0.7)
        end = min(along, start + dice.uniform(0.25, 0.8) * along)
        sway = min(9, at - 1, across - at - 1)
        points = [(at + dice.uniform(-sway, sway) * (0 < i < 3), start + (end - start) * i / 3) for i in range(4)]
        first, *rest = [f"{left + a:.0f} {top + b:.0f}" if upright else f"{left + b:.0f} {top + a:.0f}" for a, b in points]
        dark = dice.random() < 0.68
        yield tag("path", d=f"M{first}C{' '.join(rest)}", fill="none", stroke="#140802" if dark else "#f0b070",
                  stroke_opacity=dice.uniform(0.08, 0.24) if dark else dice.uniform(0.04, 0.1),
                  stroke_width=dice.uniform(1, 3.2), stroke_linecap="round")


def wall():
    dice = random.Random(20)
    left, top, width, height, rail = -1024, -820, 2048, 1640, 478

    def strip(x, y, across, down, fill, opacity=1):
        return tag("rect", x=x, y=y, width=across, height=down, fill=fill, fill_opacity=opacity)

    def full(y, down, fill, opacity=1):
        return strip(left - 16, y, width + 32, down, fill, opacity)

    planks, panels = [], []
    for x in range(left - 80, left + width, 170):
        shade = dice.choice(["#4d2915", "#532d17", "#482613", "#58311a"])
        planks += [strip(x, top - 16, 172, rail - top + 16, shade), *streaks(dice, x + 6, top, 158, rail - top, 22, True),
                   strip(x, top - 16, 5, rail - top + 16, "#140802", 0.8),
                   strip(x + 5, top - 16, 3, rail - top + 16, "#f0b070", 0.13)]
    for x in range(left + 36, left + width, 402):
        y, across = rail + 84, 368
        panels += [strip(x, y, across, 300, "#061510", 0.75), strip(x + 5, y + 7, across - 5, 300, "#3f8064", 0.5),
                   strip(x + 5, y + 7, across - 9, 300, "#153528"), strip(x + 30, y + 32, across - 60, 300, "#1b4232"),
                   strip(x + 30, y + 32, across - 60, 3, "#5da083", 0.35)]
    write_svg(
        "room/wall.svg", (left, top, width, height),
        tag("defs",
            linear("rail", (0, rail), (0, rail + 46), (0, "#b9793f"), (0.18, "#7d4822"), (0.5, "#5a3016"),
                   (0.6, "#875027"), (1, "#2c1508")),
            linear("under", (0, rail + 46), (0, rail + 86), (0, "#000", 0.6), (1, "#000", 0)),
            radial("lamp", (0, -210), 1440, (0, "#ffc273", 0.5), (0.3, "#ffab52", 0.3), (0.5, "#8a4012", 0.14),
                   (0.62, "#1a0a02", 0.26), (0.8, "#080301", 0.55), (1, "#050201", 0.72))),
        *planks, full(rail, height, "#1a3f30"), *panels, full(rail + 46, 40, "url(#under)"),
        full(rail - 4, 4, "#000", 0.4), full(rail, 46, "url(#rail)"), full(top - 16, height + 32, "url(#lamp)"),
        grain=3)


def slate(name, width, height, frame):
    dice = random.Random(name)
    corner, reach = frame + 6, frame * 1.1
    left, top = -width / 2, -height / 2
    grain = [line for x, y, across, down in [(left + corner, top, width - 2 * corner, frame),
                                             (left + corner, -top - frame, width - 2 * corner, frame),
                                             (left, top + corner, frame, height - 2 * corner),
                                             (-left - frame, top + corner, frame, height - 2 * corner)]
             for line in streaks(dice, x, y, across, down, 9, down > across)]
    inset = frame * 0.72
    pins = [tag("circle", cx=x * (width / 2 - inset), cy=y * (height / 2 - inset), r=frame * 0.2, fill="#e9c06a",
                stroke="#3a1f0a", stroke_width=1.5) for x in (-1, 1) for y in (-1, 1)]
    write_svg(
        f"frames/{name}.svg", (left - reach, top - reach, width + 2 * reach, height + 2 * reach + frame / 2),
        tag("defs",
            linear("wood", (0, top), (0, -top), (0, "#b47a40"), (0.2, "#94592a"), (1, "#683a1a")),
            radial("stone", (0, top * 0.7), max(width, height) * 0.8, (0, "#364246"), (0.55, "#242d31"), (1, "#171d20"))),
        *haze(width, height, corner, reach, "#000", 0.6, frame / 2),
        slab(width, height, corner, fill="url(#wood)", stroke="#1c0d04", stroke_width=2), *grain,
        slab(width, height, corner, 3, fill="none", stroke="#ffd9a0", stroke_opacity=0.28, stroke_width=2),
        slab(width, height, corner + 4, frame - 2, 1, fill="#ffd9a0", fill_opacity=0.25),
        slab(width, height, corner + 4, frame - 1, -1, fill="#1c0d04"),
        slab(width, height, corner + 4, frame + 1, fill="url(#stone)"),
        slab(width, height, corner + 8, frame + 4, fill="none", stroke="#000", stroke_opacity=0.22, stroke_width=7),
        *pins, grain=3)


def glow(name, width, height, corner):
    write_svg(f"frames/{name}_lit.svg", box_around(width, height, 26), *haze(width, height, corner, 24, "#ffcf66", 0.75),
              slab(width, height, corner, 2, fill="none", stroke="#ffe9a6", stroke_width=6))


def sign(width, height):
    """The pub's sign, painted green and lined in gold."""
    top = -height / 2
    write_svg(
        "frames/sign.svg", (-width / 2 - 28, top - 28, width + 56, height + 70),
        tag("defs", linear("rim", (0, top), (0, -top), *BRASS),
            radial("paint", (width * 0.2, top), width * 0.8, (0, "#1f6545"), (0.5, "#12402c"), (1, "#092318"))),
        *haze(width, height, 60, 26, "#000", 0.65, 14),
        slab(width, height, 60, fill="url(#rim)", stroke="#2e1905", stroke_width=2),
        slab(width, height, 60, 9, fill="url(#paint)", stroke="#2e1905", stroke_width=3),
        slab(width, height, 60, 20, fill="none", stroke="#f6cd69", stroke_opacity=0.55, stroke_width=2), grain=3)


def ribbon(name, light, dark, fold):
    def tail(side):
        def points(*corners):
            return outline([(side * x, y) for x, y in corners])

        return [tag("path", d=points((400, -38), (560, -38), (516, 20), (560, 78), (400, 78)), fill=dark,
                    stroke=fold, stroke_width=3),
                tag("path", d=points((400, 78), (456, 58), (400, 58)), fill=fold)]

    write_svg(
        f"frames/{name}.svg", (-564, -76, 1128, 162),
        tag("defs", linear("cloth", (0, -60), (0, 60), (0, light), (1, dark))),
        *tail(-1), *tail(1), *haze(912, 120, 6, 14, "#000", 0.5, 5),
        slab(912, 120, 6, fill="url(#cloth)", stroke=fold, stroke_width=3),
        tag("path", d="M-454 -48H454M-454 48H454", stroke="#f6cd69", stroke_width=3), grain=4)


def button(name, width, height, brass_face):
    corner, top = height / 2, -height / 2
    face = BRASS if brass_face else [(0, "#3f2d1a"), (1, "#1d130a")]
    write_svg(
        f"brass/{name}.svg", (-width / 2 - 14, top - 10, width + 28, height + 32),
        tag("defs", linear("face", (0, top + 8), (0, -top - 8), *face),
            linear("rim", (0, top), (0, -top), (0, "#fff3c4"), (0.45, "#d9a03a"), (1, "#8a5514"))),
        *haze(width, height, corner, 13, "#000", 0.6, 7),
        slab(width, height, corner, fill="url(#rim)", stroke="#2e1905", stroke_width=2),
        slab(width, height, corner, 8 if brass_face else 6, fill="url(#face)", stroke="#6b400d", stroke_opacity=0.7,
             stroke_width=2),
        slab(width, height, corner, 11, fill="none", stroke="#fff", stroke_opacity=0.22 if brass_face else 0.05,
             stroke_width=2), grain=2)
    write_svg(f"brass/{name}_held.svg", box_around(width, height, 0),
              slab(width, height, corner, fill="#4a2400" if brass_face else "#ffcf66", fill_opacity=0.32))


wall()
for slate_name, measures in SLATES.items():
    slate(slate_name, *measures)
sign(980, 336)
glow("box", 360, 170, 20)
ribbon("ribbon_red", "#c8362c", "#871c18", "#420b09")
ribbon("ribbon_green", "#21915a", "#115634", "#062616")
for button_name, measures in BUTTONS.items():
    button(button_name, *measures)
