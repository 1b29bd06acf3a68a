// Reads what a clip of the artwork shows: a picture, a fill, a sector or a text.
#include "platform/content_reader.h"

#include "platform/svg_picture.h"

namespace quiverly {

// Turns the elements of the artwork into what their clips show. read chooses by the element's
// kind; pictures, fills and sectors ask the gallery for a stamp under a text key, with a function
// that makes the picture, while texts are typeset in a style. Styles and their fonts are collected
// here by read_style, so a style has to be read before a text that names it. A plain clip or
// column adds nothing of its own.
void ContentReader::read_style(ArtElement element) {
    TextStyle style;
    style.id = element.text("id");
    const std::string path = assets_ + "fonts/" + element.text("font");
    auto& font = fonts_[path];
    // Styles that name the same file share one font; a path seen for the first time has an empty
    // pointer here.
    if (!font) {
        font = element.ask_for([&path] { return std::make_shared<Font>(path); });
    }
    style.font = font;
    style.size = element.number("size");
    // A size of 20 gives a leading of 25 unless the element sets its own.
    style.leading = element.number("leading", style.size * 1.25);
    style.ink.top = element.colour("colour");
    style.ink.bottom = element.has("fades-to") ? element.colour("fades-to") : style.ink.top;
    if (element.has("shadow")) {
        style.shadow = element.colour("shadow");
        // The drop is read only along with a shadow, and is then required. A drop without a shadow
        // stays unread and makes expect_all_read fail.
        style.shadow_drop = element.number("drop");
    }
    element.expect_all_read();
    styles_[style.id] = style;
}

void ContentReader::read(ArtElement& element, ClipArt& art) {
    const std::string_view kind = element.kind();
    if (kind == "picture") {
        read_picture(element, art);
    } else if (kind == "fill") {
        read_fill(element, art);
    } else if (kind == "sector") {
        read_sector(element, art);
    } else if (kind == "text") {
        read_text(element, art);
    } else if (kind != "clip" && kind != "column") {
        element.fail("is not defined");
    }
}

void ContentReader::read_picture(ArtElement& element, ClipArt& art) {
    const std::string path = assets_ + "art/" + element.text("file");
    const double turn = element.number("turn", 0);
    const auto load = [&] { return SvgPicture::from_file(path, turn); };
    // The turn is part of the key, so one file at two angles gets two stamps.
    art.stamps = {gallery_.stamp(path + ' ' + std::to_string(turn), [&] { return element.ask_for(load); })};
}

void ContentReader::read_fill(ArtElement& element, ClipArt& art) {
    // values() covers only unread attributes, so the key must be taken before box and colour are
    // read; afterwards, fills that differ in these could get the same key.
    const std::string key = "fill" + element.values();
    const Rect box = element.rect("box");
    const SDL_Color colour = element.colour("colour");
    art.stamps = {gallery_.stamp(key, [&] { return std::make_unique<FlatPicture>(box, colour); })};
}

void ContentReader::read_sector(ArtElement& element, ClipArt& art) {
    // As with a fill, the key has to be built before the reads below empty the element.
    const std::string key = "sector" + element.values();
    const Sector sector{element.number("inner", 0), element.number("outer"), element.number("bearing", 0),
                        element.number("span", 360)};
    // The shape is stored even when nothing is painted. Without a fill the method stops early,
    // leaving any stroke attributes unread, and expect_all_read then refuses them.
    art.sector = sector;
    if (!element.has("fill")) {
        return;
    }
    const double stroke_width = element.number("stroke-width", 0);
    std::string paint = "stroke-width='" + std::to_string(stroke_width) + "'";
    for (const char* name : {"fill", "fill-opacity", "stroke"}) {
        // Only the attributes that are present are added: a red fill with stroke width 2 gives
        // "stroke-width='2.000000' fill='red'".
        paint += element.has(name) ? std::string(" ") + name + "='" + element.text(name) + "'" : "";
    }
    art.stamps = {gallery_.stamp(key, [&] { return SvgPicture::from_sector(sector, paint, stroke_width); })};
}

void ContentReader::read_text(ArtElement& element, ClipArt& art) {
    const std::string id = element.text("style");
    const auto style = styles_.find(id);
    if (style == styles_.end()) {
        element.reject("style", id);
    }
    const std::string characters = element.text("characters", "");
    const TextBlock block{style->second,
                          element.choice<double>("align", {{"centre", 0.5}, {"left", 0}, {"right", 1}}),
                          element.number("width", 0), !characters.empty()};
    // The block is a local and is copied into the function, but the gallery is held by reference
    // and must outlive every clip that can still call it.
    art.lettering = [block, &gallery = gallery_](std::string_view text) {
        return typeset(text, block, gallery);
    };
    art.text = element.content();
    art.stamps = art.lettering(art.text);
    art.repertoire = art.lettering(characters);
}

} // namespace quiverly
