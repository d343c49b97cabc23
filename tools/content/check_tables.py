#!/usr/bin/env python3
"""Authoring aid for the content tables under resources/DB and the phrase table.

Reads every table with the loader's own text rules (comma separated, double-quote quoting with
doubled quotes, spaces around unquoted values dropped, empty lines skipped, header skipped, byte-order
mark honoured) and reports what the game would trip over: malformed strict columns, duplicate keys,
ids that point nowhere, rooms missing a grade that an egg can hatch, level tables out of order, shop
rows the shop cannot sell, and phrase names the game looks up but the phrase table lacks.

    python3 tools/content/check_tables.py              # check, exit 1 on any problem
    python3 tools/content/check_tables.py --write-ids  # also rewrite resources/DB/ids.txt
    python3 tools/content/check_tables.py --resources DIR   # check a copy, e.g. while experimenting

Standard library only. The build-time checker in C++ is the real gate; this is for writing content.
"""
import argparse
import math
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DB_DIR = os.path.join(ROOT, "resources", "DB")
PHRASES = os.path.join(ROOT, "resources", "Localization", "Phrases.csv")

GRADES = ["Common", "Rare", "Epic", "Legend"]
BREEDER_LEVELS = ["Beginner", "Junior", "Senior", "Professional", "Master"]
OBTAIN_EXP = ["PlayPuzzle", "BornNubling", "CareNubling", "NublingGift", "RoomComplete", "Report"]
OBTAIN_EXP_LOOKED_UP = ["PlayPuzzle", "BornNubling", "CareNubling", "NublingGift", "Report"]
OBTAIN_AFFECTION = ["CareNubling", "RedrawingNubling", "NeglectNubling", "QuizCorrect", "QuizWrong",
                    "QuizHugeWrong"]
NEGATIVE_AFFECTION = ["NeglectNubling", "QuizWrong", "QuizHugeWrong"]
SHOP_TABS = ["Item", "Gem", "Egg", "Care"]
SHOP_TYPES = ["Care", "RandomEgg", "Common", "Rare", "Epic", "Legend", "Gem", "AffectionBoost",
              "ExpBoost", "Milk", "Bomb", "HealthDrink", "AddMoveCount", "ItemPackage"]
# The confirm popup copies the slot title for these; every other type looks up "Shop Detail <id>".
SHOP_TYPES_WITHOUT_DETAIL = {"Care", "Common", "Rare", "Epic", "Legend", "RandomEgg"}
PRICE_TYPES = ["Ad", "Gem"]
DEFAULT_ROOM = "Bunbear Livingroom"
# The advert double of a gift reads these words out of picture names, so no content id may hold one.
RESERVED_WORDS = ["gem", "milk", "bomb", "drink", "shoes", "common", "rare", "epic", "legend"]
ROOM_STRIP_WIDTH = 2880
CANVAS_HEIGHT = 2560
TOKENS = {"Name", "BreederLevel", "RoomOpen PrecedRoomName", "RoomOpen CollectRateGoal",
          "RoomOpen CollectRateCurrent"}
# A particle glued to a token cannot follow the value's final consonant, so phrases must not do it.
PARTICLES = ("이", "가", "을", "를", "은", "는", "와", "과", "으로", "로", "이랑", "랑", "아", "야")

FIXED_PHRASES = [
    "Affection", "DiaryNone", "Got Egg", "Care Days", "RestTime", "ShowResult",
    "Common Egg", "Rare Egg", "Epic Egg", "Legend Egg",
] + ["BreederLevel " + level for level in BREEDER_LEVELS]

