#!/usr/bin/python3
"""Sets the planner's figures (plan_dump output) beside the reference's, case by case.

    /usr/bin/python3 compare_with_reference.py expected.txt actual.txt

Raw figures are compared as 32-bit floats: equal, or the difference in units in the last
place. Printed lines are compared as text, the reference's wrapped at 80 columns as the
printer does.
"""

import sys

import numpy as np


def read(path):
    cases = {}
    order = []
    case = None
    with open(path, encoding="latin-1") as stream:
        for raw in stream:
            line = raw.rstrip("\n")
            if line.startswith("case "):
                case = {"figures": [], "lines": []}
                name = line[5:]
                cases[name] = case
                order.append(name)
            elif line.startswith("|"):
                case["lines"].append(line[1:])
            elif line == "end":
                pass
            else:
                case["figures"].append(line.split(" "))
    return order, cases


def wrap(lines):
    out = []
    for line in lines:
        while len(line) > 80:
            out.append(line[:80])
            line = line[80:]
        out.append(line)
    return out


def ulps(a, b):
    ia = np.float32(a).view(np.int32).item()
    ib = np.float32(b).view(np.int32).item()
    return abs(ia - ib)


def same(x, y):
    if x == y:
        return True, ""
    try:
        fx, fy = np.float32(float(x)), np.float32(float(y))
    except ValueError:
        return False, ""
    if fx == fy:
        return True, ""
    return False, f" ({ulps(fx, fy)} ulp)"


def main():
    order, expected = read(sys.argv[1])
    _, actual = read(sys.argv[2])
    differences = 0
    for name in order:
        e, a = expected[name], actual.get(name)
        if a is None:
            print(f"{name}: missing in the planner's output")
            differences += 1
            continue
        for fe, fa in zip(e["figures"], a["figures"]):
            for k, (x, y) in enumerate(zip(fe, fa)):
                ok, note = same(x, y)
                if not ok:
                    differences += 1
                    print(f"{name}: {' '.join(fe[:2])} field {k}: reference {x} planner {y}{note}")
            if len(fe) != len(fa):
                print(f"{name}: {fe} / {fa}")
        le, la = wrap(e["lines"]), a["lines"]
        for k in range(max(len(le), len(la))):
            x = le[k] if k < len(le) else "<none>"
            y = la[k] if k < len(la) else "<none>"
            if x != y:
                differences += 1
                print(f"{name}: line {k + 1}\n  reference |{x}|\n  planner   |{y}|")
    print(f"{len(order)} cases, {differences} differences")


if __name__ == "__main__":
    main()
