"""Writes eggs, gift pictures, shop icons and boost badges."""

from svgkit import Svg, WHITE, base, dark, el, group, resources_dir, rounded_star_path
from eggs import GRADES, egg, ribbon_bow
import glyphs
import items

ICON = 256


def icon(draw):
    d = Svg(ICON, ICON)
    for e in draw(d):
        d.add(e)
    return d


def egg_picture(grade, ribbon=False):
    return icon(lambda d: egg(d, grade, 128, 136, 168, 212, ribbon=ribbon))


def several(draw_one, n, s):
    """n copies of an item fanned out, for packs."""
    def draw(d):
        out = []
        spots = {2: [(-40, 10), (40, 10)], 3: [(-56, 20), (56, 20), (0, -10)]}[n]
        for dx, dy in spots:
            out.extend(draw_one(d, 128 + dx, 138 + dy, s))
        return out
    return draw


def with_ad(draw):
    return lambda d: draw(d) + items.ad_badge(d, 160, 190, 56)


SHOP_ICONS = {
    # advert items carry the play badge; packs show several pieces
    "Cow Bottle Ad": with_ad(lambda d: items.milk(d, 120, 128, 82)),
    "Cow Bottle Pack": several(items.milk, 3, 58),
    "Boom Ball Ad": with_ad(lambda d: items.bomb_item(d, 120, 138, 80)),
    "Boom Ball Pack": several(items.bomb_item, 3, 54),
    "Vita Potion Ad": with_ad(lambda d: items.drink_item(d, 120, 128, 84)),
    "Vita Potion Pack": several(items.drink_item, 3, 54),
    "Sneaker Ad": with_ad(lambda d: items.shoes(d, 140, 120, 82)),
    "Sneaker Pack": several(items.shoes, 2, 60),
    "Puzzle Kit": lambda d: items.package(d, 128, 130, 100),
    "Puzzle Kit Deluxe": lambda d: items.package(d, 128, 130, 104, deluxe=True),
    "Breeder Focus Ad": with_ad(lambda d: items.focus_badge(d, 120, 120, 90)),
    "Breeder Focus": lambda d: items.focus_badge(d, 128, 128, 100),
    "Sparkle Pouch": lambda d: items.pouch(d, 128, 120, 100),
    "Mystery Egg": lambda d: mystery_egg(d),
    "Speckled Egg": lambda d: egg(d, "Common", 128, 136, 168, 212),
    "Speckled Egg Basket": lambda d: items.basket(d, 128, 140, 100),
    "Wavy Egg": lambda d: egg(d, "Rare", 128, 136, 168, 212),
    "Starry Egg": lambda d: egg(d, "Epic", 128, 136, 168, 212),
    "Golden Egg": lambda d: egg(d, "Legend", 128, 136, 168, 212),
}


def mystery_egg(d):
    out = egg(d, "Common", 128, 136, 168, 212)
    parts, w = glyphs.glyph_run("?", 0, 0, 96, base("lavender"), outline=dark("lavender"))
    out.append(group(parts, transform="translate(%.1f 92)" % (128 - w / 2)))
    return out


def boost_badge(factor):
    """A round lemon badge reading x<factor>."""
    d = Svg(200, 200)
    d.add(d.soft(("path", {"d": rounded_star_path(100, 100, 92, 74, n=12)}), base("lemon"), outline=dark("lemon")))
    d.add(el("circle", cx=100, cy=100, r=62, fill=base("strawberry"), stroke=dark("strawberry"), stroke_width=5))
    parts, w = glyphs.glyph_run("x%d" % factor, 0, 0, 64, WHITE, outline=dark("strawberry"))
    d.add(group(parts, transform="translate(%.1f 68)" % (100 - w / 2)))
    d.add(d.gloss(72, 66, 20, 9))
    return d


# Boost factors that can be in force: the advert and shop boosts are x2, and one entry exists per
# distinct factor, so only x2 occurs today; x3, x4 and x6 cover a later x3 item running with it.
BOOST_FACTORS = (2, 3, 4, 6)


def main():
    res = resources_dir()
    for grade in GRADES:
        egg_picture(grade).save(res, "Egg/" + grade)
        egg_picture(grade, ribbon=True).save(res, "Gift/" + grade)
    gifts = {
        "Gem": lambda d: items.gem(d, 128, 124, 96),
        "Milk": lambda d: items.milk(d, 128, 132, 96),
        "Bomb": lambda d: items.bomb_item(d, 128, 140, 92),
        "Drink": lambda d: items.drink_item(d, 128, 136, 96),
        "Shoes": lambda d: items.shoes(d, 138, 128, 92),
        "ItemPackage": lambda d: items.package(d, 128, 130, 100),
        "Egg": lambda d: mystery_egg(d) + ribbon_bow(d, 128, 38, 84),
    }
    for name, draw in gifts.items():
        icon(draw).save(res, "Gift/" + name)
    for name, draw in SHOP_ICONS.items():
        icon(draw).save(res, "Shop/Icon/" + name)
    for f in BOOST_FACTORS:
        boost_badge(f).save(res, "Shop/Boostx%d" % f)


if __name__ == "__main__":
    main()