# Texts the screens take from their layouts; the screen builders look them up under these names.
LAYOUT_PHRASES = [
    "Loading Letters",
    "Button OK", "Button Cancel", "Button Close", "Button Yes", "Button No", "Button Buy",
    "Button Watch Ad", "Button Hatch", "Button Home", "Button Retry", "Button New Egg",
    "Button Hatch Again", "Button Skip", "Button Save", "Button Open Room", "Button Confirm",
    "Hatch Title", "Hatch Milk Label", "Hatch Buy Milk", "Hatch Milk Ad",
    "Popup MilkBreak", "Popup MilkEmpty", "Popup BuyMilkResult", "Popup NoEgg",
    "Popup GotItemAdsResult", "Popup ContinuedAdsResult", "Popup ContinueOffer",
    "Mission Title", "Mission Remain Moves",
    "Victory Title", "Victory Hatched", "Victory New", "Defeat Title", "PreDefeat Title",
    "Item Bomb", "Item HealthDrink", "Item Shoes",
    "Popup ExistDiary", "Popup ExistCharacteristic", "Popup ReportBreak", "Popup AffectionLevelUp",
    "Popup RoomAlert Title", "Popup RoomAlert",
    "Popup BoostAd", "Popup BoostedResult", "Popup BoostAdResult",
    "Popup ShopConfirm Comment", "Popup CareDuplicated",
    "Shop Title", "Shop Tab Item", "Shop Tab Gem", "Shop Tab Egg", "Shop Tab Care",
    "Shop Comment Ad", "Shop Comment Gem",
    "Coupon Title", "Coupon Placeholder", "Coupon Guide",
    "Capture Title", "Capture Saved",
    "Settings Title", "Settings BGM", "Settings SFX", "Settings Alarm", "Settings Language",
    "Settings Korean",
    "Reward Title", "Reward Level Up", "Reward Gift", "Reward Double By Ad",
    "Licence Title", "Licence Level Up", "Licence Exp",
    "Detail Characteristic", "Detail Diary", "Detail Affection", "Detail Report",
    "Detail Move To Room", "Quiz Title", "Diary Title",
    "Collection Title", "Collection Tab Nubling", "Collection Tab Furniture",
    "Town Map Title", "Town Move", "Room List Title", "Room Construction",
    "Care Result Title", "Care Result Nubling", "Care Result Gift",
    "Camera Tab Frame", "Camera Tab Shot", "Camera Tab Panorama", "Camera Tab Live",
    "Boost Title", "Care Title", "Webtoon Skip", "Notice Data Error",
]


class ContentError(Exception):
    pass


class Report:
    def __init__(self):
        self.problems = []

    def add(self, where, message):
        self.problems.append(f"{where}: {message}")


def read_records(path):
    """Splits a text asset into records of fields, the way the game's reader does."""
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"\xef\xbb\xbf"):
        data = data[3:]
    text = data.decode("utf-8")
    records, fields, field = [], [], []
    quoted = was_quoted = False
    line_start = True
    line_no = 1
    record_line = 1
    i = 0

    def finish_field():
        value = "".join(field)
        fields.append(value if was_quoted else value.strip(" "))

    while i < len(text):
        c = text[i]
        if quoted:
            if c == '"':
                if i + 1 < len(text) and text[i + 1] == '"':
                    field.append('"')
                    i += 1
                else:
                    quoted = False
            else:
                if c == "\n":
                    line_no += 1
                field.append(c)
        elif c == '"' and "".join(field).strip(" ") == "":
            field.clear()
            quoted = was_quoted = True
        elif c == ",":
            finish_field()
            field, was_quoted = [], False
        elif c in "\r\n":
            if c == "\r" and i + 1 < len(text) and text[i + 1] == "\n":
                i += 1
            finish_field()
            if not (len(fields) == 1 and fields[0] == "" and not was_quoted):
                records.append((record_line, fields))
            fields, field, was_quoted = [], [], False
            line_no += 1
            record_line = line_no
        else:
            if was_quoted and c != " ":
                raise ContentError(f"line {line_no}: text after a closing quote")
            if not was_quoted:
                field.append(c)
        i += 1
    if quoted:
        raise ContentError("a quoted field is never closed")
    if field or fields:
        finish_field()
        if not (len(fields) == 1 and fields[0] == "" and not was_quoted):
            records.append((record_line, fields))
    for line, fields in records:
        if sum(len(v) for v in fields) + len(fields) > 32768:
            raise ContentError(f"line {line}: longer than 32768 characters")
    return records


