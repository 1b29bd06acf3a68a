// Owning handles for SDL's objects, and the error that a failed call becomes.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace quiverly {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <typename Object, auto release>
using Handle = std::unique_ptr<Object, Releaser<release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;

/// `object`, unless SDL failed to make it; then throws, saying what it was `doing` and SDL's reason.
template <typename Object>
Object* made(Object* object, const std::string& doing) {
    if (object == nullptr) {
        throw std::runtime_error("cannot " + doing + ": " + SDL_GetError());
    }
    return object;
}

/// Starts one of SDL's subsystems and keeps it running for its own lifetime.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (running_) {
            SDL_QuitSubSystem(flag_);
        }
    }

    [[nodiscard]] bool running() const { return running_; }

private:
    Uint32 flag_;
    bool running_;
};

} // namespace quiverly
