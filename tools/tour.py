#!/usr/bin/env python3
"""Plays through every view of the game with quiverly-drive, and saves a picture of each."""

import argparse
import json
import subprocess
from pathlib import Path

DRIVER = Path(__file__).resolve().parents[1] / "build" / "quiverly-drive"
PALETTE = "Menu_Bg.pallette_Mc."


class Tour:
    def __init__(self, size, folder, wanted):
        self.driver = subprocess.Popen([DRIVER, "--size", size], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.middle = [int(side) / 2 for side in size.split("x")]
        self.folder, self.wanted, self.screen = folder, wanted, None

    def do(self, *words):
        print(*words, file=self.driver.stdin, flush=True)
        answer = json.loads(self.driver.stdout.readline())
        if "error" in answer:
            raise SystemExit(f"{words}: {answer['error']}")
        return answer

    def shot(self, name, after=0):
        self.do("wait", after)
        if not self.wanted or name in self.wanted:
            self.do("shot", self.folder / f"{name}.png")

    def get(self, path):
        return self.do("get", f"{self.screen}.{path}")

    def press(self, path):
        left, top, right, bottom = self.do("get", path)["bounds"]
        self.finger = [(left + right) / 2, (top + bottom) / 2]
        self.do("down", *self.finger)

    def move(self, x, y):
        self.finger = [x, y]
        self.do("move", x, y)
        self.do("frame")

    def lift(self):
        self.do("up", *self.finger)

    def tap(self, *paths):
        for path in paths:
            self.press(path)
            self.lift()
            self.do("wait", 600)

    def aim(self, region):
        self.move(*self.middle)
        goal, marker = self.get(f"dart_Mc.{region}")["origin"], self.get("ball_Mc.ball")["origin"]
        self.move(*(at + to - now for at, to, now in zip(self.middle, goal, marker)))

    def throw(self, side, number, region):
        self.press(f"{self.screen}.arr_{side}_{number}")
        self.aim(region)
        self.lift()

    def turn(self, side, *regions):
        for number, region in enumerate(regions, 1):
            self.throw(side, number, region)
            self.do("wait", 1000)

    def shell(self):
        self.shot("splash", 500)
        self.shot("home", 4000)
        self.tap("Home_Bg.help_btn")
        self.shot("help-top")
        self.press("help_Bg.white_bg.scrollbar_mc.scroller_mc")
        self.move(self.finger[0], 2 * self.middle[1])
        self.lift()
        self.shot("help-end")
        self.tap("home_btn", "Home_Bg.info_btn")
        self.shot("credits")
        self.tap("home_btn", "Home_Bg.settings_btn", "settings_Bg.tut_Mc")
        self.shot("settings")
        self.tap("settings_Bg.done_btn", "Home_Bg.play_btn")
        self.tutorial()
        self.shot("game-list", 2100)
        self.tap("Menu_Bg.level_Mc1")
        self.shot("palette")
        self.tap(PALETTE + "up_Arrow", PALETTE + "start_btn")
        self.shot("palette-alert")
        self.tap(PALETTE + "alert_Mc.ok_btn", PALETTE + "back_btn", "home_btn")

    def tutorial(self):
        self.screen = "Tutorial_Bg"
        self.shot("tutorial-1")
        self.press("Tutorial_Bg.arr_left_1")
        self.move(self.middle[0] * 0.6, self.middle[1] * 1.4)
        self.shot("tutorial-2")
        self.do("wait", 600)
        self.aim("u20")
        self.shot("tutorial-3")
        self.lift()
        self.shot("tutorial-4", 1020)

    def game(self, name, entry, screen, darts):
        self.screen = screen
        self.tap("Home_Bg.play_btn", f"Menu_Bg.level_Mc{entry}")
        self.press(PALETTE + "start_btn")
        self.lift()
        self.shot(f"{name}-iris", 250)
        self.shot(f"{name}-opening", 1750)
        self.shot(f"{name}-ready", 1020)
        self.throw("left", 1, darts[0])
        self.shot(f"{name}-hit", 700)
        self.do("wait", 300)
        self.throw("left", 2, darts[1])
        self.shot(f"{name}-second-hit", 700)
        self.do("wait", 300)
        self.press(f"{screen}.arr_left_3")
        self.aim(darts[2])
        self.shot(f"{name}-in-hand")
        self.lift()
        self.shot(f"{name}-stuck", 2000)
        self.shot(f"{name}-computer", 3200)
        while not self.get("next_Round_Mc")["shown"]:
            self.do("wait", 100)
        self.shot(f"{name}-round", 1000)
        self.do("wait", 2100)
        self.press(f"{screen}.arr_left_1")
        self.aim(darts[3])
        self.shot(f"{name}-play")
        self.lift()
        self.tap("pause_btn")
        self.shot(f"{name}-pause", 500)
        self.tap("pause_Bg.setting_Mc")
        self.shot(f"{name}-settings")
        self.tap("settings_Bg.back_btn")
        self.do("key", "back")
        self.shot(f"{name}-exit")
        self.tap("alert_Mc.no_btn")
        while not self.get("win_Mc")["shown"]:
            for number in (1, 2, 3):
                self.throw("left", number, "u3")
                self.do("wait", 300)
        self.shot(f"{name}-win", 2200)
        self.tap(f"{screen}.win_Mc.home_btn")


parser = argparse.ArgumentParser(description=__doc__)
parser.add_argument("size", help="such as 2048x1536")
parser.add_argument("folder", type=Path)
parser.add_argument("views", nargs="*", help="save only these, such as home or five-hit")
arguments = parser.parse_args()
arguments.folder.mkdir(parents=True, exist_ok=True)

tour = Tour(arguments.size, arguments.folder, arguments.views)
tour.shell()
tour.game("clock", 2, "Comp_clock_Bg", ["d20", "u5", "u20", "t20"])
tour.game("five", 1, "Five_comp_Bg", ["d20", "u20", "d19", "d20"])
tour.game("cricket", 3, "Cricket_comp_Bg", ["d20", "t19", "u18", "d18"])