def data_rows(path):
    """The records after the header line, which the game always skips."""
    return read_records(path)[1:]


def col(fields, index):
    return fields[index] if index < len(fields) else None


INT_RE = re.compile(r"-?[0-9]+")
FLOAT_RE = re.compile(r"-?([0-9]+(\.[0-9]*)?|\.[0-9]+)")


def strict_int(fields, index, where):
    value = col(fields, index)
    if value is None or not INT_RE.fullmatch(value):
        raise ContentError(f"{where}: column {index} must be an integer, found {value!r}")
    return int(value)


def strict_float(fields, index, where):
    value = col(fields, index)
    if value is None or not FLOAT_RE.fullmatch(value):
        raise ContentError(f"{where}: column {index} must be a number, found {value!r}")
    return float(value)


def lenient_enum(fields, index, members, where, report):
    """Any-case enum column: the game falls back to the first member, which hides typos, so flag them."""
    value = col(fields, index) or ""
    for member in members:
        if value.lower() == member.lower():
            if value != member:
                report.add(where, f"{value!r} reads as {member} but should be spelt so")
            return member
    report.add(where, f"{value!r} is no {'/'.join(members)} name; the game would read {members[0]}")
    return members[0]


def exact_enum(fields, index, members, where):
    value = col(fields, index)
    if value not in members:
        raise ContentError(f"{where}: column {index} must be one of {', '.join(members)}, found {value!r}")
    return value


class Content:
    """The tables as the game would hold them after loading, plus what the checks need."""

    def __init__(self):
        self.towns = []
        self.rooms = {}          # id -> dict(town, preced, rate)
        self.nublings = {}       # id -> dict(room, grade, x, y)
        self.furniture = {}      # id -> dict(room, x, y)
        self.probability = {}    # egg grade -> (common, rare, epic, legend)
        self.refill = {}         # breeder level -> (common, rare, epic, legend)
        self.levels = []         # (level, demand, rewards)
        self.affection = []      # (level, demand, rewards)
        self.obtain_exp = {}
        self.obtain_affection = {}
        self.coupons = {}
        self.care = {}           # (room, character) -> {pose: (x, y)}
        self.character = {}      # room -> {pose: (x, y)}
        self.stages = []
        self.shop = {tab: [] for tab in SHOP_TABS}


def table(name):
    return os.path.join(DB_DIR, name + ".csv")


def add_unique(mapping, key, value, where, what):
    if key in mapping:
        raise ContentError(f"{where}: duplicate {what} {key!r}")
    mapping[key] = value


