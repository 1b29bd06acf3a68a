// Sound, through SDL's mixer.
#pragma once

#include "platform/sdl.h"
#include "scene/services.h"

#include <SDL_mixer.h>

#include <map>

namespace quiverly {

/// Without an audio device, or for a file that cannot be decoded, it stays silent.
class Speaker final : public SoundService {
public:
    explicit Speaker(std::string assets) : assets_(std::move(assets)) {}
    ~Speaker() override;

    /// Opens the device. That can be slow, so it is worth doing ahead of the first `load`, which would.
    void switch_on();

    void load(const std::string& path) override;
    void play(const std::string& path) override;

private:
    std::string assets_;
    std::optional<Subsystem> audio_;
    bool open_ = false;
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> sounds_;
};

} // namespace quiverly
