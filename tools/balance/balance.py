#!/usr/bin/python3
"""Measures the campaign's balance with the headless harness and writes the report.

Plays every story level at every difficulty with the `weak`, `auto` and `strong` players
over several seeds, the boss levels also with nobody at the controls, and the three
survival fields with the three players; then writes docs/balance/report.md (tables and the
balance rules checked) and docs/balance/win_rates.png (win rate against level number).

Every run is kept in docs/balance/results.json with a digest of the level file it played,
so a second sweep only plays again what a changed level file touches. `--fresh` plays
everything again (after a change to the game or to the players).

    tools/balance/balance.py                      # the full sweep (cached runs reused)
    tools/balance/balance.py --levels 20 --players strong,none --seeds 5
    tools/balance/balance.py --report-only        # tables and plot from the kept runs

It uses Debian's python3 (/usr/bin/python3) for matplotlib (scripts/setup installs it).
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The level files as the level generator writes them; runs are kept by their digests.
CONTENT = os.path.join(ROOT, "content")
LEVELS = list(range(1, 36))
BOSS_LEVELS = [5, 10, 15, 20, 25, 30, 35]
DIFFICULTIES = ["easy", "normal", "hard"]
PLAYERS = ["weak", "auto", "strong"]
FIELDS = ["small", "medium", "big"]
# Game seconds before a run counts as a timeout: a story level takes two to five minutes.
STORY_CAP = 600.0
# Survival ends only when the lives run out; a player still alive at the cap is as good as it gets.
SURVIVAL_CAP = 1800.0
# Nobody at the controls is played on the boss levels with these seeds only.
NONE_SEEDS = [1, 2, 3]


def level_file(level, difficulty):
    base = "data/levels/level_%d" % level
    return base + {"easy": "_easy.xml", "normal": ".xml", "hard": "_hard.xml"}[difficulty]


def survival_file(field):
    return "data/levels/survival_%s.xml" % field


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha1(f.read()).hexdigest()[:12]


def sync_levels(game):
    """Copies level files newer in the source tree into the build's game folder, so
    that a run never measures a stale file between a levelgen run and the next build."""
    source = os.path.join(CONTENT, "data", "levels")
    target = os.path.join(game, "data", "levels")
    for name in sorted(os.listdir(source)):
        a, b = os.path.join(source, name), os.path.join(target, name)
        if not os.path.exists(b) or digest(a) != digest(b):
            shutil.copyfile(a, b)


class Job:
    """One run. `path` is the file the game is given (it picks the difficulty's
    variant itself), `played` the file it then reads."""

    def __init__(self, kind, level, difficulty, player, seed, cap):
        self.kind, self.level, self.difficulty, self.player, self.seed = kind, level, difficulty, player, seed
        self.cap = cap
        if kind == "story":
            self.path, self.played = level_file(level, "normal"), level_file(level, difficulty)
        else:
            self.path = self.played = survival_file(level)

    def key(self, file_digest):
        return "%s|%s|%s|%s|%d|%g|%s" % (self.kind, self.level, self.difficulty, self.player, self.seed, self.cap,
                                         file_digest)


def plan(args):
    jobs = []
    seeds = list(range(1, args.seeds + 1))
    for level in args.levels:
        for difficulty in args.difficulties:
            for player in args.players:
                if player == "none":
                    if level in BOSS_LEVELS:
                        jobs += [Job("story", level, difficulty, "none", s, STORY_CAP)
                                 for s in NONE_SEEDS]
                    continue
                jobs += [Job("story", level, difficulty, player, s, STORY_CAP)
                         for s in seeds]
    for field in args.fields:
        for player in args.players:
            if player != "none":
                jobs += [Job("survival", field, "normal", player, s, SURVIVAL_CAP)
                         for s in range(1, args.survival_seeds + 1)]
    return jobs


def run(sim, game, job):
    command = ["nice", "-n", "10", sim, job.path, "--data", game, "--difficulty", job.difficulty,
               "--seed", str(job.seed), "--player", job.player, "--max-seconds", "%g" % job.cap]
    done = subprocess.run(command, capture_output=True, text=True)
    lines = [line for line in done.stdout.splitlines() if line.startswith("{")]
    if done.returncode != 0 or not lines:
        raise RuntimeError("%s failed (%d): %s" % (" ".join(command), done.returncode, done.stderr.strip()))
    return json.loads(lines[-1])


def load(path):
    if not os.path.exists(path):
        return {}
    with open(path) as f:
        return json.load(f)


def save(path, results):
    # One run a line, so that a new sweep shows in a diff as the runs it changed.
    with open(path, "w") as f:
        f.write("{\n" + ",\n".join("%s: %s" % (json.dumps(k), json.dumps(v, sort_keys=True))
                                   for k, v in sorted(results.items())) + "\n}\n")


def sweep(args, results, results_path):
    sim = os.path.join(args.build, "tools", "sim", "zorvik-sim")
    game = os.path.join(args.build, "game")
    if not os.path.exists(sim):
        sys.exit("no harness at %s: build first (scripts/build %s)" % (sim, args.build))
    sync_levels(game)
    # The sweep plays its own copy of the harness, so that a rebuild meanwhile does not take it away.
    with tempfile.TemporaryDirectory(prefix="zorvik-balance-") as folder:
        copy = os.path.join(folder, "zorvik-sim")
        shutil.copy2(sim, copy)
        sweep_with(args, copy, game, results, results_path)


def sweep_with(args, sim, game, results, results_path):
    keyed = [(job.key(digest(os.path.join(CONTENT, job.played))), job) for job in plan(args)]
    fresh = set()
    play(args, sim, game, keyed, results, results_path, fresh)
    # `strong` only has to win once in five: where its first seeds all lost, it tries the others.
    more = []
    for key, job in keyed:
        if job.player != "strong" or job.kind != "story" or job.seed != args.seeds:
            continue
        file_digest = key.rsplit("|", 1)[1]
        tries = [Job(job.kind, job.level, job.difficulty, "strong", s, job.cap).key(file_digest)
                 for s in range(1, args.seeds + 1)]
        if any(results[k]["outcome"] == "won" for k in tries):
            continue
        for seed in range(args.seeds + 1, args.strong_tries + 1):
            extra = Job(job.kind, job.level, job.difficulty, "strong", seed, job.cap)
            more.append((extra.key(digest(os.path.join(CONTENT, extra.played))), extra))
    play(args, sim, game, more, results, results_path, fresh)


def play(args, sim, game, keyed, results, results_path, fresh):
    todo = [(key, job) for key, job in keyed if key not in results or (args.fresh and key not in fresh)]
    # What the rules need most comes first, so that a sweep cut short still says the most:
    # strong's wins, nobody's losses, weak's curve at normal, then the rest.
    order = {"strong": 0, "none": 1, "weak": 2, "auto": 3}
    todo.sort(key=lambda kj: (kj[1].seed, kj[1].kind != "story", order[kj[1].player],
                              kj[1].difficulty != "normal", str(kj[1].level)))
    print("balance: %d runs to play" % len(todo), file=sys.stderr)
    done = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {pool.submit(run, sim, game, job): (key, job) for key, job in todo}
        for future in concurrent.futures.as_completed(futures):
            key, job = futures[future]
            r = future.result()
            results[key] = {k: r[k] for k in ("outcome", "game_seconds", "score", "lives", "boss_health") if k in r}
            fresh.add(key)
            done += 1
            if args.verbose:
                print("%s %s %s %s seed %d: %s %.0f s lives %d boss %g" % (
                    job.kind, job.level, job.difficulty, job.player, job.seed, r["outcome"], r["game_seconds"],
                    r["lives"], r.get("boss_health", -1)), file=sys.stderr)
            elif done % 50 == 0:
                print("balance: %d of %d" % (done, len(todo)), file=sys.stderr)
            if done % 10 == 0:
                save(results_path, results)
    save(results_path, results)


def current(results, seeds, strong_tries, survival_seeds):
    """The kept runs that belong to the level files as they are now, by
    (kind, level, difficulty, player) -> list of (seed, run), counting the
    seeds asked for; and every run of the files as they are now, by key."""
    table = {}
    kept = {}
    digests = {}
    for key, r in results.items():
        kind, level, difficulty, player, seed, cap, file_digest = key.split("|")
        path = level_file(int(level), difficulty) if kind == "story" else survival_file(level)
        if path not in digests:
            full = os.path.join(CONTENT, path)
            digests[path] = digest(full) if os.path.exists(full) else None
        if digests[path] != file_digest:
            continue
        kept[key] = r
        limit = {"strong": strong_tries, "none": max(NONE_SEEDS)}.get(player, seeds)
        if kind == "survival":
            limit = survival_seeds
        if int(seed) > limit:
            continue
        level = int(level) if kind == "story" else level
        table.setdefault((kind, level, difficulty, player), []).append((int(seed), r))
    for runs in table.values():
        runs.sort(key=lambda pair: pair[0])
    return table, kept


def mean(values):
    return sum(values) / len(values) if values else 0.0


def win_rate(runs):
    return 100.0 * mean([1.0 if r["outcome"] == "won" else 0.0 for _, r in runs]) if runs else None


def first_win(runs):
    for seed, r in runs:
        if r["outcome"] == "won":
            return seed
    return None


def rate_text(value):
    return "-" if value is None else "%.0f" % value


def check_rules(table):
    """The balance rules, each as (rule, met, what fails)."""
    rules = []
    rate = lambda lv, d, p: win_rate(table.get(("story", lv, d, p), []))

    fails = []
    for lv in LEVELS:
        for d in DIFFICULTIES:
            runs = table.get(("story", lv, d, "strong"), [])
            if runs and first_win(runs[:5]) is None:
                fails.append("%d %s" % (lv, d))
    rules.append(("`strong` wins every story level at every difficulty with one of five seeds", not fails, fails))

    # With three seeds one run moves a win rate by 33 points, and which runs a player loses
    # depends on its seed as much as on the level: a variant counts as harder than the next
    # only when it wins at least two runs fewer of the same number. Differences of a single
    # run are listed beside the rule.
    fails, single = [], []
    for lv in LEVELS:
        for p in PLAYERS:
            runs = [table.get(("story", lv, d, p), []) for d in DIFFICULTIES]
            if not all(runs):
                continue
            for (a, b), (na, nb) in (((0, 1), ("easy", "normal")), ((1, 2), ("normal", "hard"))):
                ra, rb = win_rate(runs[a]), win_rate(runs[b])
                if ra >= rb:
                    continue
                text = "%d %s: %s %.0f < %s %.0f" % (lv, p, na, ra, nb, rb)
                one_run = 100.0 / min(len(runs[a]), len(runs[b]))
                (single if rb - ra <= one_run + 1e-6 else fails).append(text)
    rules.append(("easy never harder than normal, normal never harder than hard (win rate, every player; "
                  "harder means at least two runs fewer won)", not fails,
                  fails + (["one run apart: " + ", ".join(single)] if single else [])))

    fails = []
    for lv in LEVELS[1:-1]:
        a, b, c = rate(lv - 1, "normal", "weak"), rate(lv, "normal", "weak"), rate(lv + 1, "normal", "weak")
        if None not in (a, b, c) and b < (a + c) / 2.0 - 30.0:
            fails.append("%d: %.0f against %.0f" % (lv, b, (a + c) / 2.0))
    rules.append(("no cliff: `weak`'s normal win rate at most 30 points below the mean of its two neighbours",
                  not fails, fails))

    first = [rate(lv, "normal", "weak") for lv in LEVELS[:5]]
    last = [rate(lv, "normal", "weak") for lv in LEVELS[-5:]]
    if None not in first + last:
        ok = mean(first) >= 80.0 and mean(last) <= 60.0
        rules.append(("`weak` near certain on the first five levels (mean %.0f) and challenged on the last five "
                      "(mean %.0f)" % (mean(first), mean(last)), ok, [] if ok else ["first >= 80, last <= 60 wanted"]))

    fails = []
    for lv in BOSS_LEVELS:
        before = [rate(lv - k, "normal", "weak") for k in (1, 2)]
        here = rate(lv, "normal", "weak")
        if None in before + [here]:
            continue
        if here > mean(before):
            fails.append("%d: weak %.0f after %.0f" % (lv, here, mean(before)))
    rules.append(("boss levels a step up: `weak`'s normal win rate below the mean of the two levels before",
                  not fails, fails))

    fails = []
    for lv in BOSS_LEVELS:
        for d in DIFFICULTIES:
            runs = table.get(("story", lv, d, "none"), [])
            if any(r["outcome"] == "won" for _, r in runs):
                fails.append("%d %s" % (lv, d))
    rules.append(("every boss level lost by nobody at the controls", not fails, fails))

    fails = []
    for field in FIELDS:
        times = [mean([r["game_seconds"] for _, r in table.get(("survival", field, "normal", p), [])])
                 for p in PLAYERS]
        if not all(times):
            continue
        if not (times[0] < times[1] < times[2]):
            fails.append("%s: %s" % (field, " / ".join("%.0f" % t for t in times)))
    rules.append(("survival lasts longer the better the player (weak < auto < strong)", not fails, fails))
    return rules


def write_report(table, out, seeds, strong_tries, survival_seeds):
    lines = ["# Campaign balance", "",
             "Made by `tools/balance/balance.py` with the headless harness (`zorvik-sim`): every story level at every "
             "difficulty played by `weak`, `auto` and `strong` with seeds 1-%d (`strong` also with seeds up to %d "
             "where the first all lost; %g game seconds at most), the boss levels also by `none` (seeds 1-3), and "
             "the survival fields by the three players with seeds 1-%d (%g s at most). Win rates are over the "
             "seeds played. Regenerate with `tools/balance/balance.py`." % (seeds, strong_tries, STORY_CAP,
                                                                           survival_seeds, SURVIVAL_CAP), "",
             "![win rates](win_rates.png)", "", "## Rules", ""]
    for rule, met, fails in check_rules(table):
        lines.append("- %s %s" % ("met:" if met else "**not met**:", rule))
        if fails:
            lines.append("  (" + "; ".join(fails) + ")")
    lines += ["", "## Boss levels", "",
              "`strong`: the first seed that wins (of 1-%d); `none`: outcomes of seeds 1-3 (w won, l lost, t timeout)." % strong_tries,
              "", "| level | " + " | ".join("%s strong | %s none" % (d, d) for d in DIFFICULTIES) + " |",
              "|---|" + "---|---|" * len(DIFFICULTIES)]
    for lv in BOSS_LEVELS:
        cells = []
        for d in DIFFICULTIES:
            s = first_win(table.get(("story", lv, d, "strong"), []))
            cells.append("-" if s is None else str(s))
            cells.append("".join(r["outcome"][0] for _, r in table.get(("story", lv, d, "none"), [])) or "-")
        lines.append("| %d | %s |" % (lv, " | ".join(cells)))
    lines += ["", "## Story levels", "",
              "Per player: win rate in per cent, then the means over the seeds of lives left (won runs), game seconds "
              "and score.", "",
              "| level | difficulty | " + " | ".join("%s win / lives / s / score" % p for p in PLAYERS) + " |",
              "|---|---|" + "---|" * len(PLAYERS)]
    for lv in LEVELS:
        for d in DIFFICULTIES:
            cells = []
            for p in PLAYERS:
                runs = table.get(("story", lv, d, p), [])
                if not runs:
                    cells.append("-")
                    continue
                won = [r for _, r in runs if r["outcome"] == "won"]
                lives = "%.1f" % mean([r["lives"] for r in won]) if won else "-"
                cells.append("%s / %s / %.0f / %.0f" % (rate_text(win_rate(runs)), lives,
                                                        mean([r["game_seconds"] for _, r in runs]),
                                                        mean([r["score"] for _, r in runs])))
            lines.append("| %d%s | %s | %s |" % (lv, " (boss)" if lv in BOSS_LEVELS else "", d, " | ".join(cells)))
    lines += ["", "## Survival", "", "Game seconds survived (mean, shortest, longest) and score (mean).", "",
              "| field | " + " | ".join(PLAYERS) + " |", "|---|" + "---|" * len(PLAYERS)]
    for field in FIELDS:
        cells = []
        for p in PLAYERS:
            runs = table.get(("survival", field, "normal", p), [])
            if not runs:
                cells.append("-")
                continue
            t = [r["game_seconds"] for _, r in runs]
            cells.append("%.0f (%.0f-%.0f), %.0f" % (mean(t), min(t), max(t), mean([r["score"] for _, r in runs])))
        lines.append("| %s | %s |" % (field, " | ".join(cells)))
    with open(os.path.join(out, "report.md"), "w") as f:
        f.write("\n".join(lines) + "\n")


def plot(table, out, seeds):
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        print("balance: no matplotlib (run scripts/setup; use /usr/bin/python3): plot not drawn", file=sys.stderr)
        return
    colours = {"weak": "#d62728", "auto": "#1f77b4", "strong": "#2ca02c"}
    styles = {"easy": ":", "normal": "-", "hard": "--"}
    fig, ax = plt.subplots(figsize=(11, 5.5), dpi=100)
    for lv in BOSS_LEVELS:
        ax.axvspan(lv - 0.4, lv + 0.4, color="#eeeeee", zorder=0)
    for p in PLAYERS:
        for d in DIFFICULTIES:
            xs, ys = [], []
            for lv in LEVELS:
                r = win_rate(table.get(("story", lv, d, p), []))
                if r is not None:
                    xs.append(lv)
                    ys.append(r)
            if xs:
                ax.plot(xs, ys, styles[d], color=colours[p], marker="o", markersize=3, linewidth=1.4,
                        label="%s, %s" % (p, d))
    ax.set_xlim(0.5, 35.5)
    ax.set_ylim(-5, 105)
    ax.set_xticks(LEVELS)
    ax.set_xlabel("level (boss levels shaded)")
    ax.set_ylabel("win rate, per cent (seeds 1-%d)" % seeds)
    ax.set_title("Zorvik campaign: win rate by level, player and difficulty")
    ax.grid(True, alpha=0.3)
    ax.legend(ncol=3, fontsize=8, loc="lower left")
    fig.tight_layout()
    fig.savefig(os.path.join(out, "win_rates.png"), metadata={"Software": None})
    plt.close(fig)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"), help="build folder (default: build/)")
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "balance"), help="report folder")
    parser.add_argument("--levels", default="1-35", help="story levels, e.g. 20 or 1-5,10 (default 1-35)")
    parser.add_argument("--difficulties", default=",".join(DIFFICULTIES))
    parser.add_argument("--players", default="weak,auto,strong,none")
    parser.add_argument("--fields", default=",".join(FIELDS), help="survival fields ('' for none)")
    parser.add_argument("--seeds", type=int, default=3, help="seeds 1..N per player (default 3)")
    parser.add_argument("--survival-seeds", type=int, default=6,
                        help="seeds 1..N per player on the survival fields, whose length varies most (default 6)")
    parser.add_argument("--strong-tries", type=int, default=5,
                        help="seeds `strong` gets on a level it lost with all of the first N (default 5)")
    parser.add_argument("--jobs", type=int, default=2, help="runs at once (default 2)")
    parser.add_argument("--fresh", action="store_true", help="play every run again, kept or not")
    parser.add_argument("--report-only", action="store_true", help="write the report from the kept runs only")
    parser.add_argument("--verbose", action="store_true", help="print every run")
    args = parser.parse_args()
    args.levels = parse_levels(args.levels)
    args.difficulties = [d for d in args.difficulties.split(",") if d]
    args.players = [p for p in args.players.split(",") if p]
    args.fields = [f for f in args.fields.split(",") if f]
    os.makedirs(args.out, exist_ok=True)
    results_path = os.path.join(args.out, "results.json")
    results = load(results_path)
    if not args.report_only:
        sweep(args, results, results_path)
    table, kept = current(results, args.seeds, args.strong_tries, args.survival_seeds)
    if not args.report_only:
        save(results_path, kept)  # runs of level files since changed are dropped
    write_report(table, args.out, args.seeds, args.strong_tries, args.survival_seeds)
    plot(table, args.out, args.seeds)
    for rule, met, fails in check_rules(table):
        print("%s %s%s" % ("met    " if met else "NOT MET", rule, (": " + "; ".join(fails)) if fails else ""))


def parse_levels(text):
    levels = []
    for part in text.split(","):
        if not part:
            continue
        if "-" in part:
            a, b = part.split("-")
            levels += range(int(a), int(b) + 1)
        else:
            levels.append(int(part))
    return levels


if __name__ == "__main__":
    main()