def load(report):
    """Loads every table in the game's order; the first content error stops, as it does in the game."""
    c = Content()
    for line, f in data_rows(table("Town")):
        if col(f, 0) in c.towns:
            raise ContentError(f"Town line {line}: duplicate town {col(f, 0)!r}")
        c.towns.append(col(f, 0) or "")

    room_rows = data_rows(table("Room"))
    for line, f in room_rows:
        where = f"Room line {line}"
        if col(f, 1) not in c.towns:
            raise ContentError(f"{where}: town {col(f, 1)!r} is not in Town")
        add_unique(c.rooms, col(f, 0) or "", {"town": col(f, 1), "preced": None, "rate": 0.0},
                   where, "room")
    for line, f in room_rows:
        where = f"Room line {line}"
        preced = col(f, 2)
        if preced is None or preced.strip(" ") == "":
            continue
        if preced not in c.rooms:
            raise ContentError(f"{where}: preceding room {preced!r} is not in Room")
        c.rooms[col(f, 0)]["preced"] = preced
        c.rooms[col(f, 0)]["rate"] = strict_float(f, 3, where) / 100.0

    for line, f in data_rows(table("Nubling")):
        where = f"Nubling line {line}"
        if col(f, 1) not in c.rooms:
            raise ContentError(f"{where}: room {col(f, 1)!r} is not in Room")
        grade = lenient_enum(f, 2, GRADES, where, report)
        x, y = (strict_float(f, i, where) for i in (3, 4))  # lenient in the game, but 0 is never meant
        add_unique(c.nublings, col(f, 0) or "", {"room": col(f, 1), "grade": grade, "x": x, "y": y},
                   where, "Nubling")

    for line, f in data_rows(table("Nubling Probability")):
        where = f"Nubling Probability line {line}"
        grade = lenient_enum(f, 0, GRADES, where, report)
        add_unique(c.probability, grade, tuple(strict_float(f, i, where) for i in range(1, 5)),
                   where, "egg grade")

    for line, f in data_rows(table("Furniture")):
        where = f"Furniture line {line}"
        if col(f, 1) not in c.rooms:
            raise ContentError(f"{where}: room {col(f, 1)!r} is not in Room")
        add_unique(c.furniture, col(f, 0) or "",
                   {"room": col(f, 1), "x": strict_float(f, 2, where), "y": strict_float(f, 3, where)},
                   where, "furniture")

    for line, f in data_rows(table("Egg Refill")):
        where = f"Egg Refill line {line}"
        level = lenient_enum(f, 0, BREEDER_LEVELS, where, report)
        add_unique(c.refill, level, tuple(strict_float(f, i, where) for i in range(1, 5)),
                   where, "breeder level")

    for name, rows, key_of in (("Exp Table", c.levels, None), ("Affection Table", c.affection, int)):
        seen = set()
        for line, f in data_rows(table(name)):
            where = f"{name} line {line}"
            if key_of is None:
                key = lenient_enum(f, 0, BREEDER_LEVELS, where, report)
            else:
                key = strict_int(f, 0, where)
            if key in seen:
                raise ContentError(f"{where}: duplicate level {key!r}")
            seen.add(key)
            values = [strict_int(f, i, where) for i in range(1, 11)]
            rows.append((key, values[0], values[1:]))

    for name, mapping, members in (("Obtain Exp Table", c.obtain_exp, OBTAIN_EXP),
                                   ("Obtain Affection Table", c.obtain_affection, OBTAIN_AFFECTION)):
        for line, f in data_rows(table(name)):
            where = f"{name} line {line}"
            key = exact_enum(f, 0, members, where)
            add_unique(mapping, key, strict_int(f, 1, where), where, "key")

    for line, f in data_rows(table("Coupon")):
        where = f"Coupon line {line}"
        add_unique(c.coupons, col(f, 0) or "", [strict_int(f, i, where) for i in range(1, 10)],
                   where, "coupon")

    for line, f in data_rows(table("Care")):
        where = f"Care line {line}"
        if col(f, 1) not in c.rooms:
            raise ContentError(f"{where}: room {col(f, 1)!r} is not in Room")
        poses = c.care.setdefault((col(f, 1), col(f, 0) or ""), {})
        add_unique(poses, col(f, 2) or "", (strict_float(f, 3, where), strict_float(f, 4, where)),
                   where, "pose")

    for line, f in data_rows(table("Character")):
        where = f"Character line {line}"
        if col(f, 0) not in c.rooms:
            raise ContentError(f"{where}: room {col(f, 0)!r} is not in Room")
        poses = c.character.setdefault(col(f, 0), {})
        add_unique(poses, col(f, 1) or "", (strict_float(f, 2, where), strict_float(f, 3, where)),
                   where, "pose")

    for line, f in data_rows(table("Stage List")):
        where = f"Stage List line {line}"
        if col(f, 1) != "1":
            report.add(where, f"flag {col(f, 1)!r} is not 1, so the game skips this stage")
        elif col(f, 0) in c.stages:
            report.add(where, f"stage {col(f, 0)!r} is listed twice")
        else:
            c.stages.append(col(f, 0))

    for tab in SHOP_TABS:
        for line, f in data_rows(table("Shop " + tab)):
            where = f"Shop {tab} line {line}"
            is_sale = col(f, 7)
            if is_sale is None or is_sale.lower() not in ("true", "false"):
                raise ContentError(f"{where}: column 7 must be True or False, found {is_sale!r}")
            c.shop[tab].append({
                "id": col(f, 0) or "", "icon": col(f, 1) or "",
                "type": exact_enum(f, 2, SHOP_TYPES, where),
                "count": strict_int(f, 3, where), "bonus": strict_int(f, 4, where),
                "price_type": exact_enum(f, 5, PRICE_TYPES, where),
                "price": strict_int(f, 6, where), "sale": is_sale.lower() == "true",
                "where": where,
            })
    return c


