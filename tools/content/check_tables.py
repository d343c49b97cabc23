#!/usr/bin/env python3
"""Authoring aid for the content tables under resources/DB and the phrase table.

The C++ content checker (`nubling-content check`, tools/content) is the gate: it loads every table
with the game's own loader and holds the rules on them, every reference to a picture, sound or phrase
the code asks for (the names are listed once, in data/ContentNames) and the tokens phrases embed.
This script adds only what that checker leaves to authors, hints about things the game reads without
complaint but an author rarely means:

- names of grades and breeder levels spelt in another case or not at all, which the game reads as
  the first member;
- positions that are not numbers (the game reads 0) or lie outside the room strip;
- stages of the stage list that are switched off or listed twice;
- ids that are not plain ASCII, or that hold a word the advert double reads out of picture names;
- the phrase table's form: its header, names listed twice, empty texts, tokens written wrongly, a
  particle glued to a token, and the particle after the egg names in "Got Egg".

It also writes resources/DB/ids.txt, the list of every id whose pictures must be drawn.

    python3 tools/content/check_tables.py              # hints, exit 1 when there are any
    python3 tools/content/check_tables.py --write-ids  # also rewrite resources/DB/ids.txt
    python3 tools/content/check_tables.py --resources DIR   # look at a copy, e.g. while experimenting

Standard library only.
"""
import argparse
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DB_DIR = os.path.join(ROOT, "resources", "DB")
PHRASES = os.path.join(ROOT, "resources", "Localization", "Phrases.csv")
CONTENT_NAMES = os.path.join(ROOT, "data", "ContentNames.h")

GRADES = ["Common", "Rare", "Epic", "Legend"]
BREEDER_LEVELS = ["Beginner", "Junior", "Senior", "Professional", "Master"]
SHOP_TABS = ["Item", "Gem", "Egg", "Care"]
# The advert double of a gift reads these words out of picture names, so no content id may hold one
# (the C++ checker looks at furniture ids, whose gifts the double would mistake for items).
RESERVED_WORDS = ["gem", "milk", "bomb", "drink", "shoes", "common", "rare", "epic", "legend"]
ROOM_STRIP_WIDTH = 2880
CANVAS_HEIGHT = 2560
# A particle glued to a token cannot follow the value's final consonant, so phrases must not do it.
PARTICLES = ("이", "가", "을", "를", "은", "는", "와", "과", "으로", "로", "이랑", "랑", "아", "야")
FLOAT_RE = re.compile(r"-?([0-9]+(\.[0-9]*)?|\.[0-9]+)")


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


def data_rows(name):
    """The records of a table after its header line, which the game always skips."""
    return read_records(os.path.join(DB_DIR, name + ".csv"))[1:]


def col(fields, index):
    return fields[index] if index < len(fields) else ""


def number(value):
    return float(value) if FLOAT_RE.fullmatch(value) else None


def content_names(*constants):
    """String constants of data/ContentNames.h, the code's one list of fixed names, by their names."""
    with open(CONTENT_NAMES, encoding="utf-8") as f:
        source = f.read()
    values = []
    for constant in constants:
        match = re.search(r"\b" + constant + r"\s*(?:=\s*|\{)([^;]*?)\}?;", source)
        if not match:
            raise ContentError(f"data/ContentNames.h has no {constant}")
        values += re.findall(r'"([^"]*)"', match.group(1))
    return values


