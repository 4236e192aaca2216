#!/usr/bin/env python3
"""Writes the 108 level files of content/data/levels from the campaign table below.

Each story level is described once, at normal difficulty; the easy and hard variants are
derived from it by the rules in `easy()` and `hard()`, with per-level overrides where a
level needs them. Every file carries every key the game reads for it (the process-wide
ones included), so no level depends on the one played before it.

Run from anywhere:  python3 tools/levelgen/levelgen.py
"""

import copy
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "content", "data", "levels")

DECLARATION = "<?xml version=\"1.0\" encoding=\"windows-1251\" standalone='no'?>\n"

# Music: a few themes of rising energy, a boss theme and the final fight.
CALM = "sounds/music/jungle_calm.ogg"
DRIVE = "sounds/music/jungle_drive.ogg"
STORM = "sounds/music/jungle_storm.ogg"
BOSS = "sounds/music/boss_theme.ogg"
FINAL = "sounds/music/final_boss.ogg"

SLOTS = {"big": 8, "medium": 8, "small": 6}
COLOURS_MAX = {"big": 4, "medium": 3, "small": 3}
DIALOGS = "data/dialogs/"

# Defaults of every key a story level writes; the table only names what differs.
BASE = dict(
    size="big", background="background_01", music=CALM, after_key="collect_all",
    bees=-1.0, bee_count=1, bee_prob=50.0,
    start_dialog=None, start_tip=None,
    freeze_min=4.0, freeze_max=8.0,
    snow_min=1.5, snow_max=2.5, snow_at_once=1, bombs_at_once=1,
    fog_min=1.5, fog_max=2.5, fog_time=4.5, fog_changes=8,
    boss=None,
    bonus=4, magnet=-1, snow=0, fog=0, keys=0,
    speed=1.0, time=3.0, coin_speed=None, coin_time=None,
    frozen=[], slots=[], locks=[], need={},
)


def level(**keys):
    entry = copy.deepcopy(BASE)
    for key, value in keys.items():
        if key not in entry:
            sys.exit("unknown key " + key)
        entry[key] = value
    return entry


def boss(number, hp, balls, speed=1.0, pos_y=441, left=200, right=530, move=1.0, spells=25.0, bees=22.0):
    return dict(number=number, hp=hp, balls=balls, speed=speed, pos_y=pos_y, left=left, right=right,
                move=move, spells=spells, bees=bees)


def intro(n):
    return DIALOGS + "dialog_level_%d_intro.xml" % n


RGB = ["collect_red", "collect_green", "collect_blue"]

