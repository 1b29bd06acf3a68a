"""The built programs, run from outside: options, bad assets, the driver, installing, and a real window."""

import json
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(os.environ.get("QUIVERLY_BUILD", Path(__file__).parents[2] / "build")).resolve()
PATIENCE = 90  # seconds; only a failing test waits that long


def drive(*commands, size=(1024, 768), options=()):
    done = subprocess.run([BUILD / "quiverly-drive", "--size", "%dx%d" % size, *options], input="\n".join(commands), text=True,
                          capture_output=True, check=True)
    return [json.loads(line) for line in done.stdout.splitlines()]


def middle(bounds):
    return (bounds[0] + bounds[2]) / 2, (bounds[1] + bounds[3]) / 2


def place_of(path, size=(1024, 768)):
    return middle(drive("wait 4100", f"get {path}", size=size)[1]["bounds"])


def tap(path, size=(1024, 768)):
    x, y = place_of(path, size)
    return f"down {x} {y}", f"up {x} {y}"


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.env = {"PATH": os.environ["PATH"], "HOME": str(self.scratch)}

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.env, cwd="/", text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def run_program(self, *command):
        return subprocess.run(command, env=self.env, cwd="/", text=True, capture_output=True,
                              stdin=subprocess.DEVNULL, timeout=PATIENCE)

    def assert_refuses(self, command, status, complaint):
        done = self.run_program(*command)
        self.assertEqual((done.returncode, len(done.stderr.splitlines())), (status, 1), done.stderr)
        self.assertIn(complaint, done.stderr)

    def copy_of_the_game(self):
        folder = Path(tempfile.mkdtemp(dir=self.scratch))
        shutil.copytree(BUILD / "assets", folder / "assets")
        for program in ("quiverly", "quiverly-drive"):
            shutil.copy(BUILD / program, folder)
        return folder

    def open_display(self):
        server = self.start("Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1600x1000x24",
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.env["DISPLAY"] = ":" + server.stdout.readline().strip()


class CommandLine(ProgramTest):
    def test_help(self):
        done = self.run_program(BUILD / "quiverly", "--help")
        self.assertEqual(done.returncode, 0)
        self.assertRegex(done.stdout, "(?s)--size WxH.*--fullscreen")

    def test_a_bad_option(self):
        for options in (["--wat"], ["--size"], ["--size", "800"], ["--size", "0x600"], ["--size", "800x600x2"],
                        ["--size", "99999999999x600"], ["--size", "800x600", "--fullscreen"]):
            with self.subTest(options):
                self.assert_refuses([BUILD / "quiverly", *options], 2, options[0])

    def test_no_display(self):
        self.assert_refuses([BUILD / "quiverly"], 1, "no display")

    def test_bad_artwork(self):
        self.open_display()
        for file, spoil, complaint in [
            ("board/face.svg", None, "board/face.svg"),
            ("home.xml", lambda text: text.replace('scale="0.65"', 'scale="65"'), "<board_face> makes a picture too large"),
            ("menu.xml", lambda text: text[:900], "menu.xml"),
            ("games.xml", lambda text: text.replace('"Mc_b"', '"Mc_c"'), "Cricket_Bg.left_show.Mc_b"),
        ]:
            folder = self.copy_of_the_game()
            path = folder / "assets/art" / file
            path.write_text(spoil(path.read_text())) if spoil else path.unlink()
            for program in ("quiverly", "quiverly-drive"):
                with self.subTest(file=file, program=program):
                    self.assert_refuses([folder / program], 1, complaint)


class Driver(ProgramTest):
    def test_each_command(self):
        shot = self.scratch / "a shot.png"
        x, y = place_of("Home_Bg.play_btn")
        answers = drive("wait 4000", "frame", f"hit {x} {y}", "hit -5 -5", "get Five_Bg.left_box", "key home",
                        *tap("alert_Mc.yes_btn"), "move 1.5 2", "events", "events", f"shot {shot}",
                        options=("--os", "iPad"))
        self.assertAlmostEqual(answers.pop(1)["now"], 4016.667, 2)
        self.assertEqual(answers, [
            {"now": 4000}, {"path": "Home_Bg.play_btn"}, {"path": None},
            {"shown": False, "frame": 1, "alpha": 1, "text": "", "x": 12, "y": 20, "origin": [12, 20],
             "bounds": [12, 20, 192, 105]},
            {}, {}, {}, {}, {"events": ["banner key example-ad-unit/ios", "banner show", "quit"]}, {"events": []}, {}])
        self.assertEqual(self.run_program("identify", "-format", "%wx%h", shot).stdout, "1024x768")

    def test_a_bad_command_changes_nothing(self):
        bad = ["jump", "", "wait", "wait -1", "wait nan", "wait 5 more", "down 1", "key menu", "get Nobody",
               "shot /nowhere/a.png"]
        answers = drive(*bad, "wait 0")
        self.assertEqual([list(answer) for answer in answers[:-1]], [["error"]] * len(bad))
        self.assertEqual(answers[-1], {"now": 0})


class Install(ProgramTest):
    def test_the_installed_game_finds_its_assets_from_any_prefix(self):
        prefix = self.scratch / "some prefix"
        done = self.run_program("cmake", "--install", BUILD, "--prefix", prefix)
        self.assertEqual(done.returncode, 0, done.stderr)
        entry = dict(line.split("=", 1) for line in (prefix / "share/applications/quiverly.desktop").read_text().splitlines()[1:])
        self.assertTrue(Path(entry["Icon"]).is_file())
        # The artwork is read before the window is opened.
        self.assert_refuses([entry["Exec"].strip('"')], 1, "no display")
        shutil.rmtree(prefix / "lib/quiverly/assets")
        self.assert_refuses([prefix / "bin/quiverly"], 1, f"{prefix}/lib/quiverly/assets")


class WindowTest(ProgramTest):
    """What the window should show is what the driver draws after the same touches."""

    def launch(self, *options, folder=BUILD, screen=(1024, 768)):
        self.game = self.start(folder / "quiverly", *(options or ("--size", "%dx%d" % screen)), stderr=subprocess.PIPE)
        self.window = self.run_program("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quiverly$").stdout.strip()
        self.story = ["wait 4100"]
        self.screen = screen
        self.scale = 1
        self.expect_same_picture()

    def xdotool(self, *words):
        self.assertEqual(self.run_program("xdotool", *map(str, words)).returncode, 0)

    def window_box(self):
        facts = self.run_program("xwininfo", "-id", self.window).stdout
        return [int(re.search(rf"{name}: +(\S+)", facts)[1]) for name in ("Absolute.*X", "Absolute.*Y", "Width", "Height")]

    def picture_box(self):
        """On the desktop: the picture lies in the middle of the window."""
        left, top, width, height = self.window_box()
        across, down = (round(side * self.scale) for side in self.screen)
        return left + (width - across) // 2, top + (height - down) // 2, across, down

    def point_at(self, x, y):
        left, top, _, _ = self.picture_box()
        self.xdotool("mousemove", round(left + x * self.scale), round(top + y * self.scale))

    def click(self, path, then_wait=0):
        self.point_at(*place_of(path, self.screen))
        self.xdotool("click", 1)
        self.story += [*tap(path, self.screen), f"wait {then_wait + 20}"]

    def drag(self, path, to):
        x, y = place_of(path, self.screen)
        self.point_at(x, y)
        self.xdotool("mousedown", 1)
        self.point_at(*to)
        self.xdotool("sleep", 0.2)
        self.story += [f"down {x} {y}", "move %d %d" % to, "wait 200"]

    def let_go(self, at):
        self.xdotool("mouseup", 1)
        self.story += ["up %d %d" % at, "wait 1100"]

    def expect_same_picture(self, of=None):
        """Waits until the window, or the part of it that a clip covers, looks as it should."""
        expected, seen = self.scratch / "expected.png", self.scratch / "seen.png"
        answers = drive(*self.story, f"shot {expected}", f"get {of or 'Home_Bg'}", size=self.screen)
        left, top, right, bottom = map(round, answers[-1]["bounds"] if of else (0, 0, *self.screen))
        part = f"[{right - left}x{bottom - top}+{left}+{top}]"
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            self.run_program("import", "-window", "root", "-crop", "{2}x{3}{0:+}{1:+}".format(*self.picture_box()),
                             "+repage", "-resize", "%dx%d!" % self.screen, "-define", "png:compression-level=1", seen)
            compared = self.run_program("compare", "-metric", "AE", "-fuzz", "20%", f"{seen}{part}", f"{expected}{part}", "null:")
            differing = float(compared.stderr.split()[0])
            if differing < (right - left) * (bottom - top) * (0.001 if self.scale == 1 else 0.01):
                return
        self.fail(f"{differing} pixels differ after {self.story}")

    def start_501(self):
        self.click("Home_Bg.play_btn")
        self.expect_same_picture()
        self.click("Menu_Bg.level_Mc1")
        self.expect_same_picture(of="Menu_Bg.pallette_Mc.start_btn")
        self.click("Menu_Bg.pallette_Mc.start_btn", then_wait=3000)
        self.expect_same_picture()


class RealWindow(WindowTest):
    """On a bare display."""

    def setUp(self):
        super().setUp()
        self.open_display()

    def leave(self):
        self.xdotool("windowfocus", self.window, "key", "Escape")
        self.story.append("key back")
        self.expect_same_picture(of="alert_Mc.yes_btn")
        self.click("alert_Mc.yes_btn")
        complaints = self.game.communicate(timeout=PATIENCE)[1]
        self.assertEqual(self.game.returncode, 0)
        return complaints.splitlines()

    def test_a_dart_is_thrown_with_the_mouse_and_escape_leads_out(self):
        self.launch()
        self.assertIn("128 x 128", self.run_program("xprop", "-id", self.window, "_NET_WM_ICON").stdout)
        self.start_501()
        # Where it lands depends on the swing, but the second dart lights up only once the first is in.
        self.drag("Five_comp_Bg.arr_left_1", to=(512, 700))
        self.let_go(at=(512, 700))
        self.expect_same_picture(of="Five_comp_Bg.arr_left_2")
        self.assertEqual(self.leave(), [])

    def test_a_resized_window_is_letterboxed_with_touches_to_match(self):
        self.launch()
        self.xdotool("windowmove", self.window, 0, 0, "windowsize", self.window, 1500, 960)
        self.scale = 1.25
        self.expect_same_picture()
        self.click("Home_Bg.info_btn")
        self.expect_same_picture()
        self.assertEqual(self.leave(), [])

    def test_it_runs_on_without_sounds_or_a_store_and_hands_links_to_the_system(self):
        folder = self.copy_of_the_game()
        (folder / "assets/Sounds/click.mp3").write_text("not a sound")
        (folder / "assets/Sounds/page.mp3").unlink()
        store = self.scratch / ".local/share/quiverly/quiverly.store"
        Path(f"{store}.new").mkdir(parents=True)
        store.write_bytes(b"\xff\0rubbish")
        handler, opened = folder / "xdg-open", self.scratch / "opened"
        handler.write_text(f'#!/bin/sh\necho "$1" > {opened}\n')
        handler.chmod(0o755)
        self.env.update(SDL_AUDIODRIVER="dummy", SDL_RENDER_DRIVER="software", PATH=f"{folder}:{self.env['PATH']}")

        self.launch(folder=folder)
        self.click("Home_Bg.rate_btn")
        self.click("Home_Bg.settings_btn")
        self.expect_same_picture()
        self.click("settings_Bg.done_btn")
        self.expect_same_picture()
        (complaint,) = self.leave()
        self.assertIn("cannot save", complaint)
        self.assertEqual(store.read_bytes(), b"\xff\0rubbish")
        self.assertEqual(opened.read_text(), "https://example.com/play/details?id=quiverly&hl=en\n")


class Desktop(WindowTest):
    """Under a window manager."""

    def setUp(self):
        super().setUp()
        self.open_display()
        manager = self.start("openbox", "--startup", "echo ready", stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.assertIn("ready\n", manager.stdout)

    def test_a_window_too_narrow_or_too_wide_shows_the_nearest_shape(self):
        for size, screen, renderer in [("600x900", (600, 480), "software"), ("1500x360", (860, 360), "opengl")]:
            with self.subTest(size):
                self.env["SDL_RENDER_DRIVER"] = renderer
                self.launch("--size", size, screen=screen)
                self.click("Home_Bg.info_btn")
                self.expect_same_picture()
            self.game.terminate()
            self.game.wait()

    def test_a_tall_window_has_its_title_bar_in_sight_and_leaves_the_compositor_alone(self):
        # The black bars hang over the desktop's edge, and the picture stays on it.
        self.launch("--size", "600x1200", screen=(600, 480))
        _, top, width, height = self.window_box()
        facts = self.run_program("xprop", "-id", self.window).stdout
        title_bar = int(re.search(r"_NET_FRAME_EXTENTS.* = \d+, \d+, (\d+)", facts)[1])
        self.assertEqual((top - title_bar, width, height), (0, 600, 1200))
        self.assertNotIn("_NET_WM_BYPASS_COMPOSITOR", facts)

    def test_a_release_out_of_sight_throws_the_dart_and_the_next_press_counts(self):
        self.launch()
        self.start_501()
        for dart, hide in [(1, ("windowminimize", self.window)), (2, ("set_desktop", 1))]:
            # From here every swing misses, so the slate is known.
            self.drag(f"Five_comp_Bg.arr_left_{dart}", to=(900, 700))
            self.xdotool(*hide, "sleep", 1)
            self.point_at(512, 450)
            self.let_go(at=(900, 700))
            self.xdotool("sleep", 0.5, "set_desktop", 0, "windowactivate", "--sync", self.window)
            self.expect_same_picture(of=f"Five_comp_Bg.arr_left_{dart + 1}")
            self.expect_same_picture(of="Five_comp_Bg.left_show")


unittest.main()
