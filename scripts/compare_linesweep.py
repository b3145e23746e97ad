#!/usr/bin/env python3
"""Runs the Linux linesweep and the Windows linesweep.exe (under wine) with the
same arguments and requires the same standard output, standard error and exit
status, byte for byte.

The cases: the worked examples, the failure rows, usage errors, --csv, and
seeded random field texts for each calculation (valid numbers, near-numbers
and junk, written as "--name T" or "--name=T"). With --comma-locale, the
worked examples again, a share of the random cases and the comma check run
under a locale whose decimal separator is ",".

  compare_linesweep.py --linux build/linesweep/linesweep \\
      --windows build-windows/linesweep/linesweep.exe --wine /usr/lib/wine/wine64 \\
      [--random 300] [--seed 14] [--comma-locale ru_RU.UTF-8 [--locale-path DIR]]
      [--report FILE]

The environment (WINEPREFIX, WINEDEBUG) is passed on to both programs; LC_ALL
is C.UTF-8, or the comma locale.
"""
import argparse
import concurrent.futures
import os
import random
import subprocess
import sys

CIRCULAR_EXAMPLE = ["circular", "--metal", "0", "--lambda-max", "0.046875", "--lambda-min", "0.03125"]
CIRCULAR_EXAMPLE_COMMA = ["circular", "--metal", "0", "--lambda-max", "0,046875", "--lambda-min", "0,03125"]

# The worked examples and the failure rows of the program's own tests, usage
# errors, and arguments that the command line must carry through unchanged.
FIXED_CASES = [
    CIRCULAR_EXAMPLE,
    CIRCULAR_EXAMPLE + ["--csv"],
    ["circular", "--metal", "1", "--lambda-max", "0.046875", "--lambda-min", "0.03125"],
    ["circular", "--metal=2", "--lambda-max=0.046875", "--lambda-min=0.03125", "--length=-10"],
    ["circular", "--metal", "0", "--lambda-max", "0.03125", "--lambda-min", "0.046875"],
    ["coaxial"],
    ["coaxial", "--csv"],
    ["coaxial", "--points", "1000"],
    ["coaxial", "--points", "4", "--length=3.5"],
    ["rectangular"],
    ["rectangular", "--csv"],
    ["rectangular", "--points", "4"],
    # Failures: a conversion error, division by zero, invalid operation,
    # overflow, the point bound.
    ["circular"],
    CIRCULAR_EXAMPLE + ["--radius", " 17x"],
    CIRCULAR_EXAMPLE + ["--metal", "-1"],
    CIRCULAR_EXAMPLE + ["--lambda-max", "0.0625"],
    CIRCULAR_EXAMPLE + ["--radius", "\"17\\\" \t\u0436"],  # quotes, backslash, tab, Cyrillic in the message
    ["coaxial", "--points", "0"],
    ["coaxial", "--points", "-100"],
    ["coaxial", "--points", "-100", "--csv"],
    ["coaxial", "--points", "1e20"],
    ["coaxial", "--pulse="],
    ["coaxial", "--amplitude", "1e400"],
    ["coaxial", "--lambda-max="],
    ["rectangular", "--points", "-1000"],
    # A negative step that runs into the million-point bound: a million lines.
    ["coaxial", "--lambda-max", "-36e-3", "--lambda-min", "-30", "--conductivity", "-2.7e+7"],
    # Usage errors, help and version.
    [],
    ["cylinder"],
    ["coaxial", "--width", "3"],
    ["coaxial", "--radius", "17"],
    ["circular", "--points", "5"],
    ["coaxial", "--points"],
    ["circular", "--metal", "3"],
    ["circular", "--metal=copper"],
    ["coaxial", "--csv=yes"],
    ["coaxial", "100"],
    ["coaxial", "-points", "5"],
    ["coaxial", "--\u0448\u0438\u0440\u0438\u043d\u0430", "3"],
    ["--help"],
    ["rectangular", "--help"],
    ["--version"],
]

