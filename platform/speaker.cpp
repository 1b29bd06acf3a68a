// Sound, through SDL's mixer.
#include "platform/speaker.h"

#include "platform/hush.h"

namespace quiverly {

// Opens the mixer on first need, keeps a chunk for each path and plays it on a free channel.
// Chunks go before the mixer closes, and audio_ stops its subsystem after both.
Speaker::~Speaker() {
    sounds_.clear();
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
    }
}

void Speaker::switch_on() {
    // Set even when opening failed, so the device is tried only once.
    if (audio_) {
        return;
    }
    constexpr int rate = 44100;
    constexpr int buffer_samples = 512; // under a display frame, so the thud comes with the strike
    constexpr int voices = 16;
    const Hush hush;
    open_ =
        audio_.emplace(SDL_INIT_AUDIO).running() && Mix_OpenAudio(rate, AUDIO_S16SYS, 2, buffer_samples) == 0;
    if (open_) {
        Mix_AllocateChannels(voices);
    }
}

void Speaker::load(const std::string& path) {
    switch_on();
    if (open_) {
        // A failed load leaves a null entry, which play skips.
        sounds_[path].reset(Mix_LoadWAV_RW(SDL_RWFromFile((assets_ + path).c_str(), "rb"), 1));
    }
}

void Speaker::play(const std::string& path) {
    if (const auto sound = sounds_.find(path); sound != sounds_.end() && sound->second) {
        Mix_PlayChannel(-1, sound->second.get(), 0);
    }
}

} // namespace quiverly