def drawable_grades(rows):
    """Grades some row of a probability table can produce under the game's draw over [0, 100]."""
    grades = set()
    for common, rare, epic, legend in rows:
        if legend > 0:
            grades.add("Legend")
        if epic > 0:
            grades.add("Epic")
        if rare > 0:
            grades.add("Rare")
        if legend + epic + rare <= 100:  # Common is the remainder, and r = 100 itself reads Common
            grades.add("Common")
    return grades


def check_probability_rows(name, rows, report):
    for key, (common, rare, epic, legend) in rows.items():
        if min(common, rare, epic, legend) < 0:
            report.add(name, f"{key}: a negative chance")
        if not math.isclose(common + rare + epic + legend, 100.0, abs_tol=1e-6):
            report.add(name, f"{key}: chances add up to {common + rare + epic + legend}, not 100")


def check_tables(c, report):
    # Content ids become picture names; keep them ASCII and free of the gift keywords.
    ids = ([("town", t) for t in c.towns] + [("room", r) for r in c.rooms]
           + [("Nubling", n) for n in c.nublings] + [("furniture", f) for f in c.furniture]
           + [("shop item", item["id"]) for tab in SHOP_TABS for item in c.shop[tab]]
           + [("care character", ch) for (_, ch) in c.care])
    for kind, value in ids:
        if not value or not value.isascii() or value != value.strip():
            report.add("ids", f"{kind} id {value!r} must be non-empty ASCII without outer spaces")
        lowered = value.lower()
        for word in RESERVED_WORDS:
            if word in lowered:
                report.add("ids", f"{kind} id {value!r} contains the reserved word {word!r}")

    if DEFAULT_ROOM not in c.rooms:
        report.add("Room", f"the default room {DEFAULT_ROOM!r} is missing")
    elif c.rooms[DEFAULT_ROOM]["preced"] is not None:
        report.add("Room", f"{DEFAULT_ROOM!r} must open from the start (no preceding room)")

    # Every room must be reachable from an always-open room by collecting, without cycles.
    for room_id in c.rooms:
        seen, step = [], room_id
        while step is not None and step not in seen:
            seen.append(step)
            step = c.rooms[step]["preced"]
        if step is not None:
            report.add("Room", f"{room_id!r} sits in a cycle of preceding rooms: {' -> '.join(seen)}")
    for room_id, room in c.rooms.items():
        if room["preced"] is not None and not 0 < room["rate"] <= 1:
            report.add("Room", f"{room_id!r}: preceding collect rate {room['rate'] * 100}% is outside (0, 100]")

    check_probability_rows("Nubling Probability", c.probability, report)
    check_probability_rows("Egg Refill", c.refill, report)
    for grade in GRADES:
        if grade not in c.probability:
            report.add("Nubling Probability", f"no row for {grade} eggs")
    for level in BREEDER_LEVELS:
        if level not in c.refill:
            report.add("Egg Refill", f"no row for {level}")
    wanted = drawable_grades(c.probability.values())
    for room_id in c.rooms:
        held = {n["grade"] for n in c.nublings.values() if n["room"] == room_id}
        for grade in GRADES:
            if grade in wanted and grade not in held:
                report.add("Nubling", f"{room_id!r} has no {grade} Nubling, but eggs can hatch one there")

    if [level for level, _, _ in c.levels] != BREEDER_LEVELS:
        report.add("Exp Table", f"rows must be {', '.join(BREEDER_LEVELS)} in that order")
    demands = [d for _, d, _ in c.levels[1:]]
    if demands != sorted(demands) or any(d <= 0 for d in demands):
        report.add("Exp Table", "demands after Beginner must be positive and rising")
    levels = [level for level, _, _ in c.affection]
    if levels != list(range(len(levels))) or len(levels) not in (5, 6):
        report.add("Affection Table", "levels must be 0, 1, 2, ... in order, topping out at 4 or 5")
    demands = [d for _, d, _ in c.affection]
    if demands != sorted(demands):
        report.add("Affection Table", "demands must not fall as the level rises")
    for table_rows, name in ((c.levels, "Exp Table"), (c.affection, "Affection Table")):
        for key, _, rewards in table_rows:
            if any(r < 0 for r in rewards):
                report.add(name, f"{key}: a negative reward")
    for code, rewards in c.coupons.items():
        if any(r < 0 for r in rewards):
            report.add("Coupon", f"{code}: a negative reward")

    for key in OBTAIN_EXP_LOOKED_UP:
        if key not in c.obtain_exp:
            report.add("Obtain Exp Table", f"missing {key}")
    for key in OBTAIN_AFFECTION:
        if key not in c.obtain_affection:
            report.add("Obtain Affection Table", f"missing {key}")
    for key, amount in c.obtain_affection.items():
        if (key in NEGATIVE_AFFECTION) != (amount < 0):
            report.add("Obtain Affection Table", f"{key} {amount}: losses must be negative, gains positive")

    if not c.stages:
        report.add("Stage List", "no stage is enabled")
    for stage in c.stages:
        if not re.fullmatch(r"[1-9][0-9]*|0", stage):
            report.add("Stage List", f"stage id {stage!r} must be a plain decimal number")

    care_ids = []
    for tab in SHOP_TABS:
        if not c.shop[tab]:
            report.add("Shop " + tab, "the tab sells nothing")
        for item in c.shop[tab]:
            where, kind = item["where"], item["type"]
            if kind == "AffectionBoost":
                report.add(where, "AffectionBoost items do nothing when taken")
            if kind == "Care":
                care_ids.append(item["id"])
                if item["count"] + item["bonus"] <= 0:
                    report.add(where, "a care service needs a positive length")
            if kind == "ExpBoost" and (item["count"] < 2 or item["bonus"] <= 0):
                report.add(where, "an ExpBoost needs a factor of 2 or more and a positive duration")
            if kind not in ("Care", "ExpBoost") and item["count"] + item["bonus"] <= 0:
                report.add(where, "the item grants nothing")
            if item["price_type"] == "Gem" and item["price"] <= 0:
                report.add(where, "a gem price must be positive")
    shop_ids = [item["id"] for tab in SHOP_TABS for item in c.shop[tab]]
    for item_id in set(shop_ids):
        if shop_ids.count(item_id) > 1:
            report.add("Shop", f"item id {item_id!r} is used twice, so its phrases would be shared")
    for room_id in c.rooms:
        hired = [ch for ch in care_ids if (room_id, ch) in c.care]
        if len(hired) < min(2, len(care_ids)):
            report.add("Care", f"{room_id!r} has poses for only {len(hired)} care characters")
        if not c.character.get(room_id):
            report.add("Character", f"{room_id!r} has no pose for its resident character")
    for (room_id, ch) in c.care:
        if ch not in care_ids:
            report.add("Care", f"{ch!r} in {room_id!r} is no care item of the shop")

    def check_position(where, x, y):
        if not (0 <= x <= ROOM_STRIP_WIDTH and 0 <= y <= CANVAS_HEIGHT):
            report.add(where, f"position ({x}, {y}) lies outside the {ROOM_STRIP_WIDTH} x {CANVAS_HEIGHT} room strip")

    for n_id, n in c.nublings.items():
        check_position(f"Nubling {n_id!r}", n["x"], n["y"])
    for f_id, f in c.furniture.items():
        check_position(f"Furniture {f_id!r}", f["x"], f["y"])
    for (room_id, ch), poses in c.care.items():
        for pose, (x, y) in poses.items():
            check_position(f"Care {ch!r} {pose!r} in {room_id!r}", x, y)
    for room_id, poses in c.character.items():
        for pose, (x, y) in poses.items():
            check_position(f"Character {pose!r} in {room_id!r}", x, y)


