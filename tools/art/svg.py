"""What the artwork generators share: SVG elements as strings, and where they are written."""

import math
import sys
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "assets" / "art"


def num(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def tag(kind, *children, **attributes):
    """An element. An underscore in an attribute's name becomes a hyphen."""
    head = kind + "".join(
        f' {name.replace("_", "-")}="{value if isinstance(value, str) else num(value)}"'
        for name, value in attributes.items())
    return f"<{head}>\n" + "\n".join(children) + f"\n</{kind}>" if children else f"<{head}/>"


def gradient(kind, name, stops, **place):
    """Each stop is (offset, colour) or (offset, colour, opacity)."""
    stop_tags = [tag("stop", offset=stop[0], stop_color=stop[1], stop_opacity=(*stop, 1)[2]) for stop in stops]
    return tag(kind, *stop_tags, id=name, gradientUnits="userSpaceOnUse", **place)


def linear(name, start, end, *stops):
    return gradient("linearGradient", name, stops, x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(name, centre, radius, *stops):
    return gradient("radialGradient", name, stops, cx=centre[0], cy=centre[1], r=radius)


def pair(point):
    return f"{num(point[0])} {num(point[1])}"


def outline(points, closed=True):
    return "M" + "L".join(map(pair, points)) + ("Z" if closed else "")


def polar(radius, bearing):
    """`bearing` is in degrees, clockwise from straight up."""
    return radius * math.sin(math.radians(bearing)), -radius * math.cos(math.radians(bearing))


def slab(width, height, corner, inset=0, drop=0, **paint):
    """A rounded rectangle around the origin."""
    return tag("rect", x=inset - width / 2, y=inset + drop - height / 2, width=width - 2 * inset,
               height=height - 2 * inset, rx=max(corner - inset, 2), **paint)


def write(name, text):
    note = f"<!-- Made by tools/art/{Path(sys.argv[0]).name}. -->\n"
    (ART / name).write_text(note + text + "\n")


def write_svg(name, box, *content, grain=0):
    """`box` is left, top, width and height, around the picture's origin."""
    extra = {"data_grain": grain} if grain else {}
    write(name, tag("svg", *content, xmlns="http://www.w3.org/2000/svg", viewBox=" ".join(map(num, box)), **extra))
