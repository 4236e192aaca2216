#!/usr/bin/env python3
"""Plays a level of the real game from outside, as a player at the screen does:
it looks at the window (a screenshot of the X display), sees the balls and the
way each brick leans, and clicks bricks with xdotool so that each ball rolls
into the basket of its colour. It knows where the bricks, baskets, bonus slots
and spell buttons are from `zorvik-sim --describe` (the field of the level as
the game lays it out) and nothing else of the game's state.

For the first level's tutorial it also does what the tutorial asks: once the
bonus slots hold spells it plays a coin into a slot, fires the spell it gets
while a ball is on the field, and turns the brick the help box points at; it
clicks beside the field now and then, which turns the pages of a dialog and
does nothing in play.

    newcomer_player.py FIELD_JSON --left L --top T --until FILE TEXT
        [--seconds S] [--shots DIR] [--shot-every S]

Ends with status 0 once FILE contains TEXT, 1 when S seconds pass first.
Standard library only: it reads xwd's format itself.
"""
import argparse
import json
import os
import struct
import subprocess
import sys
import time

# A ball's rim is a saturated colour; its middle is a white glint. These are
# the rims of the four kinds a first level drops (coins are gold).
KINDS = {
    "red": lambda r, g, b: r > 215 and g < 95 and b < 95,
    "green": lambda r, g, b: g > 232 and r < 215 and b < 175 and g - r > 35,
    "blue": lambda r, g, b: b > 228 and r < 115 and 115 < g < 215,
    "coin": lambda r, g, b: r > 225 and 165 < g < 220 and b < 70,
}
STEP = 2                 # pixels between two samples when looking for balls
MIN_HITS = 6             # samples a blob needs to count as a ball
BALL_JOIN = 16           # samples this close belong to one ball
BRICK_NEAR_BALL = 26     # a ball this little above a brick is already on it
CLICK_PAUSE = 0.7        # seconds a brick is left alone after a click
DIALOG_EVERY = 1.0       # seconds between two page-turning clicks beside the field
PAGE_CLICK = (740, 560)  # beside the field: turns a dialog's page, nothing in play
HELP_CLICK = (360, 115)  # the brick the first level's help box points at
HELP_BOX = (260, 185)    # the top left corner of that help box
BASKET_LIQUID_Y = 440    # a height at which every basket shows its liquid
SPELL_SHINE = 75         # mean brightness of a spell button holding a spell (empty: about 45)


class Screen:
    """The X display's root window as pixels, read through xwd."""

    def __init__(self, left, top):
        self.left, self.top = left, top
        self.width = self.data = self.raw = None

    def grab(self):
        raw = self.raw = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True).stdout
        (header_size, _version, _format, _depth, width, _height, _xoffset, byte_order, _unit, _bit_order, _pad,
         bits_per_pixel, bytes_per_line, _visual, red_mask, green_mask, blue_mask, _bits_per_rgb, _entries,
         colours) = struct.unpack(">20I", raw[:80])
        if bits_per_pixel not in (24, 32):
            raise SystemExit("newcomer_player: the display must be in true colour (got %d bits a pixel)" %
                             bits_per_pixel)
        self.pixel = bits_per_pixel // 8
        self.data = memoryview(raw)[header_size + colours * 12:]
        self.width, self.stride = width, bytes_per_line
        # Where red, green and blue sit in each pixel's bytes.
        def byte_of(mask):
            shift = (mask & -mask).bit_length() - 1
            return shift // 8 if byte_order == 0 else self.pixel - 1 - shift // 8
        self.r, self.g, self.b = byte_of(red_mask), byte_of(green_mask), byte_of(blue_mask)

    def rgb(self, x, y):
        """The colour at a point of the game's 800 x 600 picture."""
        i = (self.top + y) * self.stride + (self.left + x) * self.pixel
        d = self.data
        return d[i + self.r], d[i + self.g], d[i + self.b]

    def brightness(self, x, y, radius=3):
        total = count = 0
        for dy in range(-radius, radius + 1, 2):
            for dx in range(-radius, radius + 1, 2):
                total += sum(self.rgb(x + dx, y + dy))
                count += 3
        return total / count

    def save_png(self, path):
        """The screen as last grabbed."""
        pnm = subprocess.run(["xwdtopnm"], input=self.raw, capture_output=True, check=True).stdout
        pnm = subprocess.run(["pamdepth", "255"], input=pnm, capture_output=True, check=True).stdout
        with open(path, "wb") as out:
            out.write(subprocess.run(["pnmtopng"], input=pnm, capture_output=True, check=True).stdout)


