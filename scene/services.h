// Everything that the game needs from the machine it runs on, apart from a display.
#pragma once

#include <optional>
#include <string>

namespace quiverly {

/// A base for interfaces, which are neither copied nor sliced.
class Interface {
public:
    Interface() = default;
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
    virtual ~Interface() = default;
};

/// Sounds go by their paths below the assets. One that cannot be loaded is silent.
class SoundService : public Interface {
public:
    virtual void load(const std::string& path) = 0;
    /// Plays over whatever is sounding.
    virtual void play(const std::string& path) = 0;
};

/// Keys and values that outlive a run. Each write persists by itself.
class StoreService : public Interface {
public:
    virtual void open(const std::string& name) = 0;
    [[nodiscard]] virtual std::optional<std::string> read(const std::string& key) const = 0;
    virtual void write(const std::string& key, const std::string& value) = 0;
};

/// The advertising banner at the bottom centre of the display.
class BannerService : public Interface {
public:
    virtual void set_key(const std::string& key) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

class DeviceService : public Interface {
public:
    [[nodiscard]] virtual std::string os_name() const = 0;
    [[nodiscard]] virtual bool content_loaded() const = 0;
    /// Hands a web or mail address to the system and waits for no answer.
    virtual void open_link(const std::string& address) = 0;
    virtual void quit() = 0;
};

struct Services {
    SoundService& sound;
    StoreService& store;
    BannerService& banner;
    DeviceService& device;
};

} // namespace quiverly