def expected_phrases(c):
    """Every phrase name the game asks for, derived from the records, plus the fixed ones."""
    top_affection = len(c.affection) - 1
    names = list(FIXED_PHRASES) + list(LAYOUT_PHRASES)
    names += ["Town " + t for t in c.towns]
    names += ["Room " + r for r in c.rooms]
    names += ["Furniture " + f for f in c.furniture]
    for n in c.nublings:
        names.append("Nubling " + n)
        for i in range(1, 5):
            names.append(f"Nubling {n} Characteristic {i}")
            names.append(f"Nubling {n} Diary {i}")
        for level in range(1, top_affection + 1):
            for part in ("Question", "Success Choice", "Success Answer", "Failed Choice",
                         "Failed Answer", "Huge Choice", "Huge Answer"):
                names.append(f"Nubling {n} Quiz{level} {part}")
    for tab in SHOP_TABS:
        for item in c.shop[tab]:
            names.append("Shop List " + item["id"])
            if item["type"] not in SHOP_TYPES_WITHOUT_DETAIL:
                names.append("Shop Detail " + item["id"])
    return names


def has_final_consonant(ch):
    """The game's own rule (IsExistJongseong without the eun/neun case) for choosing a particle."""
    code = ord(ch)
    if code == 0xC5C6:  # 없 reads without a final consonant
        return False
    if code > 44000:
        return (code - 0xAC00) % 28 != 0
    if "a" <= ch.lower() <= "z":
        return False
    return ch in "1367890"


