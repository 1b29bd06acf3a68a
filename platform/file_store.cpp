// The store: one small file, replaced whole at each write.
#include "platform/file_store.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace quiverly {
namespace {

/// Writes a draft beside the file and renames it, so a crash at any point leaves the old or the new.
/// Returns 0 or the reason for failing.
int replace_file(const std::string& path, const std::string& content) {
    const std::string draft = path + ".new";
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) {
        return errno;
    }
    errno = ENOSPC; // a short write sets none
    const bool replaced = ::write(file, content.data(), content.size()) == std::ssize(content) &&
                          ::fsync(file) == 0 && std::rename(draft.c_str(), path.c_str()) == 0;
    const int error = replaced ? 0 : errno;
    ::close(file);
    if (!replaced) {
        ::unlink(draft.c_str());
    }
    return error;
}

} // namespace

void FileStore::open(const std::string& name) {
    if (const auto folder = folder_ ? folder_ : data_folder(name)) {
        path_ = *folder + name + ".store";
        values_ = parse_key_values(read_file(path_).value_or("")).value_or(KeyValues{});
    }
}

std::optional<std::string> FileStore::read(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void FileStore::write(const std::string& key, const std::string& value) {
    values_[key] = value;
    std::string content;
    for (const auto& [name, text] : values_) {
        content.append(name).append(" = ").append(text).append("\n");
    }
    if (path_.empty()) {
        std::cerr << "quiverly: cannot save the settings: there is no data folder\n";
    } else if (const int error = replace_file(path_, content)) {
        std::cerr << "quiverly: cannot save the settings in " << path_ << ": " << std::strerror(error)
                  << '\n';
    }
}

} // namespace quiverly
