// An XML file of the artwork, and the forms that its values take.
#include "platform/xml_file.h"

#include "platform/files.h"
#include "scene/clip_art.h"

#include <array>
#include <charconv>

namespace quiverly {

// Loads an asset into memory, parses it with pugixml and turns the text of its values into
// numbers, rectangles and colours. The raw source is kept beside the parsed document because
// complaints are located by their offset in it, and parser errors and complaints about a node end
// in the same throw. The value parsers throw nothing on bad text but return an empty optional.
XmlFile::XmlFile(std::string path, std::string_view root_name)
    : path_(std::move(path)), source_(read_asset(path_)) {
    const pugi::xml_parse_result result = document_.load_buffer(source_.data(), source_.size());
    if (!result) {
        fail_at(result.offset, result.description());
    }
    if (root().name() != root_name) {
        fail(root(), "should be <" + std::string(root_name) + ">");
    }
}

void XmlFile::fail(pugi::xml_node node, const std::string& complaint) const {
    fail_at(node.offset_debug(), std::string("<") + node.name() + "> " + complaint);
}

void XmlFile::fail_at(std::ptrdiff_t offset, const std::string& complaint) const {
    // The clamp keeps the iterator within the source even for the negative offset that pugixml
    // gives when it knows none.
    const auto end = source_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(source_));
    throw AssetError(path_ + ":" + std::to_string(1 + std::count(source_.begin(), end, '\n')) + ": " +
                     complaint);
}

std::optional<double> parse_number(std::string_view text) {
    constexpr double largest = 1e6; // far beyond any artwork, and safe to round to an int after scaling
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // from_chars stops at the first character it cannot use, so "12px" yields 12 but is refused
    // for its rest.
    const bool whole_text = error == std::errc{} && end == text.end();
    // NaN fails this comparison and infinity exceeds the limit, so neither gets through.
    return whole_text && std::abs(number) <= largest ? std::optional(number) : std::nullopt;
}

std::optional<Rect> parse_rect(std::string_view text) {
    constexpr std::string_view gaps = " ,";
    std::array<double, 4> numbers{};
    for (double& number : numbers) {
        // When only gaps are left, npos is cut down to the size; the word is then empty and fails
        // to parse.
        text.remove_prefix(std::min(text.find_first_not_of(gaps), text.size()));
        const std::string_view word = text.substr(0, text.find_first_of(gaps));
        const auto parsed = parse_number(word);
        if (!parsed) {
            return {};
        }
        number = *parsed;
        text.remove_prefix(word.size());
    }
    const auto [left, top, width, height] = numbers;
    const Rect rect{left, top, left + width, top + height};
    // "10,20 30 40" becomes the edges 10, 20, 40, 60. Anything after the fourth number, even a
    // space, is refused.
    return text.empty() && !rect.empty() ? std::optional(rect) : std::nullopt;
}

std::optional<SDL_Color> parse_colour(std::string_view text) {
    Uint32 rgba = 0;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.begin() + 1, text.end(), rgba, 16).ptr != text.end()) {
        return {};
    }
    if (text.size() == 7) {
        // Six digits get an opaque alpha: "#FF8000" becomes FF8000FF.
        rgba = rgba << 8 | 0xFF;
    }
    const auto byte = [rgba](int shift) { return static_cast<Uint8>(rgba >> shift); };
    return SDL_Color{byte(24), byte(16), byte(8), byte(0)};
}

} // namespace quiverly