# Magnitudes around which the random numbers of each field are drawn.
LINE_DEFAULTS = {"points": "100", "amplitude": "20", "length": "3.5", "a": "5e-3", "b": "2e-3",
                 "lambda-min": "0.03", "lambda-max": "30", "conductivity": "5.8e7", "pulse": "1e-9"}
CIRCULAR_DEFAULTS = {"length": "10", "amplitude": "30", "radius": "17",
                     "lambda-max": "0.046875", "lambda-min": "0.03125"}

EDGE_TEXTS = ["", "0", "-0", ".", "-.", "e5", "1e", "1e+", "1e400", "1e4932", "1e4933", "1e5000",
              "1e6000", "-1e6000", "1e-400", "4.9e-324", "1.7976931348623157e308", " 1,5 ", "0,5",
              "+", "--5", "- 5", "abc", "\u0451\u0436", "1\u00a0000", "12.5x", "7 ", "\t5"]
JUNK_ALPHABET = " \t.,eE+-0123456789x\"\\\u0430"


def number_text(rng, near, separator):
    """A well-formed decimal number around `near`, in fixed or exponent form."""
    value = near * 10 ** rng.uniform(-1.5, 1.5)
    if rng.random() < 0.15:
        value = -value
    digits = rng.randint(1, 20)
    if rng.random() < 0.5:
        text = f"{value:.{digits}g}"
    else:
        text = f"{value:.{digits - 1}e}"
        if rng.random() < 0.5:
            text = text.replace("e", "E").replace("E+", "E")
    return text.replace(".", separator)


def mutate(rng, text):
    chars = list(text)
    for _ in range(rng.randint(1, 3)):
        what = rng.random()
        spot = rng.randint(0, len(chars))
        if what < 0.4 or not chars:
            chars.insert(spot, rng.choice(JUNK_ALPHABET))
        elif what < 0.7:
            del chars[min(spot, len(chars) - 1)]
        else:
            chars[min(spot, len(chars) - 1)] = rng.choice(JUNK_ALPHABET)
    return "".join(chars)


def field_text(rng, default, separator):
    """A field text: a number within about 30 times `default` either way (so a
    point count asks for a few thousand points at most), a number with one to
    three characters changed, an edge case, or junk."""
    near = float(default)
    kind = rng.random()
    if kind < 0.45:
        return number_text(rng, near, separator)
    if kind < 0.75:
        return mutate(rng, number_text(rng, near, separator))
    if kind < 0.88:
        return rng.choice(EDGE_TEXTS)
    return "".join(rng.choice(JUNK_ALPHABET) for _ in range(rng.randint(0, 8)))


def option(rng, name, text):
    return [f"--{name}={text}"] if rng.random() < 0.5 else [f"--{name}", text]


def random_case(rng, calculation, separator):
    if calculation == "circular":
        args = ["circular", "--metal", rng.choice(["0", "0", "1", "2", "-1"])]
        fields = dict(CIRCULAR_DEFAULTS)
        for key in ("lambda-max", "lambda-min"):
            fields[key] = fields[key].replace(".", separator)
    else:
        args = [calculation]
        fields = {}
    defaults = CIRCULAR_DEFAULTS if calculation == "circular" else LINE_DEFAULTS
    for name in rng.sample(sorted(defaults), rng.randint(1, 3)):
        fields[name] = field_text(rng, defaults[name], separator)
    for name, text in fields.items():
        args += option(rng, name, text)
    if rng.random() < 0.3:
        args.append("--csv")
    return args


