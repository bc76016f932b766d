#!/usr/bin/python3
"""Independent reference computation of the FLIGHT PLAN figures and table.

Written from the planning rules alone (leg geometry, climb/cruise/descent profile and
fuel, winds, table), without looking at the C++ code, so that the two can be compared.
Every figure is worked in 32-bit floating point (numpy.float32), in the order the rules
give, with "integer part" taken as floor.

The expected values of corvella/tests/flight_plan_figures_test.cpp come from this script
(run from the repository root; the test itself needs no Python):

    /usr/bin/python3 corvella/tests/reference/flight_plan_reference.py --cpp \
        corvella/tests/reference/flight_plan_cases.txt \
        > corvella/tests/reference/flight_plan_expected.h
    clang-format -i corvella/tests/reference/flight_plan_expected.h

To set the planner beside it on other routes (plan_dump.cpp says how to build the dump):

    /usr/bin/python3 corvella/tests/reference/flight_plan_reference.py CASES > expected.txt
    build-af/plan_dump CASES > actual.txt
    /usr/bin/python3 corvella/tests/reference/compare_with_reference.py expected.txt actual.txt

The functions (tan, log, atan, sin, cos, sqrt) give the 32-bit value nearest to the exact
result. Template fields round the 32-bit value itself; the planner's templates first take
the value to seven significant digits, so a figure within a few units in the last place of
a half (159.49997 in a "####" field) shows 159 here and 160 on the planner's table.
Figures the rules leave undefined (a division by zero, a wind triangle without solution)
are reported as "undefined"; the planner's own handling of them is not modelled.

Input (one case after the other, fields separated by "|"):

    case NAME
    figures TASCLIMB|TASCRUISE|RATECLIMB|RATEDSCNT|FUELONBOARD|TAXI|BURNCLIMB|BURNCRUISE|BURNDSCNT
    cruise ALTITUDE
    options WINDTOGGLE(0/1)|POUNDS(0/1)|DENSITY|LATLONVAR(0/1)|AIRPLANE NAME
    wp IDENT|PREFIX|LAT|LON|VAR|FREQ|ELEV
    wind STATION|DIRECTION|VELOCITY
    end

Burns are per minute, as held. Output per case: the leg figures (raw float32 values
printed with repr, so that two computations can be compared to the last bit) and the
printed table lines.
"""

import math
import sys
from decimal import ROUND_HALF_UP, Decimal

import numpy as np

F = np.float32
DEG = F(57.2958)
PI = F(3.14159)
TINY = F(1e-21)


def f32(x):
    """Checks that a figure really is a 32-bit float (numpy promotes easily)."""
    assert isinstance(x, np.float32), (type(x), x)
    return x


def floor32(x):
    return F(math.floor(f32(x)))


# The functions of 32-bit arguments, correctly rounded to 32 bits: worked in double precision
# and rounded once (numpy's own float32 kernels may be off by one unit in the last place).
def _rounded(function):
    return lambda x: F(function(float(f32(x))))


tan32 = _rounded(math.tan)
log32 = _rounded(math.log)
cos32 = _rounded(math.cos)
sin32 = _rounded(math.sin)
atan32 = _rounded(math.atan)
sqrt32 = _rounded(math.sqrt)


# ---------------------------------------------------------------- numbers and texts


def numeric_value(text):
    """The value of the number at the start of a text (leading blanks skipped), 0 if none."""
    s = text.lstrip(" ")
    end = 0
    best = 0
    i = 0
    if i < len(s) and s[i] in "+-":
        i += 1
    digits = 0
    while i < len(s) and s[i].isdigit():
        i += 1
        digits += 1
    if i < len(s) and s[i] == ".":
        i += 1
        while i < len(s) and s[i].isdigit():
            i += 1
            digits += 1
    if digits:
        best = i
        if i < len(s) and s[i] in "Ee":
            j = i + 1
            if j < len(s) and s[j] in "+-":
                j += 1
            k = j
            while k < len(s) and s[k].isdigit():
                k += 1
            if k > j:
                best = k
    end = best
    if end == 0:
        return F(0)
    return F(float(s[:end]))


def round_half_away(value, decimals):
    d = Decimal(float(value))
    q = Decimal(1).scaleb(-decimals)
    return d.quantize(q, rounding=ROUND_HALF_UP)  # ROUND_HALF_UP is away from zero


