// A vector picture, rasterised by SDL_image.
#include "platform/svg_picture.h"

#include "platform/xml_file.h"

#include <SDL_image.h>

#include <sstream>

namespace quiverly {
namespace {

// Builds SVG content from a file or from a sector's geometry, and turns it into pixels at a
// requested scale. Both factories store content in unscaled units, with a box that says how far it
// reaches around its origin. Rasterising wraps that content in a new document the size of the
// scaled box and hands it to SDL_image.
std::ostream& operator<<(std::ostream& out, Point point) {
    return out << point.x << ' ' << point.y;
}

std::ostringstream svg_text() {
    std::ostringstream text;
    // Six decimals and no exponents: 0.0000001 is written as 0.000000.
    text << std::fixed;
    return text;
}

// The upright box around all four turned corners. A box from 0 0 to 10 20, turned by 90, reaches
// from -20 0 to 0 10.
Rect turned(Rect box, double turn) {
    const Point across = polar(1, turn + 90);
    const Point down = polar(1, turn + 180);
    const auto corner = [&](double x, double y) { return across * Point{x, x} + down * Point{y, y}; };
    const Point first = corner(box.left, box.top);
    return Rect{first.x, first.y, first.x, first.y}
        .including(corner(box.right, box.top))
        .including(corner(box.left, box.bottom))
        .including(corner(box.right, box.bottom));
}

/// An arc in two halves, since one arc command cannot make a whole circle.
void trace_arc(std::ostream& path, double radius, double from, double to) {
    for (const double bearing : {(from + to) / 2, to}) {
        // Each half spans at most 180 degrees, so the large-arc flag stays 0. The sweep flag is 1
        // for growing bearings, and 0 when an inner edge is traced backwards.
        path << 'A' << Point{radius, radius} << " 0 0 " << (to > from ? 1 : 0) << ' '
             << polar(radius, bearing);
    }
}

void roughen(SDL_Surface& surface, int grain) {
    // A fixed start gives the same grain at every rasterising.
    Uint32 noise = 0x9E3779B9;
    for_each_pixel(surface, [&](Uint32& pixel, int, int) {
        noise = noise * 1664525 + 1013904223;
        // Maps the top byte evenly onto -grain to grain: with grain 2, 0 gives -2 and 255 gives
        // 255 * 5 / 256 - 2 = 2. All three colours get the same change, so their order does not
        // matter, and alpha is kept.
        const int change = static_cast<int>(noise >> 24) * (2 * grain + 1) / 256 - grain;
        const auto channel = [&](int shift) {
            return static_cast<Uint32>(std::clamp(static_cast<int>(pixel >> shift & 0xFF) + change, 0, 255))
                   << shift;
        };
        pixel = (pixel & 0xFF000000) | channel(16) | channel(8) | channel(0);
    });
}

} // namespace

std::unique_ptr<SvgPicture> SvgPicture::from_file(const std::string& path, double turn) {
    const XmlFile file(path, "svg");
    const auto box = parse_rect(file.root().attribute("viewBox").value());
    if (!box) {
        file.fail(file.root(), "needs a viewBox");
    }
    auto content = svg_text();
    content << "<g transform='rotate(" << turn << ")'>";
    for (const pugi::xml_node node : file.root()) {
        node.print(content, "", pugi::format_raw);
    }
    content << "</g>";
    return std::make_unique<SvgPicture>(path, content.str(), turn == 0 ? *box : turned(*box, turn),
                                        file.root().attribute("data-grain").as_int());
}

std::unique_ptr<SvgPicture> SvgPicture::from_sector(const Sector& sector, const std::string& paint,
                                                    double stroke_width) {
    const double from = sector.bearing - sector.span / 2;
    const double to = sector.bearing + sector.span / 2;
    auto content = svg_text();
    content << "<path " << paint << " stroke-linejoin='round' d='M" << polar(sector.outer, from);
    trace_arc(content, sector.outer, from, to);
    // A full disc needs no inner edge. A full ring closes its outer circle and starts a second
    // one, traced the other way so that the default fill rule leaves a hole; a narrower sector
    // joins its edges with a line.
    if (sector.inner > 0 || sector.span < 360) {
        content << (sector.span < 360 ? "L" : "ZM") << polar(sector.inner, to);
        trace_arc(content, sector.inner, to, from);
    }
    content << "Z'/>";
    return std::make_unique<SvgPicture>("a sector", content.str(), sector.box().grown(stroke_width / 2), 0);
}

Bitmap SvgPicture::rasterise(Point scale) const {
    const Rect exact = Transform{{}, scale}(box_);
    // Rounded outwards so that no edge is cut off: -10.5 to 10.5 becomes -11 to 11, and moving the
    // content by 11 puts the origin on a pixel's corner.
    const Rect whole{std::floor(exact.left), std::floor(exact.top), std::ceil(exact.right),
                     std::ceil(exact.bottom)};
    // SDL_image scales only in proportion, so the scale goes into the document instead.
    auto document = svg_text();
    document << "<svg width='" << whole.width() << "' height='" << whole.height() << "' viewBox='0 0 "
             << Point{whole.width(), whole.height()} << "'><g transform='translate("
             << Point{-whole.left, -whole.top} << ") scale(" << scale << ")'>" << content_ << "</g></svg>";
    const std::string text = document.str();
    // The stream reads text in place, so text must outlive it. The loader leaves the stream open,
    // and the handle closes it.
    const Handle<SDL_RWops, SDL_RWclose> source{
        SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()))};
    Surface pixels{made(IMG_LoadSVG_RW(source.get()), "draw " + name_)};
    if (grain_ > 0) {
        roughen(*pixels, grain_);
    }
    return {std::move(pixels), {static_cast<int>(whole.left), static_cast<int>(whole.top)}};
}

} // namespace quiverly