# The campaign at normal difficulty. Mechanics arrive one at a time: 1 tutorial (small
# field), 2 medium field, 3 change basket, 4 big field and yellow, 5 first boss, 6 locks
# and keys, 8 ice balls, 9 bees, 11 frozen lines and the hammer, 12 fog, 13 magnet balls;
# bosses on every fifth level. Two padlocks side by side across the middle of a row wall off
# most roads, and a player slow on the bricks loses a ball to them every few drops: locks stand
# apart until the last levels.
CAMPAIGN = {
    1: level(size="small", need={"red": 3, "green": 3, "blue": 3}, bonus=0, speed=0.9, time=3.0,
             coin_speed=1.0, coin_time=1.6, slots=["empty"] * 6),
    2: level(size="medium", need={"red": 6, "green": 6, "blue": 6}, bonus=3,
             slots=RGB + ["slowmo", "collect_blue", "collect_red", "collect_green", "slowmo"]),
    3: level(size="medium", need={"blue": 8, "red": 8, "yellow": 8}, bonus=4, start_dialog=intro(3),
             slots=["collect_yellow", "change_basket", "collect_red", "slowmo",
                    "collect_blue", "change_basket", "collect_yellow", "collect_red"]),
    4: level(size="big", need={"red": 7, "yellow": 7, "green": 7, "blue": 7}, bonus=5, time=2.8,
             start_dialog=intro(4),
             slots=["collect_red", "collect_yellow", "slowmo", "change_basket",
                    "collect_green", "collect_blue", "collect_all", "slowmo"]),
    5: level(size="big", music=BOSS, bonus=4, time=2.6, start_dialog=intro(5),
             boss=boss(2, hp=12, balls=24),
             slots=["freeze", "slowmoboss", "slowmo", "freeze", "slowmoboss", "freeze", "slowmo", "slowmoboss"]),
    6: level(size="medium", need={"green": 8, "red": 8, "yellow": 8}, bonus=4, keys=3, time=2.8,
             start_dialog=intro(6), locks=[(1, 2), (1, 5)],
             slots=["key", "collect_green", "collect_red", "slowmo",
                    "key", "collect_yellow", "change_basket", "collect_red"]),
    7: level(size="big", need={"red": 8, "yellow": 8, "green": 8, "blue": 8}, bonus=5, keys=4, time=2.8,
             after_key="slowmo", locks=[(1, 2), (3, 2), (2, 5)],
             start_tip=(300, 330, 170, "arrow_7"),
             slots=["key", "collect_red", "collect_yellow", "change_basket",
                    "key", "collect_green", "collect_blue", "slowmo"]),
    8: level(size="medium", background="background_02", need={"blue": 10, "green": 10, "red": 10}, bonus=5,
             snow=3, time=2.8, start_dialog=intro(8),
             slots=["hammer", "collect_blue", "collect_green", "slowmo",
                    "hammer", "collect_red", "change_basket", "collect_all"]),
    9: level(size="big", background="background_02", need={"red": 9, "yellow": 9, "green": 9, "blue": 9},
             bonus=5, bees=16.0, bee_count=1, bee_prob=30.0, time=2.7, start_dialog=intro(9),
             slots=["collect_red", "collect_yellow", "slowmo", "collect_all",
                    "collect_green", "collect_blue", "slowmo", "change_basket"]),
    10: level(size="big", background="background_02", music=BOSS, bonus=5, time=2.5, start_dialog=intro(10),
              boss=boss(1, hp=15, balls=36, left=160, right=470, bees=12.0),
              slots=["slowmo"] * 8),
    11: level(size="medium", background="background_02", music=DRIVE, need={"blue": 10, "red": 10, "yellow": 10},
              bonus=5, snow=2, frozen=[4], freeze_min=5.0, freeze_max=9.0, time=2.7, start_dialog=intro(11),
              slots=["hammer", "collect_blue", "collect_red", "slowmo",
                     "hammer", "collect_yellow", "change_basket", "collect_all"]),
    12: level(size="big", background="background_02", music=DRIVE,
              need={"red": 10, "yellow": 10, "green": 10, "blue": 10}, bonus=6, fog=2, fog_time=5.0, time=2.6,
              start_dialog=intro(12),
              slots=["collect_red", "collect_yellow", "collect_green", "collect_blue",
                     "slowmo", "change_basket", "collect_all", "slowmo"]),
    13: level(size="small", background="background_02", music=DRIVE, need={"blue": 10, "green": 10, "red": 10},
              bonus=5, magnet=6, time=2.6, start_dialog=intro(13),
              slots=["collect_blue", "collect_green", "slowmo", "collect_red", "change_basket", "collect_all"]),
    14: level(size="big", background="background_02", music=DRIVE,
              need={"red": 10, "yellow": 10, "green": 10, "blue": 10}, bonus=6, keys=3, snow=2,
              bees=18.0, bee_prob=30.0, time=2.6, locks=[(0, 4), (4, 4)],
              slots=["key", "collect_red", "hammer", "collect_yellow",
                     "key", "collect_green", "collect_blue", "slowmo"]),
    15: level(size="big", background="background_03", music=BOSS, bonus=5, time=2.5, start_dialog=intro(15),
              boss=boss(3, hp=16, balls=32),
              slots=["slowmoboss", "slowmo", "slowmoboss", "slowmo", "slowmo", "slowmoboss", "slowmo", "slowmoboss"]),
    16: level(size="medium", background="background_02", music=DRIVE, need={"green": 11, "red": 11, "yellow": 11},
              bonus=6, snow=3, frozen=[2], speed=1.05, time=2.5,
              slots=["hammer", "collect_green", "collect_red", "slowmo",
                     "hammer", "collect_yellow", "collect_all", "change_basket"]),
    17: level(size="big", background="background_02", music=DRIVE,
              need={"red": 11, "yellow": 11, "green": 11, "blue": 11}, bonus=6, fog=2, keys=3, fog_time=5.0,
              speed=1.05, time=2.5, after_key="collect_all", locks=[(1, 3), (2, 6)],
              slots=["key", "collect_red", "collect_yellow", "slowmo",
                     "key", "collect_green", "collect_blue", "change_basket"]),
    18: level(size="small", background="background_02", music=DRIVE, need={"blue": 11, "red": 11, "yellow": 11},
              bonus=5, magnet=5, bees=14.0, bee_count=2, bee_prob=35.0, speed=1.05, time=2.4,
              slots=["collect_blue", "collect_red", "slowmo", "collect_yellow", "collect_all", "change_basket"]),
    19: level(size="big", background="background_02", music=DRIVE,
              need={"red": 12, "yellow": 12, "green": 12, "blue": 12}, bonus=7, snow=2, fog=1, keys=3,
              bees=18.0, bee_prob=30.0, frozen=[6], speed=1.05, time=2.4, locks=[(2, 2)],
              slots=["key", "hammer", "collect_red", "collect_yellow",
                     "collect_green", "collect_blue", "collect_all", "slowmo"]),
    20: level(size="big", background="background_05", music=BOSS, bonus=5, time=2.0, start_dialog=intro(20),
              boss=boss(5, hp=10, balls=54, left=150, right=580),
              slots=["slowmoboss", "slowmo", "slowmoboss", "slowmo", "slowmo", "slowmoboss", "slowmo", "slowmoboss"]),
    21: level(size="medium", background="background_05", music=DRIVE, need={"blue": 12, "green": 12, "red": 12},
              bonus=6, snow=4, snow_at_once=2, speed=1.1, time=2.4,
              slots=["hammer", "collect_blue", "collect_green", "slowmo",
                     "hammer", "collect_red", "collect_all", "change_basket"]),
    22: level(size="big", background="background_05", music=DRIVE,
              need={"red": 12, "yellow": 12, "green": 12, "blue": 12}, bonus=7, keys=5, fog=2, fog_time=5.5,
              speed=1.1, time=2.3, after_key="collect_all", locks=[(0, 2), (4, 2), (1, 5), (2, 5)],
              slots=["key", "collect_red", "collect_yellow", "slowmo",
                     "key", "collect_green", "collect_blue", "change_basket"]),
    23: level(size="small", background="background_05", music=DRIVE, need={"green": 12, "red": 12, "yellow": 12},
              bonus=6, frozen=[2, 5], freeze_min=4.0, freeze_max=7.0, speed=1.15, time=2.2,
              slots=["hammer", "collect_green", "collect_red", "hammer", "collect_yellow", "collect_all"]),
    24: level(size="big", background="background_05", music=DRIVE,
              need={"red": 12, "yellow": 12, "green": 12, "blue": 12}, bonus=7, snow=3, magnet=7,
              bees=14.0, bee_count=2, bee_prob=35.0, speed=1.1, time=2.3,
              slots=["hammer", "collect_red", "collect_yellow", "slowmo",
                     "hammer", "collect_green", "collect_blue", "collect_all"]),
    25: level(size="big", background="background_05", music=BOSS, bonus=6, time=2.3, start_dialog=intro(25),
              boss=boss(6, hp=20, balls=48, spells=18.0),
              slots=["hammer", "slowmo", "hammer", "slowmo", "hammer", "slowmo", "hammer", "slowmo"]),
    26: level(size="medium", background="background_06", music=STORM, need={"blue": 13, "red": 13, "yellow": 13},
              bonus=7, fog=3, fog_time=6.0, fog_changes=8, speed=1.15, time=2.2,
              slots=["collect_blue", "collect_red", "collect_yellow", "slowmo",
                     "collect_all", "change_basket", "slowmo", "collect_red"]),
    27: level(size="big", background="background_06", music=STORM,
              need={"red": 13, "yellow": 13, "green": 13, "blue": 13}, bonus=7, keys=6, snow=2,
              frozen=[4], speed=1.15, time=2.2, after_key="collect_all",
              locks=[(1, 1), (2, 1), (0, 6), (4, 6), (2, 7)],
              slots=["key", "hammer", "collect_red", "collect_yellow",
                     "key", "collect_green", "collect_blue", "slowmo"]),
    28: level(size="small", background="background_06", music=STORM, need={"blue": 13, "green": 13, "red": 13},
              bonus=6, snow=3, fog=2, magnet=6, bees=14.0, bee_prob=40.0, speed=1.2, time=2.1,
              slots=["hammer", "collect_blue", "collect_green", "collect_red", "slowmo", "collect_all"]),
    29: level(size="big", background="background_06", music=STORM,
              need={"red": 13, "yellow": 13, "green": 13, "blue": 13}, bonus=8, fog=3, fog_time=6.0,
              bees=12.0, bee_count=3, bee_prob=40.0, speed=1.15, time=2.1,
              slots=["collect_red", "collect_yellow", "slowmo", "collect_all",
                     "collect_green", "collect_blue", "slowmo", "change_basket"]),
    30: level(size="big", background="background_06", music=BOSS, bonus=6, keys=4, time=2.2,
              start_dialog=intro(30), after_key="slowmo", locks=[(1, 4), (3, 4)],
              boss=boss(4, hp=29, balls=46, spells=20.0),
              slots=["key", "slowmo", "slowmo", "slowmo", "key", "slowmo", "slowmo", "slowmo"]),
    31: level(size="big", background="background_06", music=STORM,
              need={"red": 14, "yellow": 14, "green": 14, "blue": 14}, bonus=8, snow=3, fog=2, keys=4,
              bees=14.0, bee_count=2, bee_prob=40.0, frozen=[8], speed=1.2, time=2.1, locks=[(0, 3), (3, 3)],
              slots=["key", "hammer", "collect_red", "collect_yellow",
                     "collect_green", "collect_blue", "collect_all", "slowmo"]),
    32: level(size="medium", background="background_06", music=STORM, need={"green": 14, "red": 14, "yellow": 14},
              bonus=7, snow=4, fog=2, magnet=5, frozen=[3], speed=1.25, time=2.0,
              slots=["hammer", "collect_green", "collect_red", "slowmo",
                     "hammer", "collect_yellow", "collect_all", "change_basket"]),
    33: level(size="big", background="background_06", music=STORM,
              need={"red": 14, "yellow": 14, "green": 14, "blue": 14}, bonus=8, keys=7, snow=3,
              bees=12.0, bee_count=2, bee_prob=45.0, speed=1.2, time=2.0, after_key="collect_all",
              locks=[(0, 0), (4, 0), (1, 3), (0, 6), (4, 6)],
              slots=["key", "hammer", "collect_red", "collect_yellow",
                     "key", "collect_green", "collect_blue", "slowmo"]),
    34: level(size="big", background="background_06", music=STORM,
              need={"red": 15, "yellow": 15, "green": 15, "blue": 15}, bonus=9, snow=4, fog=3, keys=4,
              magnet=8, bees=12.0, bee_count=3, bee_prob=45.0, frozen=[2, 6], fog_time=6.0, speed=1.25, time=1.9,
              locks=[(1, 4), (3, 4)],
              slots=["key", "hammer", "collect_red", "collect_yellow",
                     "collect_green", "collect_blue", "collect_all", "slowmo"]),
    35: level(size="big", background="background_06", music=FINAL, bonus=7, time=2.1, start_dialog=intro(35),
              boss=boss(7, hp=26, balls=78, pos_y=361, left=170, right=470, move=1.3),
              slots=["slowmo"] * 8),
}