def check_format_particles(phrases, report):
    """"Got Egg" puts an egg name before a fixed particle; every egg name must suit that particle."""
    text = phrases.get("Got Egg", "")
    place = text.find("{0}")
    if place < 0:
        report.add("Phrases", "'Got Egg' must hold the egg name place {0}")
        return
    after = text[place + 3:]
    pairs = {"을": True, "를": False, "이": True, "가": False, "은": True, "는": False}
    particle = next((p for p in pairs if after.startswith(p)), None)
    if particle is None:
        return
    for grade in GRADES:
        name = phrases.get(grade + " Egg", "")
        if name and has_final_consonant(name[-1]) != pairs[particle]:
            report.add("Phrases", f"'Got Egg' reads '{name}{particle}', which is the wrong particle")


def check_phrases(c, report):
    if not os.path.exists(PHRASES):
        report.add("Phrases", f"{os.path.relpath(PHRASES, ROOT)} is missing")
        return
    records = read_records(PHRASES)
    if not records or records[0][1][:2] != ["name", "Korean"]:
        report.add("Phrases", "the header must be name,Korean")
    phrases = {}
    for line, f in records[1:]:
        name, text = col(f, 0) or "", col(f, 1)
        if name in phrases:
            report.add("Phrases", f"line {line}: {name!r} appears twice")
        if text is None or text.strip() == "":
            report.add("Phrases", f"line {line}: {name!r} has no Korean text")
            text = ""
        phrases[name] = text
        for token_match in re.finditer(r"\{\[([^\]]*)\]\}", text):
            if token_match.group(1) not in TOKENS:
                report.add("Phrases", f"{name!r}: unknown token {token_match.group(1)!r}")
            after = text[token_match.end():]
            if after.startswith(PARTICLES):
                report.add("Phrases", f"{name!r}: a particle is glued to {token_match.group(0)}")
        if re.search(r"\{[A-Za-z]", text.replace("{[", "")):
            report.add("Phrases", f"{name!r}: a token must be written {{[TokenName]}}")
    check_format_particles(phrases, report)
    for name in expected_phrases(c):
        if name not in phrases:
            report.add("Phrases", f"missing {name!r}")