def find_balls(screen, left, right, top, bottom):
    """(kind, x, y) of every ball in the rectangle, from the colour of its rim."""
    hits = {kind: [] for kind in KINDS}
    for y in range(top, bottom, STEP):
        for x in range(left, right, STEP):
            r, g, b = screen.rgb(x, y)
            for kind, test in KINDS.items():
                if test(r, g, b):
                    hits[kind].append((x, y))
                    break
    balls = []
    for kind, points in hits.items():
        blobs = []  # [sum x, sum y, count]
        for x, y in points:
            for blob in blobs:
                if abs(blob[0] / blob[2] - x) < BALL_JOIN and abs(blob[1] / blob[2] - y) < BALL_JOIN:
                    blob[0] += x
                    blob[1] += y
                    blob[2] += 1
                    break
            else:
                blobs.append([x, y, 1])
        balls += [(kind, blob[0] / blob[2], blob[1] / blob[2]) for blob in blobs if blob[2] >= MIN_HITS]
    return balls


def is_wood(r, g, b):
    return r > 95 and r - b > 55 and r >= g


def is_paper(r, g, b):
    return r > 200 and g > 175 and b > 120 and r > g > b and 35 < r - b < 110


def lean_of(screen, brick):
    """+1 when the brick runs from top left to bottom right (a ball rolls off
    to the right), -1 the other way, 0 while it swings or cannot be seen (a
    hint panel or a dialog over it: their wooden frames would be misread)."""
    x, y = int(brick["x"]), int(brick["y"])
    if any(is_paper(*screen.rgb(x + dx, y + dy)) for dx in (-12, 0, 12) for dy in (-12, 0, 12)):
        return 0
    down = sum(is_wood(*screen.rgb(x + d, y + d)) for d in (-14, -10, -6, 6, 10, 14))
    up = sum(is_wood(*screen.rgb(x + d, y - d)) for d in (-14, -10, -6, 6, 10, 14))
    if down >= up + 3:
        return 1
    if up >= down + 3:
        return -1
    return 0