def run(command, args, env):
    done = subprocess.run(command + args, env=env, stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    return done.stdout, done.stderr, done.returncode


def first_difference(a, b):
    for k, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return k
    return min(len(a), len(b))


def compare(case, linux, windows, env):
    """None when the Windows run matches; otherwise the description of the
    difference, and whether a second Windows run matched (a wine hiccup)."""
    expected = run(linux, case, env)
    got = run(windows, case, env)
    if expected == got:
        return None
    # The program is deterministic; a run that differs once but matches when
    # repeated failed in wine's start-up, not in the program. It is reported,
    # not counted.
    passed_again = run(windows, case, env) == expected
    return describe(case, env, expected, got), passed_again


def describe(case, env, expected, got):
    lines = [f"arguments: {case!r}  LC_ALL={env.get('LC_ALL')}"]
    for what, a, b in zip(("stdout", "stderr", "status"), expected, got):
        if a == b:
            continue
        if what == "status":
            lines.append(f"  status: linux {a}, windows {b}")
        else:
            k = first_difference(a, b)
            lines.append(f"  {what}: first difference at byte {k}: "
                         f"linux {a[max(0, k - 20):k + 40]!r} windows {b[max(0, k - 20):k + 40]!r}")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--linux", required=True)
    parser.add_argument("--windows", required=True)
    parser.add_argument("--wine", required=True)
    parser.add_argument("--random", type=int, default=300, help="random cases per calculation")
    parser.add_argument("--seed", type=int, default=14)
    parser.add_argument("--comma-locale", help="a locale whose decimal separator is ','")
    parser.add_argument("--locale-path", help="LOCPATH for the comma locale (a locale compiled by localedef)")
    parser.add_argument("--report", help="file for the details of every difference")
    parser.add_argument("--jobs", type=int, default=2)
    options = parser.parse_args()

    linux = [options.linux]
    windows = [options.wine, options.windows]
    # A UTF-8 locale, so that wine hands non-ASCII arguments over unchanged.
    plain_env = dict(os.environ, LC_ALL="C.UTF-8")
    rng = random.Random(options.seed)

    # Wine keeps the user's regional setting in its registry when a program
    # starts: the runs of one locale finish before those of the next begin.
    batches = [[(case, plain_env) for case in FIXED_CASES]]
    for calculation in ("circular", "coaxial", "rectangular"):
        batches[0] += [(random_case(rng, calculation, "."), plain_env) for _ in range(options.random)]
    if options.comma_locale:
        comma_env = dict(os.environ, LC_ALL=options.comma_locale)
        if options.locale_path:
            comma_env["LOCPATH"] = options.locale_path
        batches.append([(case, comma_env) for case in FIXED_CASES[:12] + [CIRCULAR_EXAMPLE_COMMA]])
        for calculation in ("circular", "coaxial", "rectangular"):
            batches[1] += [(random_case(rng, calculation, ","), comma_env) for _ in range(options.random // 4)]

    # The first wine program of a fresh server starts wine's background
    # services, which would keep that run's output pipes open for good.
    subprocess.run(windows + ["--version"], stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)

    differences, hiccups = [], []
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for batch in batches:
            for outcome in pool.map(lambda r: compare(r[0], linux, windows, r[1]), batch):
                if outcome:
                    (hiccups if outcome[1] else differences).append(outcome[0])

    failed = bool(differences)
    if options.comma_locale:
        # The comma is read and written, as on Linux (and the comparison above
        # has already required the Linux bytes).
        out, err, status = run(windows, CIRCULAR_EXAMPLE_COMMA, comma_env)
        first = out.split(b"\n")[0]
        if status != 0 or first != "6400000000\t0,00591785839701665\t4,5037662034703".encode():
            failed = True
            differences.append(f"comma locale: status {status}, first line {first!r}, stderr {err!r}")

    runs = sum(len(batch) for batch in batches)
    print(f"linesweep: {runs} runs compared, {len(differences)} differences")
    if hiccups:
        print(f"{len(hiccups)} runs differed once and matched when repeated:")
        print("\n".join(hiccups))
    if differences:
        text = "\n".join(differences) + "\n"
        sys.stdout.write(text[:4000])
        if options.report:
            with open(options.report, "w", encoding="utf-8") as report:
                report.write(text)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
