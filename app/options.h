// The command line.
#pragma once

#include "platform/window.h"

#include <span>

namespace quiverly {

/// The command line is wrong; the message says how.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Arguments = std::span<const std::string>;

struct Options {
    WindowOptions window;
    bool help = false;
};

/// These throw UsageError.
Options parse_options(Arguments arguments);
Size parse_size(std::string_view text);
/// Steps `argument` on from an option to its value.
const std::string& take_value(Arguments::iterator& argument, Arguments arguments);

/// Runs a program and turns whatever it throws into one line on standard error and an exit status:
/// 2 for a wrong command line, else 1.
int run_program(const char* name, int argc, char** argv, const std::function<int(Arguments)>& program);

} // namespace quiverly