class Content:
    """What the hints and ids.txt need of the tables, read as the game reads them; a value the game
    would refuse is left to the C++ checker."""

    def __init__(self, report):
        self.towns = [col(f, 0) for _, f in data_rows("Town")]
        self.rooms = {col(f, 0): col(f, 1) for _, f in data_rows("Room")}  # id -> town
        self.nublings = {}   # id -> (room, grade, x, y)
        for line, f in data_rows("Nubling"):
            where = f"Nubling line {line}"
            self.nublings[col(f, 0)] = (col(f, 1), spelt(col(f, 2), GRADES, where, report), *point(f, 3, where, report))
        self.furniture = {}  # id -> (room, x, y)
        for line, f in data_rows("Furniture"):
            where = f"Furniture line {line}"
            self.furniture[col(f, 0)] = (col(f, 1), *point(f, 2, where, report))
        self.care = {}       # care character -> poses, in first-seen order
        for line, f in data_rows("Care"):
            point(f, 3, f"Care line {line}", report)
            poses = self.care.setdefault(col(f, 0), [])
            if col(f, 2) not in poses:
                poses.append(col(f, 2))
        self.character = {}  # room -> poses
        for line, f in data_rows("Character"):
            point(f, 2, f"Character line {line}", report)
            poses = self.character.setdefault(col(f, 0), [])
            if col(f, 1) not in poses:
                poses.append(col(f, 1))
        for table in ("Nubling Probability", "Egg Refill", "Exp Table"):
            members = GRADES if table == "Nubling Probability" else BREEDER_LEVELS
            for line, f in data_rows(table):
                spelt(col(f, 0), members, f"{table} line {line}", report)
        self.stages = []
        for line, f in data_rows("Stage List"):
            where = f"Stage List line {line}"
            if col(f, 1) != "1":
                report.add(where, f"flag {col(f, 1)!r} is not 1, so the game skips this stage")
            elif col(f, 0) in self.stages:
                report.add(where, f"stage {col(f, 0)!r} is listed twice")
            else:
                self.stages.append(col(f, 0))
        self.shop = {tab: [{"id": col(f, 0), "icon": col(f, 1), "type": col(f, 2), "count": col(f, 3)}
                           for _, f in data_rows("Shop " + tab)] for tab in SHOP_TABS}


def spelt(value, members, where, report):
    """An any-case name: the game falls back to the first member, which hides typos, so flag them."""
    for member in members:
        if value.lower() == member.lower():
            if value != member:
                report.add(where, f"{value!r} reads as {member} but should be spelt so")
            return member
    report.add(where, f"{value!r} is no {'/'.join(members)} name; the game would read {members[0]}")
    return members[0]


def point(fields, x_column, where, report):
    """A picture centre on the room strip, x and y in two columns: the game reads anything that is not
    a number as 0."""
    xy = []
    for index in (x_column, x_column + 1):
        value = number(col(fields, index))
        if value is None:
            report.add(where, f"column {index} {col(fields, index)!r} is not a number; the game would read 0")
        xy.append(value or 0.0)
    if not (0 <= xy[0] <= ROOM_STRIP_WIDTH and 0 <= xy[1] <= CANVAS_HEIGHT):
        report.add(where, f"({xy[0]:g}, {xy[1]:g}) lies outside the {ROOM_STRIP_WIDTH} x {CANVAS_HEIGHT} room strip")
    return tuple(xy)


def check_ids(c, report):
    ids = ([("town", t) for t in c.towns] + [("room", r) for r in c.rooms]
           + [("Nubling", n) for n in c.nublings] + [("furniture", f) for f in c.furniture]
           + [("shop item", item["id"]) for tab in SHOP_TABS for item in c.shop[tab]]
           + [("care character", ch) for ch in c.care])
    for kind, value in ids:
        if not value or not value.isascii() or value != value.strip():
            report.add("ids", f"{kind} id {value!r} must be non-empty ASCII without outer spaces")
        if kind == "furniture":
            continue
        for word in RESERVED_WORDS:
            if word in value.lower():
                report.add("ids", f"{kind} id {value!r} contains the reserved word {word!r}")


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


def check_phrases(report):
    if not os.path.exists(PHRASES):
        report.add("Phrases", f"{os.path.relpath(PHRASES, ROOT)} is missing")
        return
    records = read_records(PHRASES)
    if not records or records[0][1][:2] != ["name", "Korean"]:
        report.add("Phrases", "the header must be name,Korean")
    phrases = {}
    for line, f in records[1:]:
        name, text = col(f, 0), col(f, 1)
        if name in phrases:
            report.add("Phrases", f"line {line}: {name!r} appears twice")
        if text.strip() == "":
            report.add("Phrases", f"line {line}: {name!r} has no Korean text")
        phrases[name] = text
        for token in re.finditer(r"\{\[([^\]]*)\]\}", text):
            if text[token.end():].startswith(PARTICLES):
                report.add("Phrases", f"{name!r}: a particle is glued to {token.group(0)}")
        if re.search(r"\{[A-Za-z]", text.replace("{[", "")):
            report.add("Phrases", f"{name!r}: a token must be written {{[TokenName]}}")
    check_format_particles(phrases, report)


