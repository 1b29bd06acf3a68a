// An XML file of the artwork, and the forms that its values take.
#pragma once

#include "platform/sdl.h"
#include "scene/geometry.h"

#include <pugixml.hpp>

#include <optional>
#include <string_view>

namespace quiverly {

class XmlFile {
public:
    /// Throws AssetError unless the file is well formed and its outermost element is `root_name`.
    XmlFile(std::string path, std::string_view root_name);

    [[nodiscard]] pugi::xml_node root() const { return document_.document_element(); }
    /// Throws an AssetError that names this file, the line and the element.
    [[noreturn]] void fail(pugi::xml_node node, const std::string& complaint) const;

private:
    [[noreturn]] void fail_at(std::ptrdiff_t offset, const std::string& complaint) const;

    std::string path_;
    std::string source_;
    pugi::xml_document document_;
};

std::optional<double> parse_number(std::string_view text);
/// "left top width height", with some area to it.
std::optional<Rect> parse_rect(std::string_view text);
/// "#rrggbb" or "#rrggbbaa".
std::optional<SDL_Color> parse_colour(std::string_view text);

} // namespace quiverly