# Boss levels the rules of easy() and hard() do not fit, by difficulty: what replaces their result.
# The skeleton (level 20) raises its shield for 8 to 14 s after every hit, so its fight lasts as
# many shield spells as it has hit points whatever the bombs: it has few hit points, and its bombs
# come one at a time at a quick pace, so that a bomb is on its way whenever the shield drops and
# the player who aims it beats the boss while bombs that fall where they will do not. In pairs
# half of them went where nobody aimed, and a careless player fared little worse than a careful
# one; it walks the whole width of the field, where bombs left alone seldom find it. The pace
# sets the difficulty: slower on easy, quicker on hard.
VARIANTS = {
    (15, "hard"): dict(boss=dict(balls=36)),
    (20, "easy"): dict(time=2.2, boss=dict(hp=9, balls=49)),
    (20, "hard"): dict(time=1.8, bombs_at_once=1, boss=dict(hp=11, balls=59)),
    # The fog shaman turns invisible and moves the key: against it pairs at hard's quick pace left
    # even a careful player several hits short, so its bombs come one at a time.
    (30, "hard"): dict(bombs_at_once=1, boss=dict(balls=50)),
    (35, "hard"): dict(boss=dict(balls=102)),
}


def overridden(e, n, variant):
    for key, value in VARIANTS.get((n, variant), {}).items():
        if key == "boss":
            e["boss"].update(value)
        else:
            e[key] = value
    return e


