// The command line.
#include "app/options.h"

#include <charconv>
#include <iostream>

namespace quiverly {

// Turns the arguments into Options, and exceptions into exit statuses. parse_options walks the
// list once, take_value moves its iterator on to an option's value, and parse_size splits that
// value at the first x. All three throw UsageError, which run_program tells apart from other
// exceptions.
Size parse_size(std::string_view text) {
    constexpr int least = 200;
    constexpr int most = 8192;
    const auto side = [](std::string_view digits) {
        int pixels = 0;
        // The number has to reach the end of its text: in "1280x960x2" the second side stops at
        // its x and gives 0, the mark of a bad side. Digits that overflow leave pixels at 0, so
        // the range check refuses them.
        const bool whole = std::from_chars(digits.begin(), digits.end(), pixels).ptr == digits.end();
        return whole && pixels >= least && pixels <= most ? pixels : 0;
    };
    const std::size_t cross = text.find('x');
    // Without an x the first substr takes the whole text, so the height has to be set to 0 for the
    // check below to refuse "1280".
    const Size size{side(text.substr(0, cross)),
                    cross == std::string_view::npos ? 0 : side(text.substr(cross + 1))};
    if (size.width == 0 || size.height == 0) {
        throw UsageError("--size takes WxH, each from " + std::to_string(least) + " to " +
                         std::to_string(most) + ", not \"" + std::string(text) + '"');
    }
    return size;
}

const std::string& take_value(Arguments::iterator& argument, Arguments arguments) {
    if (argument + 1 == arguments.end()) {
        throw UsageError(*argument + " needs a value");
    }
    // This moves the caller's own iterator, so the loop's increment then lands on the argument
    // after the value.
    return *++argument;
}

Options parse_options(Arguments arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--help") {
            options.help = true;
        } else if (*argument == "--fullscreen") {
            options.window.fullscreen = true;
        } else if (*argument == "--size") {
            options.window.size = parse_size(take_value(argument, arguments));
        } else {
            throw UsageError("unknown option \"" + *argument + "\"; try --help");
        }
    }
    // Checked after the loop, so the order of the two options makes no difference.
    if (options.window.fullscreen && options.window.size) {
        throw UsageError("--size and --fullscreen cannot be used together");
    }
    return options;
}

int run_program(const char* name, int argc, char** argv, const std::function<int(Arguments)>& program) {
    try {
        // The vector lives until the program returns. The span over it must not be kept any longer
        // than that.
        return program(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return dynamic_cast<const UsageError*>(&error) != nullptr ? 2 : 1;
    }
}

} // namespace quiverly
