// quiverly-drive: runs the game without a window, one command a line in and one line of JSON out.
#include "app/options.h"
#include "tools/harness/harness.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <iostream>
#include <sstream>

namespace quiverly {
namespace {

using Json = nlohmann::json;

// Turns lines of text into actions on a windowless game, and prints one JSON answer for each line.
// drive() builds a single harness from the options and keeps it for the whole session, so time,
// touches and events carry over between commands. Each line becomes a Command, which obey() reads
// word by word and acts on. A runtime error in a command becomes its answer, and reading goes on.
constexpr const char* usage = R"(Usage: quiverly-drive --size WxH [--os NAME] [--data DIR]

Reads one command a line and answers each with one line of JSON:
  wait MS | frame | down X Y | move X Y | up X Y | key back | key home
  get PATH | hit X Y | events | shot FILE.png
)";

/// The words of one command. Each is read, and the end checked, before anything is changed.
class Command {
public:
    explicit Command(const std::string& line) : words_(line) {}

    std::string word() {
        std::string word;
        if (!(words_ >> word)) {
            throw std::runtime_error("the command is incomplete");
        }
        return word;
    }

    double number() {
        constexpr double largest = 1e9;
        const std::string text = word();
        double number = 0;
        const char* end = text.data() + text.size();
        const auto result = std::from_chars(text.data(), end, number);
        // The whole word must be a number, so "12px" fails because parsing stops at the p. The
        // comparison is negated so that NaN, for which it is false, is refused along with values
        // that are too large.
        if (result.ec != std::errc{} || result.ptr != end || !(std::abs(number) <= largest)) {
            throw std::runtime_error("cannot use \"" + text + "\" as a number");
        }
        return number;
    }

    // Braces fix the order of evaluation from left to right, so X is read before Y; ordinary call
    // arguments would not promise that.
    Point point() { return {number(), number()}; }

    /// All that is left, which may hold spaces.
    std::string rest() {
        std::string text = word();
        std::string more;
        std::getline(words_, more);
        // Trims the end only, including the carriage return of a Windows line. If nothing but
        // blanks is left, the search gives npos, and adding 1 wraps to 0, which erases them all.
        return text + more.erase(more.find_last_not_of(" \t\r") + 1);
    }

    void end() {
        if (std::string extra; words_ >> extra) {
            throw std::runtime_error("did not expect \"" + extra + '"');
        }
    }

    /// `value`, provided that it was the last of the command.
    auto last(auto value) {
        // The argument has been read by the time this runs, so leftover words throw before the
        // caller can act on the value.
        end();
        return value;
    }

private:
    std::istringstream words_;
};

Json wait(Stage& stage, Time span) {
    if (span < Time{}) {
        throw std::runtime_error("cannot wait for less than no time");
    }
    stage.advance(span);
    const auto whole = std::chrono::floor<std::chrono::milliseconds>(stage.now());
    // A time of whole milliseconds is written as an integer, such as 1500, and any other as a
    // fraction, such as 1500.25.
    return {{"now", whole == stage.now() ? Json(whole.count()) : Json(Milliseconds(stage.now()).count())}};
}

// Here x and y are the clip's own values, while origin and bounds are in display coordinates.
Json describe(const Clip& clip) {
    const Point origin = clip.to_display().origin;
    const Rect bounds = clip.display_bounds();
    return {{"shown", clip.shown()},
            {"frame", clip.frame()},
            {"alpha", clip.alpha},
            {"text", clip.text()},
            {"x", clip.x},
            {"y", clip.y},
            {"origin", {origin.x, origin.y}},
            {"bounds", {bounds.left, bounds.top, bounds.right, bounds.bottom}}};
}

Json hit(const Stage& stage, Point point) {
    const Clip* touched = stage.root().touched_at(point);
    // The path is null when the point touches nothing; the key is still there.
    return {{"path", touched != nullptr ? Json(touched->path()) : Json()}};
}

SystemKey key_named(const std::string& name) {
    if (name != "back" && name != "home") {
        throw std::runtime_error("there is no key \"" + name + '"');
    }
    return name == "back" ? SystemKey::back : SystemKey::home;
}

Json obey(Harness& harness, Command command) {
    Stage& stage = harness.stage;
    const std::string verb = command.word();
    if (verb == "wait") {
        return wait(stage, std::chrono::round<Time>(Milliseconds(command.last(command.number()))));
    }
    if (verb == "frame") {
        // The time left is worked out before the wait, so this stops exactly on the next display
        // frame.
        return wait(stage, command.last(stage.until_next_frame()));
    }
    if (verb == "get") {
        return describe(stage.root().at(command.last(command.word())));
    }
    if (verb == "hit") {
        return hit(stage, command.last(command.point()));
    }
    if (verb == "events") {
        command.end();
        // Reading the events also clears them, so a second request straight after gives an empty
        // list.
        return {{"events", harness.take_events()}};
    }
    if (verb == "down") {
        stage.pointer.down(command.last(command.point()));
    } else if (verb == "move") {
        stage.pointer.move(command.last(command.point()));
    } else if (verb == "up") {
        stage.pointer.up(command.last(command.point()));
    } else if (verb == "key") {
        stage.press_key(key_named(command.last(command.word())));
    } else if (verb == "shot") {
        // Takes the rest of the line, so the file name may hold spaces and no check for extra
        // words is needed.
        harness.look().save_png(command.rest());
    } else {
        throw std::runtime_error("there is no command \"" + verb + '"');
    }
    // Commands with nothing to report still answer, with {}, so a caller can count on one line for
    // each it sends.
    return Json::object();
}

int drive(Arguments arguments) {
    HarnessOptions options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--size") {
            options.size = parse_size(take_value(argument, arguments));
        } else if (*argument == "--os") {
            options.os = take_value(argument, arguments);
        } else if (*argument == "--data") {
            options.data = take_value(argument, arguments) + "/";
            std::error_code reported_by_the_first_write;
            // The overload with an error code does not throw, so a folder that cannot be made does
            // not stop the program here.
            std::filesystem::create_directories(*options.data, reported_by_the_first_write);
        } else if (*argument == "--help") {
            std::cout << usage;
            return 0;
        } else {
            throw UsageError("unknown option \"" + *argument + "\"; try --help");
        }
    }
    Harness harness(options);
    for (std::string line; std::getline(std::cin, line);) {
        Json answer;
        try {
            answer = obey(harness, Command(line));
        } catch (const std::runtime_error& error) {
            answer = {{"error", error.what()}};
        }
        // Bytes that are not valid UTF-8 are replaced, because dump() would otherwise throw
        // outside the try block. Flushing each line lets a program on the other end of a pipe read
        // the answer before it sends the next command.
        std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return 0;
}

} // namespace
} // namespace quiverly

int main(int argc, char** argv) {
    return quiverly::run_program("quiverly-drive", argc, argv, quiverly::drive);
}
