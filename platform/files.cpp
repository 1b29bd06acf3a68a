// Where the game's files are, and reading them the way that works on phones too.
#include "platform/files.h"

#include "platform/sdl.h"

#include <array>

namespace quiverly {
namespace {

using SdlString = Handle<char, SDL_free>;

// The result is a view into the text passed in. A carriage return counts as a blank, so lines that
// end in \r\n parse like the rest.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? ""
                                           : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

std::string assets_folder() {
    // Android has no such path: there SDL reads relative paths from the package.
    const SdlString base{SDL_GetBasePath()};
    return base ? std::string(base.get()) + "assets/" : "";
}

std::optional<std::string> data_folder(const std::string& program) {
    // SDL creates the folder if need be and ends the path in a separator, so a file name can be
    // appended directly.
    const SdlString folder{SDL_GetPrefPath("", program.c_str())};
    return folder ? std::optional<std::string>(folder.get()) : std::nullopt;
}

std::optional<std::string> read_file(const std::string& path) {
    const Handle<SDL_RWops, SDL_RWclose> file{SDL_RWFromFile(path.c_str(), "rb")};
    if (!file) {
        return {};
    }
    std::string content;
    std::array<char, 16384> block{};
    // Items of one byte make the count a number of bytes, so a short last block is added in full.
    while (const std::size_t count = SDL_RWread(file.get(), block.data(), 1, block.size())) {
        content.append(block.data(), count);
    }
    return content;
}

std::string read_asset(const std::string& path) {
    auto content = read_file(path);
    if (!content) {
        throw WrongFile(path + ": cannot be read");
    }
    return std::move(*content);
}

std::optional<KeyValues> parse_key_values(std::string_view text) {
    KeyValues values;
    while (!text.empty()) {
        // A last line without a newline ends at the size: for a=1, end is 3 and the prefix removed
        // is 3, not 4, which would be out of range.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // The first equals sign divides the line, so a = b=c gives a the value b=c.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            return {};
        }
        // A later line with the same key replaces the earlier value.
        values[std::string(trimmed(line.substr(0, equals)))] = trimmed(line.substr(equals + 1));
    }
    return values;
}

} // namespace quiverly