def ids_lines(c):
    """What the artist must draw, one line per kind of record."""
    care_ids = [item["id"] for item in c.shop["Care"] if item["type"] == "Care"]
    care_poses = {}
    for (room_id, ch), poses in c.care.items():
        for pose in poses:
            care_poses.setdefault(ch, [])
            if pose not in care_poses[ch]:
                care_poses[ch].append(pose)
    room_poses = {r: list(p) for r, p in c.character.items()}

    def fmt(x):
        return f"{x:g}"

    lines = [
        "# Ids whose pictures must exist, one line per kind; entries are separated by ' ; '.",
        "# Positions are picture centres on the 2880 x 2560 room strip, origin bottom-left, y up.",
        "towns: " + " ; ".join(c.towns),
        "rooms: " + " ; ".join(f"{r} (town {v['town']})" for r, v in c.rooms.items()),
        "nublings: " + " ; ".join(
            f"{n} (room {v['room']}, {v['grade']}, at {fmt(v['x'])},{fmt(v['y'])})"
            for n, v in c.nublings.items()),
        "furniture: " + " ; ".join(
            f"{f} (room {v['room']}, at {fmt(v['x'])},{fmt(v['y'])})" for f, v in c.furniture.items()),
        "shop items: " + " ; ".join(
            f"{item['id']} (tab {tab}, {item['type']}, icon {item['icon']})"
            for tab in SHOP_TABS for item in c.shop[tab]),
        "care characters: " + " ; ".join(
            f"{ch} (poses {', '.join(care_poses.get(ch, []))})" for ch in care_ids),
        "resident characters: " + " ; ".join(
            f"{r} Character (poses {', '.join(room_poses.get(r, []))})" for r in c.rooms),
        "webtoon episodes: 01 (pages 01-21)",
        "boost badges: " + " ; ".join(sorted({f"Shop/Boostx{item['count']}" for tab in SHOP_TABS
                                             for item in c.shop[tab] if item["type"] == "ExpBoost"})),
    ]
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--write-ids", action="store_true", help="rewrite resources/DB/ids.txt")
    parser.add_argument("--resources", help="check another resources folder (default: this tree's)")
    args = parser.parse_args()
    if args.resources:
        global DB_DIR, PHRASES
        DB_DIR = os.path.join(args.resources, "DB")
        PHRASES = os.path.join(args.resources, "Localization", "Phrases.csv")
    report = Report()
    try:
        content = load(report)
    except (ContentError, OSError) as error:
        print(f"content error, loading stops: {error}")
        return 1
    check_tables(content, report)
    check_phrases(content, report)
    if args.write_ids:
        with open(os.path.join(DB_DIR, "ids.txt"), "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(ids_lines(content)) + "\n")
    for problem in report.problems:
        print(problem)
    counts = (f"{len(content.towns)} towns, {len(content.rooms)} rooms, {len(content.nublings)} Nublings, "
              f"{len(content.furniture)} furniture, {len(content.stages)} stages, "
              f"{sum(len(v) for v in content.shop.values())} shop items")
    print(f"{counts}; {len(report.problems)} problem(s)")
    return 1 if report.problems else 0


if __name__ == "__main__":
    sys.exit(main())
