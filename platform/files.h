// Where the game's files are, and reading them the way that works on phones too.
#pragma once

#include "scene/clip_art.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quiverly {

/// `assets/` beside the program. Folder names here end in a slash.
std::string assets_folder();
/// The user's own folder for this program's data, or nothing if there can be none.
std::optional<std::string> data_folder(const std::string& program);

std::optional<std::string> read_file(const std::string& path);

/// A whole file is missing or of the wrong kind, so the mistake may well lie with whoever named it.
struct WrongFile : AssetError {
    using AssetError::AssetError;
};

/// Throws WrongFile if the file cannot be read.
std::string read_asset(const std::string& path);

using KeyValues = std::map<std::string, std::string>;

/// Lines of `key = value`, blank lines and lines that start with `#`. Nothing if there is any other line.
std::optional<KeyValues> parse_key_values(std::string_view text);

} // namespace quiverly