class Player:
    def __init__(self, field, screen):
        self.field, self.screen = field, screen
        self.bricks = field["bricks"]
        self.last_line = max(brick["line"] for brick in self.bricks)
        # Balls are looked for over the bricks and a little around them.
        xs = [int(b["x"]) for b in self.bricks]
        ys = [int(b["y"]) for b in self.bricks]
        self.ball_area = (min(xs) - 60, max(xs) + 60, min(ys) - 60, max(ys) + 30)
        self.centre = sum(xs) / len(xs)
        self.lines = {}
        for index, brick in enumerate(self.bricks):
            self.lines.setdefault(brick["line"], []).append(index)
        self.clicked_at = {}      # brick index -> time of the last click
        self.known = {}           # brick index -> the lean it was last seen or clicked to
        self.spell_fired = False  # the tutorial's spell has been used
        self.help_clicked = -9.0
        self.balls = []

    def next_brick(self, x, y):
        """The brick a ball at (x, y) lands on next, or None past the last line."""
        for line in sorted(self.lines):
            indices = self.lines[line]
            if self.bricks[indices[0]]["y"] < y - 4:
                continue
            best = min(indices, key=lambda i: abs(self.bricks[i]["x"] - x))
            if abs(self.bricks[best]["x"] - x) < 30:
                return best
        return None

    def exits_for(self, kind, slots_ready):
        baskets = self.field["baskets"]
        if kind == "coin":
            # The tutorial wants its first coin played into a slot.
            return "wall" if slots_ready and not self.spell_fired else [b["x"] for b in baskets]
        return [b["x"] for b in baskets if b["colour"] == kind]

    def plan(self, start, leans, exits, fixed):
        """The fewest clicks that take a ball from `start` to one of `exits` (or
        off the side onto the wall): {brick: lean}, or None."""
        best = [None, 99]

        def search(index, road, clicks):
            if clicks >= best[1]:
                return
            brick = self.bricks[index]
            for lean in (-1, 1):
                now = fixed.get(index, leans[index])
                if index in fixed and now != lean:
                    continue
                cost = clicks + (0 if now == lean else 1)
                road[index] = lean
                if brick["line"] >= self.last_line:
                    if exits != "wall" and any(abs(brick["x"] + 40 * lean - x) < 1 for x in exits):
                        if cost < best[1]:
                            best[0], best[1] = dict(road), cost
                else:
                    below = brick["below"][0 if lean < 0 else 1]
                    if below >= 0:
                        search(below, road, cost)
                    elif exits == "wall" and cost < best[1]:
                        best[0], best[1] = dict(road), cost
                del road[index]

        search(start, {}, 0)
        return best[0]

    def step(self, now):
        """One look at the screen and the clicks it calls for."""
        s = self.screen
        s.grab()
        self.balls = []
        if not self.baskets_shown(s):
            return []  # a picture over the whole field (a big dialog coming in), or no field yet
        if self.dialog_shown(s):
            # Clicks go to the dialog now, not to the bricks (turning its
            # pages is left to the clicks beside the field), and its frame
            # would be misread as bricks.
            return [HELP_CLICK] if self.help_shown(s) and self.click_help(now) else []
        balls = find_balls(s, *self.ball_area)
        self.balls = balls
        leans = []
        for index, brick in enumerate(self.bricks):
            seen = lean_of(s, brick)
            if now - self.clicked_at.get(index, -9) < CLICK_PAUSE:
                seen = 0  # still swinging from our click
            if seen:
                self.known[index] = seen
            # Only clicks turn a brick here, so one hidden under a hint panel
            # or a dialog still leans the way it was last seen or clicked.
            leans.append(self.known.get(index, 0))
        slots_ready = any(s.brightness(int(slot["x"]), int(slot["y"])) > 70 for slot in self.field["slots"])
        # A spell button is a dark hollow until it holds a spell's picture.
        ready_button = next((button for button in self.field["spell_buttons"]
                             if s.brightness(int(button["x"]) + 20, int(button["y"]) + 20, 5) > SPELL_SHINE), None)

        clicks = []
        fixed = {}  # bricks that earlier (lower) balls need as they are
        for kind, x, y in sorted(balls, key=lambda ball: -ball[2]):
            start = self.next_brick(x, y)
            if start is None:
                continue
            brick = self.bricks[start]
            on_it = brick["y"] - y < BRICK_NEAR_BALL and leans[start] != 0
            local = dict(fixed)
            if on_it:
                local[start] = leans[start]
            exits = self.exits_for(kind, slots_ready)
            road = self.plan(start, leans, exits, local)
            if road is None:
                continue
            for index, lean in road.items():
                fixed[index] = lean
                if lean != leans[index] and leans[index] != 0 and now - self.clicked_at.get(index, -9) >= CLICK_PAUSE:
                    clicks.append(index)
        if slots_ready and not self.spell_fired:
            # Waiting for the coin the tutorial wants in a slot: every brick
            # not needed by a ball leans towards its wall, so the coin goes
            # there wherever it drops.
            for index, brick in enumerate(self.bricks):
                wall = -1 if brick["x"] < self.centre - 1 else 1 if brick["x"] > self.centre + 1 else 0
                if (wall and index not in fixed and leans[index] == -wall and
                        now - self.clicked_at.get(index, -9) >= CLICK_PAUSE):
                    clicks.append(index)
        points = []
        for index in dict.fromkeys(clicks):
            self.clicked_at[index] = now
            self.known[index] = -leans[index]
            points.append((self.bricks[index]["x"], self.bricks[index]["y"]))
        # The tutorial's spell comes from a slot: only once they hold spells.
        if ready_button is not None and balls and slots_ready:
            points.append((ready_button["x"] + 20, ready_button["y"] + 20))
            self.spell_fired = True
        return points

    def click_help(self, now):
        """The help box holds the game until its brick is clicked: now and then."""
        if now - self.help_clicked < 1.5:
            return False
        self.help_clicked = now
        return True

    def baskets_shown(self, screen):
        """True when every basket's liquid shows in its colour."""
        channel = {"red": 0, "green": 1, "blue": 2}
        for basket in self.field["baskets"]:
            if basket["colour"] not in channel:
                continue
            rgb = screen.rgb(int(basket["x"]), BASKET_LIQUID_Y)
            own = rgb[channel[basket["colour"]]]
            if any(own < value + 30 for i, value in enumerate(rgb) if i != channel[basket["colour"]]):
                return False
        return True

    @staticmethod
    def dialog_shown(screen):
        """True when a dialog's paper covers the middle of the field, where
        every dialog of a level sits (the hint panels stay above it)."""
        samples = paper = 0
        for y in range(235, 375, 10):
            for x in range(280, 520, 10):
                samples += 1
                paper += is_paper(*screen.rgb(x, y))
        return paper > samples * 0.3

    @staticmethod
    def help_shown(screen):
        """True when the paper of the brick help covers the middle of its box."""
        x0, y0 = HELP_BOX[0], HELP_BOX[1]
        samples = paper = 0
        for y in range(y0 + 15, y0 + 110, 8):
            for x in range(x0 + 20, x0 + 240, 8):
                r, g, b = screen.rgb(x, y)
                samples += 1
                paper += is_paper(r, g, b)
        return paper > samples * 0.6


