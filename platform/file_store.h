// The store: one small file, replaced whole at each write.
#pragma once

#include "platform/files.h"
#include "scene/services.h"

namespace quiverly {

/// A file that is missing, empty or garbage holds no key. A value that cannot be saved holds for the run.
class FileStore final : public StoreService {
public:
    /// Without a `folder` the file goes into the user's data folder.
    explicit FileStore(std::optional<std::string> folder = {}) : folder_(std::move(folder)) {}

    void open(const std::string& name) override;
    [[nodiscard]] std::optional<std::string> read(const std::string& key) const override;
    void write(const std::string& key, const std::string& value) override;

private:
    std::optional<std::string> folder_;
    std::string path_;
    KeyValues values_;
};

} // namespace quiverly