def field(value, before, after):
    """One numeric field of a template: `before` positions before the point, `after` after."""
    r = round_half_away(value, after)
    negative = r < 0
    text = f"{abs(r):.{after}f}"
    int_part, _, frac = text.partition(".")
    if int_part == "0" and before == 0:
        int_part = ""
    if negative:
        int_part = "-" + int_part
    body = int_part + ("." + frac if after else "")
    if len(int_part) > before:
        return "%" + body
    return int_part.rjust(before) + ("." + frac if after else "")


def template(tmpl, *values):
    """Fills the "#" fields of a template; "_" prints the next character literally."""
    out = []
    vals = list(values)
    i = 0
    n = len(tmpl)
    used = 0
    while i < n:
        c = tmpl[i]
        if c == "_" and i + 1 < n:
            out.append(tmpl[i + 1])
            i += 2
            continue
        if c == "#":
            j = i
            before = 0
            after = 0
            while j < n and tmpl[j] == "#":
                before += 1
                j += 1
            if j < n and tmpl[j] == "." and j + 1 < n and tmpl[j + 1] == "#":
                j += 1
                while j < n and tmpl[j] == "#":
                    after += 1
                    j += 1
            if used == len(vals):
                break
            out.append(field(vals[used], before, after))
            used += 1
            i = j
            continue
        out.append(c)
        i += 1
    return "".join(out)


def two_digits(n):
    return f"{n:02d}"


# ---------------------------------------------------------------- leg geometry


def degrees_from_text(text, is_longitude):
    deg = floor32(numeric_value(text))
    part = text
    if is_longitude and text.endswith(" "):
        part = text[:6]
    minutes = numeric_value(part[-3:-1])
    tenths = numeric_value(part[-1:])
    return f32(deg + minutes / F(60) + tenths / F(600))


def leg_geometry(lat1, lon1, lat2, lon2, var1):
    dpsi = (log32(tan32((F(0.5) * lat2 + F(45)) / DEG))
            - log32(tan32((F(0.5) * lat1 + F(45)) / DEG))) * F(180)
    f32(dpsi)
    dlam = f32((lon1 - lon2) * PI)
    if dpsi == 0:
        dpsi = TINY
    alpha = atan32(dlam / dpsi)
    alpha_deg = f32(alpha * DEG)
    if lat2 != lat1:
        dist = f32(abs((lat2 - lat1) / cos32(alpha)) * F(60))
    else:
        dist = f32(abs((lon2 - lon1) * cos32(lat1 / DEG)) * F(60))
    if lat2 < lat1:
        alpha_deg = f32(alpha_deg + F(180))
    mc = f32(alpha_deg + var1)
    if mc < 0:
        mc = f32(mc + F(360))
    return dist, mc


# ---------------------------------------------------------------- profile


def elevation(elev_text):
    return numeric_value(elev_text[1:5])


def climb_minutes(cruise, dep_elev, roc):
    if not (cruise > dep_elev) or roc == 0:
        return F(0)
    return floor32((cruise - dep_elev) / roc + F(0.5))


def zero_wind_speeds(dists, tas_climb, tas_cruise, cmin):
    d_left = f32(tas_climb * cmin / F(60))
    climbing = True
    speeds = []
    for d in dists:
        if not climbing:
            speeds.append(tas_cruise)
        elif d == d_left:
            speeds.append(tas_climb)
            climbing = False
        elif d < d_left:
            speeds.append(tas_climb)
            d_left = f32(d_left - d)
        else:
            t1 = f32(d_left / tas_climb)
            t2 = f32((d - d_left) / tas_cruise)
            speeds.append(f32((t1 * tas_climb + t2 * tas_cruise) / (t1 + t2)))
            climbing = False
    return speeds


# ---------------------------------------------------------------- winds


def interpolate_wind(d1, s1, d2, s2, frac):
    d = f32(d2 - d1)
    if d > 180:
        d = f32(d - F(360))
    if d < -180:
        d = f32(d + F(360))
    direction = f32(d1 + frac * d)
    if direction < 0:
        direction = f32(direction + F(360))
    if direction > 360:
        direction = f32(direction - F(360))
    speed = f32(s1 + frac * (s2 - s1))
    return direction, speed


def wind_triangle(course, airspeed, wdir, wspd):
    x = f32(wspd * sin32((wdir - course) / DEG) / airspeed)
    if not (abs(x) < 1):
        raise ValueError("no solution of the wind triangle")
    wca = f32(atan32(x / sqrt32(F(1) - x * x)) * DEG)
    heading = f32(course + wca)
    gs = f32(airspeed * cos32((heading - course) / DEG) - wspd * cos32((wdir - course) / DEG))
    return gs, wca


