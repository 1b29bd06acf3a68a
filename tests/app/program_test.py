"""The built programs, run from outside: options, bad assets, the driver, installing, and a real window."""

import json
import os
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "build"
PATIENCE = 90  # seconds; only a failing test waits that long


def drive(*commands, folder=BUILD, options=("--size", "1024x768")):
    done = subprocess.run([folder / "quiverly-drive", *options], input="\n".join(commands), text=True,
                          capture_output=True, check=True)
    return [json.loads(line) for line in done.stdout.splitlines()]


def middle(bounds):
    return (bounds[0] + bounds[2]) / 2, (bounds[1] + bounds[3]) / 2


def place_of(path):
    return middle(drive("wait 4100", f"get {path}")[1]["bounds"])


def tap(path):
    x, y = place_of(path)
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
                        options=("--size", "1024x768", "--os", "iPad"))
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
        self.assertEqual(self.run_program("cmake", "--install", BUILD, "--prefix", prefix).returncode, 0)
        entry = dict(line.split("=", 1) for line in (prefix / "share/applications/quiverly.desktop").read_text().splitlines()[1:])
        self.assertTrue(Path(entry["Icon"]).is_file())
        # The artwork is read before the window is opened.
        self.assert_refuses([entry["Exec"].strip('"')], 1, "no display")
        shutil.rmtree(prefix / "lib/quiverly/assets")
        self.assert_refuses([prefix / "bin/quiverly"], 1, f"{prefix}/lib/quiverly/assets")


class RealWindow(ProgramTest):
    """What the window should show is what the driver draws after the same touches."""

    def launch(self, folder=BUILD):
        self.open_display()
        self.game = self.start(folder / "quiverly", "--size", "1024x768", stderr=subprocess.PIPE)
        self.window = self.run_program("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quiverly$").stdout.strip()
        self.story = ["wait 4100"]
        self.letterbox = (1, 0)  # scale, and the bar on the left
        self.xdotool("windowmove", self.window, 0, 0, "windowfocus", self.window)
        self.expect_same_picture()

    def xdotool(self, *words):
        self.assertEqual(self.run_program("xdotool", *map(str, words)).returncode, 0)

    def point_at(self, x, y):
        scale, bar = self.letterbox
        self.xdotool("mousemove", round(bar + x * scale), round(y * scale))

    def click(self, path, then_wait=0):
        self.point_at(*place_of(path))
        self.xdotool("click", 1)
        self.story += [*tap(path), f"wait {then_wait + 20}"]

    def expect_same_picture(self, of=None):
        """Waits until the window, or the part of it that a clip covers, looks as it should."""
        expected, seen = self.scratch / "expected.png", self.scratch / "seen.png"
        answers = drive(*self.story, f"shot {expected}", f"get {of or 'Home_Bg'}")
        left, top, right, bottom = map(round, answers[-1]["bounds"] if of else (0, 0, 1024, 768))
        part = f"[{right - left}x{bottom - top}+{left}+{top}]"
        scale, bar = self.letterbox
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            self.run_program("import", "-window", "root", "-crop", f"{1024 * scale:.0f}x{768 * scale:.0f}+{bar}+0",
                             "+repage", "-resize", "1024x768!", "-define", "png:compression-level=1", seen)
            compared = self.run_program("compare", "-metric", "AE", "-fuzz", "20%", f"{seen}{part}", f"{expected}{part}", "null:")
            if float(compared.stderr) < (right - left) * (bottom - top) * (0.001 if scale == 1 else 0.01):
                return
        self.fail(f"{compared.stderr} pixels differ after {self.story}")

    def leave(self):
        self.xdotool("key", "Escape")
        self.story.append("key back")
        self.expect_same_picture(of="alert_Mc.yes_btn")
        self.click("alert_Mc.yes_btn")
        complaints = self.game.communicate(timeout=PATIENCE)[1]
        self.assertEqual(self.game.returncode, 0)
        return complaints.splitlines()

    def test_a_dart_is_thrown_with_the_mouse_and_escape_leads_out(self):
        self.launch()
        self.assertIn("128 x 128", self.run_program("xprop", "-id", self.window, "_NET_WM_ICON").stdout)
        self.click("Home_Bg.play_btn")
        self.expect_same_picture()
        self.click("Menu_Bg.level_Mc1")
        self.expect_same_picture(of="Menu_Bg.pallette_Mc.start_btn")
        self.click("Menu_Bg.pallette_Mc.start_btn", then_wait=3000)
        self.expect_same_picture()

        # Where it lands depends on the swing, but the second dart lights up only once the first is in.
        x, y = place_of("Five_comp_Bg.arr_left_1")
        self.point_at(x, y)
        self.xdotool("mousedown", 1)
        self.point_at(512, 700)
        self.xdotool("sleep", 0.2, "mouseup", 1)
        self.story += [f"down {x} {y}", "move 512 700", "wait 200", "up 512 700", "wait 1100"]
        self.expect_same_picture(of="Five_comp_Bg.arr_left_2")
        self.assertEqual(self.leave(), [])

    def test_a_resized_window_is_letterboxed_with_touches_to_match(self):
        self.launch()
        self.xdotool("windowsize", self.window, 1500, 960)
        self.letterbox = (1.25, 110)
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

        self.launch(folder)
        self.click("Home_Bg.rate_btn")
        self.click("Home_Bg.settings_btn")
        self.expect_same_picture()
        self.click("settings_Bg.done_btn")
        self.expect_same_picture()
        (complaint,) = self.leave()
        self.assertIn("cannot save", complaint)
        self.assertEqual(store.read_bytes(), b"\xff\0rubbish")
        self.assertEqual(opened.read_text(), "https://example.com/play/details?id=quiverly&hl=en\n")


unittest.main()