def check_format_particles(phrases, report):
    """"Got Egg" puts an egg name before a fixed particle; every egg name must suit that particle."""
    got_egg, = content_names("gotEggPhrase")
    text = phrases.get(got_egg, "")
    place = text.find("{0}")
    if place < 0:
        report.add("Phrases", f"{got_egg!r} must hold the egg name place {{0}}")
        return
    after = text[place + 3:]
    pairs = {"을": True, "를": False, "이": True, "가": False, "은": True, "는": False}
    particle = next((p for p in pairs if after.startswith(p)), None)
    if particle is None:
        return
    for egg in content_names("eggGradePhrases"):
        name = phrases.get(egg, "")
        if name and has_final_consonant(name[-1]) != pairs[particle]:
            report.add("Phrases", f"{got_egg!r} reads '{name}{particle}', which is the wrong particle")


def ids_lines(c):
    """What the artist must draw, one line per kind of record."""
    care_ids = [item["id"] for item in c.shop["Care"] if item["type"] == "Care"]

    def fmt(x):
        return f"{x:g}"

    lines = [
        "# Ids whose pictures must exist, one line per kind; entries are separated by ' ; '.",
        "# Positions are picture centres on the 2880 x 2560 room strip, origin bottom-left, y up.",
        "towns: " + " ; ".join(c.towns),
        "rooms: " + " ; ".join(f"{r} (town {town})" for r, town in c.rooms.items()),
        "nublings: " + " ; ".join(
            f"{n} (room {room}, {grade}, at {fmt(x)},{fmt(y)})" for n, (room, grade, x, y) in c.nublings.items()),
        "furniture: " + " ; ".join(
            f"{f} (room {room}, at {fmt(x)},{fmt(y)})" for f, (room, x, y) in c.furniture.items()),
        "shop items: " + " ; ".join(
            f"{item['id']} (tab {tab}, {item['type']}, icon {item['icon']})"
            for tab in SHOP_TABS for item in c.shop[tab]),
        "care characters: " + " ; ".join(
            f"{ch} (poses {', '.join(c.care.get(ch, []))})" for ch in care_ids),
        "resident characters: " + " ; ".join(
            f"{r} Character (poses {', '.join(c.character.get(r, []))})" for r in c.rooms),
        "webtoon episodes: 01 (pages 01-21)",
        "boost badges: " + " ; ".join(sorted({f"Shop/Boostx{item['count']}" for tab in SHOP_TABS
                                             for item in c.shop[tab] if item["type"] == "ExpBoost"})),
    ]
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--write-ids", action="store_true", help="rewrite resources/DB/ids.txt")
    parser.add_argument("--resources", help="look at another resources folder (default: this tree's)")
    args = parser.parse_args()
    if args.resources:
        global DB_DIR, PHRASES
        DB_DIR = os.path.join(args.resources, "DB")
        PHRASES = os.path.join(args.resources, "Localization", "Phrases.csv")
    report = Report()
    try:
        content = Content(report)
        check_ids(content, report)
        check_phrases(report)
    except (ContentError, OSError) as error:
        print(f"cannot read the content: {error}; nubling-content check says more")
        return 1
    if args.write_ids:
        with open(os.path.join(DB_DIR, "ids.txt"), "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(ids_lines(content)) + "\n")
    for problem in report.problems:
        print(problem)
    counts = (f"{len(content.towns)} towns, {len(content.rooms)} rooms, {len(content.nublings)} Nublings, "
              f"{len(content.furniture)} furniture, {len(content.stages)} stages, "
              f"{sum(len(v) for v in content.shop.values())} shop items")
    print(f"{counts}; {len(report.problems)} hint(s)")
    return 1 if report.problems else 0


if __name__ == "__main__":
    sys.exit(main())