def match_winds(idents, table):
    dirs, spds, matched = [], [], False
    for ident in idents:
        d, s = F(0), F(0)
        for station, wdir, wvel in table:
            if station == "":
                break
            key = station[:4].ljust(4)
            if key == ident:
                d, s = wdir, wvel
                matched = True
                break
        dirs.append(d)
        spds.append(s)
    return dirs, spds, matched


def fill_fix_winds(dirs, spds, dists):
    n = len(dirs)
    if spds[0] == 0:
        for k in range(1, n):
            if spds[k] != 0:
                dirs[0], spds[0] = dirs[k], spds[k]
                break
    if spds[n - 1] == 0:
        for k in range(n - 2, -1, -1):
            if spds[k] != 0:
                dirs[n - 1], spds[n - 1] = dirs[k], spds[k]
                break
    for i in range(1, n - 1):
        if spds[i] != 0:
            continue
        j = i + 1
        while spds[j] == 0:
            j += 1
        total = F(0)
        for leg in range(i - 1, j):
            total = f32(total + dists[leg])
        frac = f32(dists[i - 1] / total)
        d, s = interpolate_wind(dirs[i - 1], spds[i - 1], dirs[j], spds[j], frac)
        dirs[i] = floor32(d + F(0.5))
        spds[i] = floor32(s + F(0.5))
    return dirs, spds


def wind_legs(dists, courses, variations, dirs, spds, tas_climb, tas_cruise, cmin):
    climbing = True
    t_left = cmin
    speeds, angles = [], []
    for i, d in enumerate(dists):
        wd, ws = interpolate_wind(dirs[i], spds[i], dirs[i + 1], spds[i + 1], F(0.5))
        course = f32(courses[i] - variations[i])
        airspeed = tas_climb if climbing else tas_cruise
        gs, wca = wind_triangle(course, airspeed, wd, ws)
        if climbing:
            d_climb = f32(gs * t_left / F(60))
            if d == d_climb:
                climbing = False
            elif d < d_climb:
                t_left = f32((d_climb - d) * F(60) / gs)
            else:
                g1 = gs
                g2, _ = wind_triangle(course, tas_cruise, wd, ws)
                t1 = f32(d_climb / g1)
                t2 = f32((d - d_climb) / g2)
                gs = f32((t1 * g1 + t2 * g2) / (t1 + t2))
                climbing = False
        speeds.append(gs)
        angles.append(wca)
    return speeds, angles


# ---------------------------------------------------------------- the plan


class Case:
    def __init__(self, name):
        self.name = name
        self.figures = None
        self.cruise = F(5000)
        self.wind_toggle = False
        self.pounds = False
        self.density = F(6)
        self.latlon = False
        self.airplane = "SAMPLE"
        self.waypoints = []  # dicts
        self.winds = []


def display_name(wp):
    return (wp["prefix"] + wp["ident"] + "    ")[:5]


def freq_text(text):
    if len(text) >= 3 and text[2] == ".":
        text = "1" + text
    if len(text) == 4:
        text = text + " "
    return text


def ete_text(m):
    h, mm = divmod(m, 60)
    if m == 0:
        return " 0:00"
    if h == 0:
        return "  :" + two_digits(mm)
    if h <= 9:
        return " " + str(h) + ":" + two_digits(mm)
    return str(h) + ":" + two_digits(mm)


def var_text(var_field):
    v = numeric_value(var_field)
    digits = str(int(abs(v))) if v == floor32(v) else repr(float(abs(v)))
    text = ("+" if v > -1 else "-") + digits
    if len(text) == 2:
        text = " " + text
    return text


def lon_text(text):
    if text.endswith(" "):
        text = text[:6]
    if len(text) == 6:
        text = " " + text
    return text


def wind_columns(matched, wdir, wspd, var):
    if not matched:
        return "000", "00"
    d = int(floor32(wdir + var + F(0.5)))
    if d > 359:
        d -= 360
    if d < 1:
        d += 360
    s = int(floor32(wspd + F(0.5)))
    speed = ("0" + str(s)) if s <= 9 else str(s)[:2]
    return f"{d:03d}", speed


def wca_text(matched, wca):
    if not matched:
        return "+00"
    a = int(floor32(wca + F(0.5)))
    digits = ("0" + str(abs(a))) if abs(a) <= 9 else str(abs(a))
    return ("-" if wca < 0 else "+") + digits


