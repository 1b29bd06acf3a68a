// quiverly-bench: measures the real game in a real window, and prints each figure beside its target.
#include "app/options.h"
#include "tools/bench/floor.h"
#include "tools/bench/workout.h"
#include "tools/harness/temporary_folder.h"

#include <ctime>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quiverly::bench {
namespace {

// Runs the benchmark in two roles of one program. Without arguments it starts itself once for each
// of these sizes and waits for each child. A child, given a size and a launch time, opens the game
// window, lets the splash pass, and then measures rest, touch response, memory and frame times in
// a fixed order. The order matters, because the memory and picture counts are differences from
// earlier readings.
constexpr Size large{2048, 1536};
constexpr Size small{1280, 960};

// A missed target is only printed. It does not reach the exit status, which tells whether the
// measuring itself succeeded.
void report(const std::string& what, double figure, const char* unit, std::optional<double> target = {}) {
    std::cout << std::left << std::setw(52) << what << std::right << std::fixed << std::setprecision(2)
              << std::setw(9) << figure << ' ' << std::left << std::setw(9) << unit;
    if (target) {
        std::cout << "at most " << std::defaultfloat << std::setprecision(4) << std::setw(5) << *target
                  << (figure <= *target ? "met" : "MISSED");
    }
    std::cout << std::endl;
}

/// A line of the process's status, in millions of bytes.
double megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The field name is followed by a colon and a count of 1024-byte units, so "VmRSS: 65536
        // kB" gives 67.1. A count that cannot be read ends the loop and leads to the throw.
        if (double kibibytes = 0; word == field + ":" && status >> kibibytes) {
            return kibibytes * 1024 / 1e6;
        }
    }
    throw std::runtime_error("cannot read this process's memory use");
}

void run_for(WindowedGame& program, Time span) {
    // Real time, not game time. The deadline is checked before a frame, so the last one may run
    // past it, and a false from run_frame() ends the run early.
    for (const auto end = Clock::now() + span; Clock::now() < end && program.loop.run_frame();) {
    }
}

void measure_rest(WindowedGame& program, const std::string& where) {
    // Lets drawing that is still due finish, so that it is not counted as work done at rest.
    run_for(program, 200ms);
    const std::size_t drawn = program.display.frames_drawn();
    const std::clock_t processor = std::clock();
    Stopwatch watch;
    run_for(program, 3s);
    // Processor time of the whole process, in milliseconds. Divided by the wall time of the same
    // stretch, 60 ms over 3000 ms makes 2 % of a core.
    const double busy = static_cast<double>(std::clock() - processor) * 1000 / CLOCKS_PER_SEC;
    report("at rest " + where + ": frames drawn", static_cast<double>(program.display.frames_drawn() - drawn),
           "", 0);
    report("at rest " + where + ": processor", 100 * busy / watch.lap(), "% core", 2);
}

/// With a real event through the real loop. Leaves the game at home again.
void measure_waiting_game(WindowedGame& program) {
    Player player(program.game);
    player.start_game(game_Kind::clock, {});
    player.wait(banner_Delay);
    measure_rest(program, "in a game");

    // A dart must be armed by now, since its bounds are read without a check.
    const Point dart = player.armed_dart()->display_bounds().centre();
    SDL_Event press{};
    press.button = {
        SDL_MOUSEBUTTONDOWN,     0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, static_cast<int>(dart.x),
        static_cast<int>(dart.y)};
    SDL_PushEvent(&press);
    const std::size_t drawn = program.display.frames_drawn();
    int frames = 0;
    // Both conditions are needed: the game must have reacted, and a new frame must have been drawn
    // since the press was queued. A reaction within the first pass counts as 1; the limit of 60
    // keeps a lost touch from looping for ever.
    while (frames < 60 && (!player.on_screen("Arr_Mc").shown() || program.display.frames_drawn() == drawn)) {
        program.loop.run_frame();
        ++frames;
    }
    report("from a touch to its picture", frames, "frames", 1);
    // The type shares its storage with the start of press.button, so the same event now serves as
    // the release at the same spot.
    press.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&press);
    program.loop.run_frame();
    player.tap("pause_btn");
    player.tap("pause_Bg.home_Mc");
    player.frame();
}

