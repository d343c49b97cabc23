#!/usr/bin/env python3
"""Gives every open tile cell of a stage file a colour of its Tile List so that no three match before the first move.

    python3 tools/winrates/lay_colours.py resources/PuzzleStage/StageData/Stage0001.csv --seed 3
    python3 tools/winrates/lay_colours.py Stage0001.csv --seed 3 --moves 6 --dry-run

A cell left to chance ("Normal", or a row or column clearer with no colour) may form a row of three
with its neighbours, which the opening cascade then pops before the player moves; on the first
stages that cascade can win the stage outright. This lays those cells as a fixed board instead:
colours drawn from the stage's Tile List with a seeded random source, redrawn where they would make
three in a line with the cells that match (normal tiles and line clearers in the normal state), and
the whole board drawn again until it offers at least --moves swaps that make a match. Cells that
already name a colour, and everything that does not match (bombs, drinks, ice, stone, boxes, holes,
empty cells), are kept as they are, so a gift placed on purpose stays where the designer put it.
Refills still come from the Tile List at random.

Standard library only.
"""
import argparse
import random
import sys

KEYS = {"Puzzle Size", "Tile List", "Mission", "Move", "SpecialFoodMin", "TransformPercentage"}
COLOURS = ["Muffin", "Cake", "Candy", "Icecream", "Juice", "Macaron"]
STATES = {"Ice", "Stone", "Steel", "RandomBox", "SpecialFood", "Empty"}
UNMATCHED_SPECIALS = {"Bomb", "BigBomb", "Drink"}


def tokens(cell):
    return [t for t in cell.strip().split("+") if t]


def matches_by_colour(cell):
    """A tile of the normal state that pops in a row of three: a plain tile or a line clearer."""
    words = tokens(cell)
    return bool(words) and "Null" not in words and not (set(words) & (STATES | UNMATCHED_SPECIALS))


def open_cell(cell):
    return matches_by_colour(cell) and not set(tokens(cell)) & set(COLOURS)


def colour_of(cell):
    found = [t for t in tokens(cell) if t in COLOURS]
    return found[0] if found and matches_by_colour(cell) else None


def line_of_three(grid, x, y):
    colour = grid[y][x]
    if colour is None:
        return False
    rows, columns = len(grid), len(grid[0])
    for dx, dy in ((1, 0), (0, 1)):
        run = 1
        for sign in (1, -1):
            cx, cy = x + sign * dx, y + sign * dy
            while 0 <= cx < columns and 0 <= cy < rows and grid[cy][cx] == colour:
                run += 1
                cx, cy = cx + sign * dx, cy + sign * dy
        if run >= 3:
            return True
    return False


def swaps_that_match(grid):
    rows, columns = len(grid), len(grid[0])
    count = 0
    for y in range(rows):
        for x in range(columns):
            for nx, ny in ((x + 1, y), (x, y + 1)):
                if nx >= columns or ny >= rows or grid[y][x] is None or grid[ny][nx] is None:
                    continue
                grid[y][x], grid[ny][nx] = grid[ny][nx], grid[y][x]
                count += line_of_three(grid, x, y) or line_of_three(grid, nx, ny)
                grid[y][x], grid[ny][nx] = grid[ny][nx], grid[y][x]
    return count


def lay(rows, columns, cells, palette, rng):
    """Colours for the open cells, or None when a cell has no colour that avoids a line of three."""
    grid = [[colour_of(cells[y][x]) for x in range(columns)] for y in range(rows)]
    for y in range(rows):
        for x in range(columns):
            if not open_cell(cells[y][x]):
                continue
            choices = palette[:]
            rng.shuffle(choices)
            for colour in choices:
                grid[y][x] = colour
                if not line_of_three(grid, x, y):
                    break
            else:
                return None
    return grid


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("stage", help="a stage file, rewritten in place")
    parser.add_argument("--seed", type=int, default=1, help="seed of the layout: each gives another board")
    parser.add_argument("--moves", type=int, default=4, help="swaps that make a match the board must offer")
    parser.add_argument("--dry-run", action="store_true", help="print the file instead of writing it")
    args = parser.parse_args(argv)

    with open(args.stage, encoding="utf-8-sig") as f:
        records = [line.rstrip("\r\n").split(",") for line in f]
    size = next(r for r in records if r[0] == "Puzzle Size")
    columns, rows = int(size[1]), int(size[2])
    palette = [c for c in next(r for r in records if r[0] == "Tile List")[1:] if c in COLOURS]
    palette = list(dict.fromkeys(palette))
    # Every record but the keyed ones is a board row; only a line with nothing on it is skipped.
    board = [i for i, r in enumerate(records) if r[0] not in KEYS and (len(r) > 1 or r[0].strip())][:rows]
    cells = [(records[i] + [""] * columns)[:columns] for i in board]
    cells += [[""] * columns for _ in range(rows - len(cells))]

    rng = random.Random(args.seed)
    for _ in range(1000):
        grid = lay(rows, columns, cells, palette, rng)
        if grid and swaps_that_match(grid) >= args.moves:
            break
    else:
        sys.exit("no layout with %d matching swaps in 1000 tries" % args.moves)
    for row, i in enumerate(board):
        for x in range(min(columns, len(records[i]))):
            if open_cell(records[i][x]):
                kept = [t for t in tokens(records[i][x]) if t != "Normal"]
                records[i][x] = "+".join([grid[row][x]] + kept)
    text = "".join(",".join(r) + "\n" for r in records)
    if args.dry_run:
        sys.stdout.write(text)
    else:
        with open(args.stage, "w", encoding="utf-8", newline="") as f:
            f.write(text)
    print("%s: %d swaps that make a match" % (args.stage, swaps_that_match(grid)), file=sys.stderr)


if __name__ == "__main__":
    main(sys.argv[1:])