def apart(left, right):
    """Two neighbouring texts of a row that the table lays edge to edge, the right one's first
    position normally blank: a blank between them when both touch with a character."""
    if left and right and left[-1] != " " and right[0] != " ":
        return left + " " + right
    return left + right


def move_to_column(line, col):
    # 1-based column; beyond it continues on the next line
    if len(line[-1]) + 1 > col:
        line.append("")
    line[-1] = line[-1].ljust(col - 1)


def compute(case):
    (tas_climb, tas_cruise, roc, rod, fob0, taxi, burn_climb, burn_cruise,
     burn_dscnt) = case.figures
    wps = case.waypoints
    n = len(wps)
    lats = [degrees_from_text(w["lat"], False) for w in wps]
    lons = [degrees_from_text(w["lon"], True) for w in wps]
    variations = [numeric_value(w["var"]) for w in wps]
    cruise = case.cruise
    dep_elev = elevation(wps[0]["elev"])
    cmin = climb_minutes(cruise, dep_elev, roc)
    dists, courses = [], []
    for i in range(n - 1):
        d, c = leg_geometry(lats[i], lons[i], lats[i + 1], lons[i + 1], variations[i])
        dists.append(d)
        courses.append(c)
    matched = False
    dirs = [F(0)] * n
    spds = [F(0)] * n
    if case.wind_toggle:
        dirs, spds, matched = match_winds([w["ident"] for w in wps], case.winds)
    if matched:
        dirs, spds = fill_fix_winds(dirs, spds, dists)
        speeds, angles = wind_legs(dists, courses, variations, dirs, spds, tas_climb,
                                   tas_cruise, cmin)
    else:
        dirs = [F(0)] * n
        spds = [F(0)] * n
        speeds = zero_wind_speeds(dists, tas_climb, tas_cruise, cmin)
        angles = [F(0)] * (n - 1)

    # leg times and fuel
    if not (cruise > dep_elev) or roc == 0:
        extra = F(0)
    else:
        bc = burn_cruise if burn_climb == 0 else burn_climb
        extra = f32((cruise - dep_elev) / roc * (bc - burn_cruise))
    last_elev = elevation(wps[-1]["elev"])
    minutes, fuels, fobs = [], [], []
    fuel_sum = F(0)
    for i in range(n - 1):
        h = f32(dists[i] / speeds[i])
        m = int(floor32(h * F(60) + F(0.5)))
        fuel = f32(F(m) * burn_cruise)
        if i == 0:
            fuel = f32(fuel + taxi + extra)
        if i == n - 2:
            corr = F(0)
            if cruise > last_elev and rod != 0 and burn_dscnt != 0:
                dmin = f32((cruise - last_elev) / rod)
                cap = f32(dists[i] / speeds[i] * F(60))
                if dmin > cap:
                    dmin = cap
                corr = f32((burn_dscnt - burn_cruise) * dmin)
            fuel = f32(fuel + corr)
        leg_fuel = f32(floor32(fuel * F(10) + F(0.5)) / F(10))
        fuel_sum = f32(fuel_sum + leg_fuel)
        fob = f32(fob0 - fuel_sum)
        minutes.append(m)
        fuels.append(leg_fuel)
        fobs.append(fob)

    # table
    def fuel_shown(gallons):
        if case.pounds:
            return floor32(gallons * case.density + F(0.5))
        return gallons

    fuel1 = "####_#" if case.pounds else "###.#"
    fuel2 = "####_# ####_#" if case.pounds else "###.# ###.#"
    lines = []
    title = ["  " + case.airplane]
    move_to_column(title, 29)
    title[-1] += "*** FLIGHT PLAN ***"
    move_to_column(title, 67)
    title[-1] += display_name(wps[0]).rstrip() + " to " + display_name(wps[-1]).rstrip()
    lines += title
    lines.append("")
    header = " FIX  FREQ   MC  DIST ETE  ETA/ATA  USED  FOB  GS  WIND WCA"
    if case.latlon:
        header += "    LAT/LON/VAR"
    lines.append(header)
    lines.append("")

    def latlon_part(k):
        return (wps[k]["lat"] + "/" + lon_text(wps[k]["lon"]) + "/"
                + var_text(wps[k]["var"]))

    wd, ws = wind_columns(matched, dirs[0], spds[0], variations[0])
    row = (" " + display_name(wps[0]) + freq_text(wps[0]["freq"])
           + "               OFF______      " + template(fuel1, fuel_shown(fob0)) + " "
           + "    " + wd + ws)
    if case.latlon:
        row += "    " + latlon_part(0)
    lines.append(row)
    lines.append(wps[0]["elev"] if wps[0]["elev"][1:2] not in ("", " ") else " ")
    total_dist = 0
    total_min = 0
    shown = []
    for i in range(n - 1):
        k = i + 1
        mc_shown = int(floor32(courses[i] + F(0.5)))
        dist_shown = int(floor32(dists[i] + F(0.5)))
        total_dist += dist_shown
        total_min += minutes[i]
        wd, ws = wind_columns(matched, dirs[k], spds[k], variations[k])
        row = apart(" " + display_name(wps[k]) + freq_text(wps[k]["freq"]) + "  "
                    + f"{mc_shown:03d}", template("####", F(dist_shown)))
        row = apart(row, ete_text(minutes[i])) + " ____/____"
        row = apart(row, template(fuel2, fuel_shown(fuels[i]), fuel_shown(fobs[i])))
        row = apart(row, template("####", speeds[i])) + " " + wd + ws + wca_text(matched, angles[i])
        if case.latlon:
            row += " " + latlon_part(k)
        lines.append(row)
        lines.append(wps[k]["elev"] if wps[k]["elev"][1:2] not in ("", " ") else "")
        shown.append((mc_shown, dist_shown))
    used = f32(floor32((fob0 - fobs[-1]) * F(10) + F(0.5)) / F(10))
    hours = f32(F(total_min) / F(60))
    avg = floor32(F(total_dist) / hours + F(0.5))
    tot_tmpl = ("          ####_# ####_# ### <--average GS" if case.pounds
                else "          ###.# ###.# ### <--average GS")
    lines.append(apart("  TOTALS==>" + template("     ####", F(total_dist)), ete_text(total_min))
                 + template(tot_tmpl, fuel_shown(used), fuel_shown(fobs[-1]), avg))
    lines.append(" " + "_" * 76)

    def block(left, right):
        line = [left]
        move_to_column(line, 44)
        line[-1] += right
        return line

    alt_tmpl = ("CRUISE  ALT = #####     (Ft)" if cruise >= 10000
                else "CRUISE  ALT = ####      (Ft)")
    k115 = F(1.15)
    ias = f32((F(1.00005) - F(1.47328e-5) * cruise + F(5.77951e-11) * cruise * cruise)
              * tas_cruise)
    dens = case.density
    lines += block(template("  TAS   CLIMB = ###/###  (Kts/Mph)", tas_climb, tas_climb * k115),
                   template(alt_tmpl, cruise))
    lines += block(template("  TAS  CRUISE = ###/###  (Kts/Mph)", tas_cruise, tas_cruise * k115),
                   template("FUEL   TAXI = ##.#/###  (Gal/Lbs)", taxi, taxi * dens))
    lines += block(template("  IAS  CRUISE = ###/###  (Kts/Mph)", ias, ias * k115),
                   template("BURN  CLIMB =###.#/###  (Gph/Pph)", burn_climb * F(60),
                            burn_climb * dens * F(60)))
    lines += block(template("  RATEofCLIMB =####      (Fpm)", roc),
                   template("BURN CRUISE =###.#/###  (Gph/Pph)", burn_cruise * F(60),
                            burn_cruise * dens * F(60)))
    lines += block(template("  RATEofDSCNT =####      (Fpm)", rod),
                   template("BURN  DSCNT =###.#/###  (Gph/Pph)", burn_dscnt * F(60),
                            burn_dscnt * dens * F(60)))
    lines += [""] * 7

    result = {
        "climbMinutes": cmin, "departureElevation": dep_elev, "matched": matched,
        "dist": dists, "mc": courses, "gs": speeds, "wca": angles, "minutes": minutes,
        "fuel": fuels, "fob": fobs, "windDir": dirs, "windSpeed": spds,
        "totalDist": total_dist, "totalMin": total_min, "used": used, "avg": avg,
        "lines": lines, "shown": shown,
    }
    return result