def click(left, top, points):
    if not points:
        return
    command = ["xdotool"]
    for x, y in points:
        command += ["mousemove", str(left + int(round(x))), str(top + int(round(y))), "click", "1"]
    subprocess.run(command, check=False)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("field")
    parser.add_argument("--left", type=int, required=True)
    parser.add_argument("--top", type=int, required=True)
    parser.add_argument("--until", nargs=2, metavar=("FILE", "TEXT"), required=True)
    parser.add_argument("--seconds", type=float, default=900)
    parser.add_argument("--shots", default=None)
    parser.add_argument("--shot-every", type=float, default=30)
    parser.add_argument("--log", default=None, help="write what each look saw and clicked")
    args = parser.parse_args()
    with open(args.field) as source:
        field = json.load(source)
    screen = Screen(args.left, args.top)
    player = Player(field, screen)
    start = last_page = last_shot = time.monotonic()
    shots = 0
    until_file, until_text = args.until
    log = open(args.log, "w") if args.log else None
    while True:
        now = time.monotonic()
        if now - start > args.seconds:
            return 1
        try:
            with open(until_file, "rb") as f:
                if until_text.encode() in f.read():
                    return 0
        except OSError:
            pass
        points = player.step(now)
        if now - last_page >= DIALOG_EVERY:
            points.append(PAGE_CLICK)
            last_page = now
        click(args.left, args.top, points)
        if log:
            log.write("%.2f %s %s%s\n" % (now - start, [(k, int(x), int(y)) for k, x, y in player.balls], points,
                                          " spell fired" if player.spell_fired else ""))
            log.flush()
        if args.shots and now - last_shot >= args.shot_every:
            shots += 1
            screen.save_png(os.path.join(args.shots, "play-%02d.png" % shots))
            last_shot = now
        time.sleep(0.05)


if __name__ == "__main__":
    sys.exit(main())
