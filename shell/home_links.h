// The home screen's four links. They change nothing inside the game and make no sound.
#pragma once

#include "shell/app_shell.h"

namespace quiverly {

class HomeLinks {
public:
    explicit HomeLinks(app_Shell& shell);

private:
    void rate_Fun() const;
    void mail_Fun() const;
    void fb_Fun() const { open(shell_.publisher.facebook_page); }
    void twit_Fun() const { open(shell_.publisher.twitter_page); }

    [[nodiscard]] bool on_ios() const { return shell_.current_OS == OperatingSystem::IOS; }
    void open(const std::string& address) const { shell_.services.device.open_link(address); }

    app_Shell& shell_;
};

} // namespace quiverly