# ---------------------------------------------------------------- input and output


def read_cases(stream):
    cases = []
    case = None
    for raw in stream:
        line = raw.rstrip("\n")
        if not line.strip() or line.startswith("#"):
            continue
        key, _, rest = line.partition(" ")
        if key == "case":
            case = Case(rest)
        elif key == "figures":
            case.figures = tuple(F(float(v)) for v in rest.split("|"))
        elif key == "cruise":
            case.cruise = F(float(rest))
        elif key == "options":
            w, p, d, ll, name = rest.split("|")
            case.wind_toggle, case.pounds = w == "1", p == "1"
            case.density, case.latlon, case.airplane = F(float(d)), ll == "1", name
        elif key == "wp":
            ident, prefix, lat, lon, var, freq, elev = rest.split("|")
            case.waypoints.append({"ident": ident, "prefix": prefix, "lat": lat, "lon": lon,
                                   "var": var, "freq": freq, "elev": elev})
        elif key == "wind":
            station, d, v = rest.split("|")
            case.winds.append((station, F(float(d)), F(float(v))))
        elif key == "end":
            cases.append(case)
        else:
            raise ValueError("unknown line: " + line)
    return cases


def c_float(value):
    text = np.format_float_positional(F(value), unique=True, trim="0")
    return text + "f"


