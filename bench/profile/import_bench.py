#!/usr/bin/env python3
"""Times `tovrin2 -i FILE -x` on a generated registration-entries file that writes
many applications into one new profile file; prints each run and the median.

    bench/profile/import_bench.py build-profile/app/tovrin2 [--keys 10000] [--values 1] [--runs 5]

Target: 10,000 applications of one or a few values each import in at most 20 s.
Every run starts from a fresh folder, and checks that the profile holds what was
imported.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def write_entries(path, profile, keys, values):
    with open(path, "w", newline="") as out:
        out.write("REGEDIT4\r\n\r\n")
        for n in range(keys):
            out.write('["%s"\\App%d]\r\n' % (profile, n))
            for v in range(values):
                out.write('Name%d="value %d"\r\n' % (v, n) if v else 'Name="value %d"\r\n' % n)
            out.write("\r\n")


def check_profile(profile, keys, values):
    applications = 0
    lines = 0
    with open(profile, encoding="utf-8") as text:
        for line in text:
            if line.startswith("["):
                applications += 1
            elif "=" in line:
                lines += 1
    if applications != keys or lines != keys * values:
        sys.exit("%s holds %d applications and %d keys, not %d and %d"
                 % (profile, applications, lines, keys, keys * values))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tovrin2")
    parser.add_argument("--keys", type=int, default=10000)
    parser.add_argument("--values", type=int, default=1)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()

    folder = tempfile.mkdtemp(prefix="profile-import-bench-")
    try:
        env = dict(os.environ)
        env["KELDRA_REGISTRY"] = os.path.join(folder, "registry")
        env["NORIX_USER_PROFILE"] = os.path.join(folder, "user.ini")
        env["NORIX_SYSTEM_PROFILE"] = os.path.join(folder, "system.ini")
        target = os.path.join(folder, "target")
        profile = os.path.join(target, "app.ini")
        entries = os.path.join(folder, "import.reg")
        write_entries(entries, profile, args.keys, args.values)

        times = []
        for run in range(args.runs):
            shutil.rmtree(target, ignore_errors=True)
            os.mkdir(target)
            start = time.monotonic()
            subprocess.run([args.tovrin2, "-i", entries, "-x"], env=env, check=True)
            elapsed = time.monotonic() - start
            check_profile(profile, args.keys, args.values)
            times.append(elapsed)
            print("run %d: %.2f s" % (run + 1, elapsed))
        print("median of %d runs, %d applications x %d values: %.2f s"
              % (args.runs, args.keys, args.values, statistics.median(times)))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