def scaled(value, factor, lowest):
    return max(lowest, int(round(value * factor)))


def health_share(b):
    # On the flying boss's level every second drop is a health ball that heals it.
    return 2 if b["number"] == 7 else 1


def easy(entry, n):
    e = copy.deepcopy(entry)
    if n == 1:
        e["need"] = {c: 2 for c in e["need"]}
        e["speed"] = 0.85
        e["time"] = 3.4
        return e
    e["need"] = {c: scaled(v, 0.7, 3) for c, v in e["need"].items()}
    e["speed"] = round(e["speed"] * 0.9, 2)
    e["time"] = round(e["time"] * 1.2, 2)
    e["bonus"] += 2
    e["snow"] = scaled(e["snow"], 0.6, 1) if e["snow"] > 0 else 0
    e["fog"] = scaled(e["fog"], 0.6, 1) if e["fog"] > 0 else 0
    e["snow_at_once"] = 1
    e["snow_min"], e["snow_max"] = e["snow_min"] + 0.5, e["snow_max"] + 0.5
    e["fog_time"] = round(e["fog_time"] - 1.0, 1)
    e["keys"] = e["keys"] + 1 if e["keys"] > 0 else 0
    if e["bees"] > 0:
        e["bees"] = round(e["bees"] * 1.5, 1)
        e["bee_count"] = max(1, e["bee_count"] - 1)
    if len(e["frozen"]) > 1:
        e["frozen"] = e["frozen"][:1]
    e["freeze_min"], e["freeze_max"] = e["freeze_min"] + 2.0, e["freeze_max"] + 2.0
    if e["magnet"] > 0:
        e["magnet"] = max(3, e["magnet"] - 2)
    if e["boss"]:
        b = e["boss"]
        b["hp"] = scaled(b["hp"], 0.75, 6)
        b["speed"] = round(b["speed"] * 0.9, 2)
        b["spells"] = round(b["spells"] * 1.3, 1)
        b["bees"] = round(b["bees"] * 1.4, 1)
    e = overridden(e, n, "easy")
    if e["boss"]:
        # Easy's fight is shorter (fewer hit points, a slower boss, a gentler pace) but no looser:
        # the same bombs to spare for each hit point as normal, and no more coins or keys.
        normal, b = entry["boss"], e["boss"]
        if "balls" not in VARIANTS.get((n, "easy"), {}).get("boss", {}):
            b["balls"] = -(-b["hp"] * normal["balls"] // normal["hp"])
        for key in ("bonus", "keys"):
            if key not in VARIANTS.get((n, "easy"), {}):
                e[key] = share_of_drops(entry[key], normal["hp"], b["hp"])
    return e


def share_of_drops(count, normal_hp, hp):
    """A boss level's count of coins or keys that keeps normal's interval between them.

    On a boss level every ball that falls through the field bursts where the boss walks, coins
    and keys as much as bombs, and their intervals are counted in hit points: easy's extra coins
    over its fewer hit points made every second drop a coin, and a field left alone beat the
    boss with them. Easy keeps normal's share of them among the drops instead."""
    if count <= 0:
        return count
    return max(1, hp // (normal_hp // count))


def hard(entry, n):
    e = copy.deepcopy(entry)
    if n == 1:
        e["need"] = {c: 4 for c in e["need"]}
        e["speed"] = 1.0
        e["time"] = 2.6
        return e
    e["need"] = {c: scaled(v, 1.3, 3) for c, v in e["need"].items()}
    e["speed"] = round(e["speed"] * 1.1, 2)
    e["time"] = round(e["time"] * 0.85, 2)
    e["bonus"] = max(2, e["bonus"] - 1)
    e["snow"] = scaled(e["snow"], 1.5, 1) if e["snow"] > 0 else 0
    e["fog"] = scaled(e["fog"], 1.5, 1) if e["fog"] > 0 else 0
    e["snow_min"], e["snow_max"] = e["snow_min"] - 0.5, e["snow_max"] - 0.5
    e["fog_time"] = round(e["fog_time"] + 1.0, 1)
    if e["bees"] > 0:
        e["bees"] = round(e["bees"] * 0.7, 1)
        e["bee_count"] += 1
        e["bee_prob"] = min(60.0, e["bee_prob"] + 10.0)
    e["freeze_min"], e["freeze_max"] = e["freeze_min"] - 1.0, e["freeze_max"] - 2.0
    if e["magnet"] > 0:
        e["magnet"] += 2
    if e["boss"]:
        b = e["boss"]
        # From level 20 the bombs come in pairs: half of them go where the player did not aim,
        # so the boss gains less health and the player keeps nearly normal's bombs to spare.
        pairs = n >= 20 and b["number"] != 7
        b["hp"] = scaled(b["hp"], 1.15 if pairs else 1.3, 6)
        b["balls"] = int(math.ceil(b["hp"] * (2.3 if pairs else 1.8))) * health_share(b)
        b["speed"] = round(b["speed"] * 1.15, 2)
        b["spells"] = round(b["spells"] * 0.8, 1)
        b["bees"] = round(b["bees"] * 0.75, 1)
        if pairs:
            e["bombs_at_once"] = 2
    return overridden(e, n, "hard")


def number(value):
    if isinstance(value, float):
        text = ("%.2f" % value).rstrip("0")
        return text + "0" if text.endswith(".") else text
    return str(value)


def check(entry, n, variant):
    where = "level %d%s" % (n, variant)
    size = entry["size"]
    if len(entry["slots"]) != SLOTS[size]:
        sys.exit("%s: %d slots for a %s field" % (where, len(entry["slots"]), size))
    if entry["boss"] is None and not entry["need"]:
        sys.exit(where + ": no goal")
    if len(entry["need"]) > COLOURS_MAX[size]:
        sys.exit(where + ": too many colours for the field")


def attributes(entry, n):
    a = []
    add = lambda key, value: a.append((key, number(value)))
    a.append(("board_size", entry["size"]))
    a.append(("background", entry["background"]))
    a.append(("spell_name_after_key", entry["after_key"]))
    add("fly_bee_spawn_time", float(entry["bees"]))
    add("fly_bee_count_one_time", entry["bee_count"])
    add("fly_bee_count_one_time_prob", float(entry["bee_prob"]))
    if entry["start_dialog"]:
        a.append(("start_dialog", entry["start_dialog"]))
    if entry["start_tip"]:
        a.append(("start_tip", " ".join(str(part) for part in entry["start_tip"])))
    a.append(("music", entry["music"]))
    add("auto_freeze_time_min", float(entry["freeze_min"]))
    add("auto_freeze_time_max", float(entry["freeze_max"]))
    add("snow_ball_time_min", float(entry["snow_min"]))
    add("snow_ball_time_max", float(entry["snow_max"]))
    add("snow_ball_count_one_time", entry["snow_at_once"])
    add("bomb_ball_count_one_time", entry["bombs_at_once"])
    add("fog_ball_time_min", float(entry["fog_min"]))
    add("fog_time", float(entry["fog_time"]))
    add("fog_change_spells_count", entry["fog_changes"])
    add("fog_ball_time_max", float(entry["fog_max"]))
    b = entry["boss"]
    if b:
        add("boss_level", 1)
        add("boss_number", b["number"])
        add("boss_speed_mult", float(b["speed"]))
        add("balls_in_boss_level", b["balls"])
        if b["number"] == 1:
            add("boss_uley_spawn_time", float(b["bees"]))
        add("boss_hp", float(b["hp"]))
        add("boss_pos_y", b["pos_y"])
        add("boss_move_speed_mult", float(b["move"]))
        add("boss_left_corner", b["left"])
        add("boss_right_corner", b["right"])
        add("boss_time_between_spells", float(b["spells"]))
    add("bonus_count", entry["bonus"])
    add("magnete_ball_every_n_balls", entry["magnet"])
    add("snow_balls_count", entry["snow"])
    add("fog_balls_count", entry["fog"])
    add("key_count", entry["keys"])
    add("speed_multipler", float(entry["speed"]))
    coin_speed = entry["coin_speed"] if entry["coin_speed"] is not None else entry["speed"]
    coin_time = entry["coin_time"] if entry["coin_time"] is not None else entry["time"]
    add("speed_multipler_then_collect_coins", float(coin_speed))
    add("time_between_balls", float(entry["time"]))
    add("time_between_balls_then_collect_coins", float(coin_time))
    return a


def render(entry, n):
    lines = [DECLARATION]
    attrs = attributes(entry, n)
    lines.append("<level\n")
    for i, (key, value) in enumerate(attrs):
        end = ">\n" if i == len(attrs) - 1 else "\n"
        lines.append("    %s=\"%s\"%s" % (key, value, end))
    frozen = " ".join("line_%d=\"%d\"" % (i + 1, line) for i, line in enumerate(entry["frozen"]))
    lines.append("  <frozen_lines %s/>\n" % (frozen + " " if frozen else ""))
    lines.append("  <BonusSlots>\n")
    for spell in entry["slots"]:
        lines.append("    <slot name=\"%s\"/>\n" % spell)
    lines.append("  </BonusSlots>\n")
    lines.append("  <LockedBricks>\n")
    for x, y in entry["locks"]:
        lines.append("    <brick x=\"%d\" y=\"%d\"/>\n" % (x, y))
    lines.append("  </LockedBricks>\n")
    lines.append("  <NeedBalls>\n")
    for colour, count in entry["need"].items():
        lines.append("    <ball color=\"%s\" count=\"%d\"/>\n" % (colour, count))
    lines.append("  </NeedBalls>\n")
    lines.append("</level>\n")
    return "".join(lines)


# Survival: endless stages of rising speed on each field. The goal is fixed by the game;
# the stages only tune the pace and the hazards.
SURVIVAL = {
    "small": dict(slots=["collect_blue", "collect_green", "slowmo", "collect_red", "hammer", "collect_all"]),
    "medium": dict(slots=["collect_blue", "collect_green", "collect_red", "slowmo",
                          "hammer", "change_basket", "collect_all", "slowmo"]),
    "big": dict(slots=["collect_red", "collect_yellow", "collect_green", "collect_blue",
                       "slowmo", "hammer", "collect_all", "change_basket"]),
}

STAGES = [
    # points, music, speed, time, bonus rate, snow rate, fog rate, snow at once, bees, bee count, bee prob, fog time
    (1500, CALM, 1.0, 3.0, 8, 1000, 10000, 1, -1.0, 1, 50.0, 4.5),
    (4000, CALM, 1.05, 2.7, 8, 14, 10000, 1, -1.0, 1, 50.0, 4.5),
    (8000, DRIVE, 1.1, 2.5, 9, 12, 20, 1, 20.0, 1, 30.0, 5.0),
    (13000, DRIVE, 1.15, 2.3, 9, 10, 16, 1, 16.0, 2, 30.0, 5.0),
    (20000, DRIVE, 1.2, 2.1, 10, 9, 14, 2, 14.0, 2, 40.0, 5.5),
    (30000, STORM, 1.25, 1.9, 10, 8, 12, 2, 12.0, 2, 50.0, 6.0),
    (45000, STORM, 1.3, 1.7, 11, 7, 10, 2, 10.0, 3, 50.0, 6.0),
    (99999999, STORM, 1.35, 1.5, 12, 6, 9, 2, 8.0, 3, 60.0, 6.5),
]


def render_survival(size):
    field = SURVIVAL[size]
    lines = [DECLARATION]
    lines.append("<level survive=\"1\" board_size=\"%s\" background=\"background_01\">\n" % size)
    lines.append("  <BonusSlots>\n")
    for spell in field["slots"]:
        lines.append("    <slot name=\"%s\"/>\n" % spell)
    lines.append("  </BonusSlots>\n")
    lines.append("  <LockedBricks/>\n")
    previous_music = None
    for i, stage in enumerate(STAGES):
        points, music, speed, time, bonus, snow, fog, snow_at_once, bees, bee_count, bee_prob, fog_time = stage
        attrs = []
        if music != previous_music:
            attrs.append(("music", music))
        previous_music = music
        attrs += [("speed_multipler", number(speed)), ("need_fog_ball", "1" if i == 3 else "0"),
                  ("points", str(points)), ("time_between_balls", number(time)),
                  ("bonus_balls_rate", str(bonus)), ("snow_balls_rate", str(snow)), ("fog_balls_rate", str(fog)),
                  ("snow_ball_time_min", "1.5"), ("snow_ball_time_max", "2.5"),
                  ("fog_ball_time_min", "1.5"), ("fog_ball_time_max", "2.5"), ("fog_time", number(fog_time)),
                  ("snow_ball_count_one_time", str(snow_at_once)),
                  ("fly_bee_spawn_time", number(bees)), ("fly_bee_count_one_time", str(bee_count)),
                  ("fly_bee_count_one_time_prob", number(bee_prob))]
        text = " ".join("%s=\"%s\"" % kv for kv in attrs)
        lines.append("  <step_%02d %s/>\n" % (i + 1, text))
    lines.append("</level>\n")
    return "".join(lines)


def write(name, text):
    with open(os.path.join(OUT, name), "w", encoding="cp1251", newline="\n") as f:
        f.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    for n, entry in CAMPAIGN.items():
        for suffix, variant in (("", entry), ("_easy", easy(entry, n)), ("_hard", hard(entry, n))):
            check(variant, n, suffix)
            write("level_%d%s.xml" % (n, suffix), render(variant, n))
    for size in SURVIVAL:
        write("survival_%s.xml" % size, render_survival(size))


if __name__ == "__main__":
    main()