def c_text(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def print_cpp(cases, source):
    """The cases and their expected figures as the literal tables of a C++ header."""
    print("// Expected figures of the FLIGHT PLAN for the routes of " + source + ",")
    print("// generated by flight_plan_reference.py --cpp; do not edit by hand.")
    print("#pragma once\n")
    print('#include "corvella/tests/reference/reference_plan_case.h"\n')
    print("namespace corvella::testing {\n")
    print("inline const ReferencePlanCase referencePlanCases[] = {")
    for case in cases:
        r = compute(case)
        figures = ", ".join(c_float(v) for v in case.figures)
        print(f"    {{{c_text(case.name)},")
        print(f"     {{{figures}}},")
        print(f"     {c_float(case.cruise)}, {str(case.wind_toggle).lower()}, "
              f"{str(case.pounds).lower()}, {c_float(case.density)}, "
              f"{str(case.latlon).lower()}, {c_text(case.airplane)},")
        print("     {")
        for w in case.waypoints:
            texts = ", ".join(c_text(w[k]) for k in
                              ("ident", "prefix", "lat", "lon", "var", "freq", "elev"))
            print(f"         {{{texts}}},")
        print("     },")
        print("     {" + "".join(f"{{{c_text(st)}, {c_float(d)}, {c_float(v)}}}, "
                                   for st, d, v in case.winds) + "},")
        print(f"     {c_float(r['climbMinutes'])}, {str(r['matched']).lower()},")
        print("     {" + "".join(f"{{{c_float(d)}, {c_float(v)}}}, "
                                   for d, v in zip(r["windDir"], r["windSpeed"])) + "},")
        print("     {")
        for i in range(len(r["dist"])):
            values = [r["dist"][i], r["mc"][i], r["gs"][i], r["wca"][i], F(r["minutes"][i]),
                      r["fuel"][i], r["fob"][i]]
            print("         {" + ", ".join(c_float(v) for v in values) + "},")
        print("     },")
        print(f"     {c_float(F(r['totalDist']))}, {c_float(F(r['totalMin']))}, "
              f"{c_float(r['used'])}, {c_float(r['avg'])},")
        print("     {")
        for line in r["lines"]:
            while len(line) > 80:
                print(f"         {c_text(line[:80])},")
                line = line[80:]
            print(f"         {c_text(line)},")
        print("     }},")
    print("};\n")
    print("} // namespace corvella::testing")


def main():
    if sys.argv[1] == "--cpp":
        with open(sys.argv[2]) as stream:
            print_cpp(read_cases(stream), sys.argv[2].rsplit("/", 1)[-1])
        return
    with open(sys.argv[1]) as stream:
        cases = read_cases(stream)
    for case in cases:
        try:
            r = compute(case)
        except (ValueError, ZeroDivisionError, FloatingPointError) as failure:
            print(f"case {case.name}\nundefined {failure}\nend")
            continue
        print(f"case {case.name}")
        print(f"climb {float(r['climbMinutes'])!r} matched {int(r['matched'])}")
        for k in range(len(r["windDir"])):
            print(f"fix {k + 1} {float(r['windDir'][k])!r} {float(r['windSpeed'][k])!r}")
        for i in range(len(r["dist"])):
            print(f"leg {i + 1} {float(r['dist'][i])!r} {float(r['mc'][i])!r} "
                  f"{float(r['gs'][i])!r} {float(r['wca'][i])!r} {r['minutes'][i]} "
                  f"{float(r['fuel'][i])!r} {float(r['fob'][i])!r}")
        print(f"totals {r['totalDist']} {r['totalMin']} {float(r['used'])!r} "
              f"{int(r['avg'])}")
        for line in r["lines"]:
            print("|" + line)
        print("end")


if __name__ == "__main__":
    np.seterr(all="raise")
    main()