// Dividing by the floor takes the speed of the machine out: a 14 ms drag over a 10 ms floor is
// 1.4, within the 1.5 allowed. The workout must have played all three kinds and drawn a frame in
// every view, because at() throws on a missing kind and percentile() on an empty list.
void report_frames(const Workout& workout, double floor) {
    report("floor, median", floor, "ms");
    for (const auto& [game, name] :
         {std::pair{game_Kind::five, "501"}, std::pair{game_Kind::clock, "around the clock"},
          std::pair{game_Kind::cricket, "Cricket"}}) {
        report(std::string("a drag in ") + name + ", median",
               percentile(workout.drag_frames.at(game), 50) / floor, "x floor", 1.5);
    }
    Samples all;
    for (const auto& [view, samples] : workout.other_frames) {
        all.insert(all.end(), samples.begin(), samples.end());
    }
    report("all " + std::to_string(all.size()) + " other frames, 99th percentile",
           percentile(all, 99) / floor, "x floor", 4);
    for (const auto& [view, samples] : workout.other_frames) {
        report("  " + view, percentile(samples, 99) / floor, "x floor");
    }
}

int measure(Size size, Clock::time_point launch) {
    // Must come before the window is made, when the renderer is chosen. The override priority
    // beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    const TemporaryFolder data;
    WindowedGame program({.size = size}, data.path());
    const double to_splash = Milliseconds(Clock::now() - launch).count();
    if (program.window.screen_size() != size) {
        throw std::runtime_error("the display is too small; scripts/bench makes one that is not");
    }
    std::cout << '\n' << size.width << 'x' << size.height << ", software renderer\n";
    report("from launch to the splash", to_splash, "ms", 500);
    program.speaker.switch_on();
    // Long enough for the splash and its fade, so the pictures counted next are those made during
    // start-up.
    run_for(program, 4500ms);
    const std::size_t prints = program.display.prints_made();
    if (size == large) {
        measure_rest(program, "at home");
        measure_waiting_game(program);
    }

    Workout workout(program);
    workout.visit_panels();
    workout.play_all_screens();
    report("pictures rasterised after start-up", static_cast<double>(program.display.prints_made() - prints),
           "", 0);
    report("peak memory after all nine screens", megabytes("VmHWM"), "MB", size == large ? 128 : 64);
    // Taken after every screen has been played once, so that first-time loading does not show up
    // as growth.
    const double memory = megabytes("VmRSS");
    workout.play_quickly(100);
    report("growth over 100 further games", megabytes("VmRSS") - memory, "MB", 0);
    // Last, so that its own two pictures are not in the memory figures.
    if (size == large) {
        report_frames(workout, percentile(measure_floor(program.window), 50));
    }
    return 0;
}

/// Each size gets a process of its own, for a true launch time and a true peak.
bool launch(Size size) {
    // The strings own the text that the argument pointers refer to, so they must outlive the
    // spawn. The start time travels as a raw steady-clock count, which the child can compare with
    // its own clock on the same machine.
    std::array<std::string, 3> words{"/proc/self/exe",
                                     std::to_string(size.width) + "x" + std::to_string(size.height),
                                     std::to_string(Clock::now().time_since_epoch().count())};
    const std::array<char*, 4> arguments{words[0].data(), words[1].data(), words[2].data(), nullptr};
    pid_t child = 0;
    int status = 0;
    // A status of 0 means a normal exit with code 0; a failed spawn, a signal or an error code all
    // give false.
    return ::posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           ::waitpid(child, &status, 0) == child && status == 0;
}

int run(Arguments arguments) {
    // Two arguments mark a child started by launch(), in the order it writes them: size, then
    // clock count.
    if (arguments.size() == 2) {
        return measure(parse_size(arguments[0]),
                       Clock::time_point(Clock::duration(std::stoll(arguments[1]))));
    }
    if (!arguments.empty()) {
        throw UsageError("takes no options");
    }
    return launch(large) && launch(small) ? 0 : 1;
}

} // namespace
} // namespace quiverly::bench

int main(int argc, char** argv) {
    return quiverly::run_program("quiverly-bench", argc, argv, quiverly::bench::run);
}
