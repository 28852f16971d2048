#!/usr/bin/env python3
"""Writes the game's object templates, animator controllers and catalog entries.

Geometry comes from the gameplay configuration (assets/configs/GameplayConfig.json) so the backpack's limit
line, its outline and the spawn zone always agree with the tuning. Templates are generated rather than
hand-edited because many share a shape: 21 items, four enemies, five effects.

World layout (portrait 1080 x 1920, the gameplay camera shows 10 x 17.8 world units, 108 px per unit):
  battlefield road   world y 2.64 .. 3.34, units' feet at y 3.0 (their transforms 0.5 above)
  backpack opening   x -3.45 .. 3.45, y -7.30 .. 1.56 (backpack object at backpackPosition); its drawing ends
                     at x +-3.85 and y -7.74, which leaves the throw bands beside it and below it clear
  spawn zone         world y 1.98, between the rim and the road
Everything the simulation shows hangs under its view parent, scaled by 0.6: template sizes below are in the
parent's local units (world / 0.6) unless said otherwise.

Run from the repository root after make_config.py: python3 tools/art/make_templates.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sprites import (BACKPACK_CORNER, BACKPACK_INNER, BACKPACK_SIZE, BADGE_RADIUS,  # noqa: E402
                          BADGES)  # the badges' and the backpack opening's places are drawn there

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
TEMPLATES = os.path.join(ASSETS, "templates")

# The simulation's view parent is scaled by this; templates are drawn in its local units.
PARENT_SCALE = 0.6

CONFIG = json.load(open(os.path.join(ASSETS, "configs", "GameplayConfig.json")))["config"]

catalog_game = {}
written = []


def local(world):
    return world / PARENT_SCALE


def r(value, digits=4):
    return round(value, digits)


def write_json(relative, document):
    path = os.path.join(ASSETS, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(document, f, indent=2)
        f.write("\n")
    written.append(relative)


def template(key, relative, document):
    write_json("templates/" + relative, document)
    catalog_game[key] = {"file": "templates/" + relative, "kind": "template"}


def sprite(key, relative, world_size=None, pixels=None, local_size=None, pivot=None, pixels_per_unit=None):
    """A sprite entry: pixelsPerUnit chosen so that `pixels` (the image's longer edge, or the edge meant)
    cover `local_size` units of the object it is drawn on."""
    entry = {"file": "sprites/" + relative, "kind": "sprite"}
    if pixels_per_unit is None:
        if local_size is None:
            local_size = local(world_size)
        pixels_per_unit = pixels / local_size
    entry["pixelsPerUnit"] = r(pixels_per_unit, 3)
    if pivot is not None:
        entry["pivot"] = [r(pivot[0]), r(pivot[1])]
    catalog_game[key] = entry
    return pixels_per_unit


def rect(anchor_min, anchor_max, size=(0, 0), position=(0, 0), pivot=None):
    c = {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
         "sizeDelta": list(size), "anchoredPosition": list(position)}
    if pivot is not None:
        c["pivot"] = list(pivot)
    return c


def stretch():
    return rect((0, 0), (1, 1))


def world_canvas():
    """Labels and bars in the world draw through a world-space canvas, over the units and projectiles."""
    return [{"type": "Canvas", "renderMode": "WorldSpace", "sortingLayer": "Effects"}] if WORLD_CANVAS else []


def text(value, size, colour="#FFFFFF", bold=True, alignment="MiddleCenter", outline=0):
    c = {"type": "Text", "text": value, "fontSize": size, "fontStyle": "Bold" if bold else "Normal",
         "alignment": alignment, "color": colour, "raycastTarget": False}
    if outline:
        c.update({"outlineWidth": outline, "outlineColor": "#1F2430"})
    return c


# Labels drawn over the battlefield or the backpack get a dark rim: white digits vanish over clouds.
WORLD_LABEL_OUTLINE = 6


def image(sprite_key=None, colour=None, raycast=False):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite_key:
        c["sprite"] = sprite_key
    if colour:
        c["color"] = colour
    return c


def node(name, components=None, children=None, position=None, scale=None, rotation=None, tag=None, active=None):
    n = {"name": name}
    if tag:
        n["tag"] = tag
    if active is not None:
        n["active"] = active
    t = {}
    if position is not None:
        t["position"] = [r(p) for p in position]
    if rotation is not None:
        t["rotation"] = rotation
    if scale is not None:
        t["scale"] = [r(s) for s in scale]
    if t:
        n["transform"] = t
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def sound(clip, volume, pitch=None, play_on_awake=False, loop=False, output=None, spatial=True,
          play_while_paused=False):
    """An AudioSource playing the catalog clip `clip`. `pitch` is a (low, high) range drawn from at each play,
    so a sound heard many times a second does not ring like a machine."""
    c = {"type": "AudioSource", "clip": clip, "volume": volume}
    if pitch is not None:
        c["pitch"] = list(pitch)
    if play_on_awake:
        c["playOnAwake"] = True
    if loop:
        c["loop"] = True
    if output is not None:
        c["output"] = output
    if not spatial:
        c["spatial"] = False
    if play_while_paused:
        c["playWhilePaused"] = True
    return c


def sound_node(name, clip, volume, **options):
    """A child holding one sound, for a component on its parent that plays it when the game says so."""
    return node(name, components=[sound(clip, volume, **options)])


def press_sound():
    # Buttons sound their press even while a popup pauses the game, centred rather than placed in the world.
    return sound("UiPress_Sound", 0.6, (0.97, 1.03), spatial=False, play_while_paused=True)


def button():
    return [{"type": "Button"}, press_sound()]


# -------------------------------------------------------------------------------------------- audio

# The game's clips (tools/audio/make-clips writes them), key stem and file stem alike.
SOUNDS = ["SwordLaunch", "AxeLaunch", "BombLaunch", "CrossbowLaunch", "PeaLaunch", "Hit", "EnemyDeath", "HeroDeath",
          "Explosion", "Merge", "Throw", "Land", "LimitWarning", "NewWave", "Defeat", "UiPress", "MusicDay",
          "MusicNight"]


def register_sounds():
    for stem in SOUNDS:
        catalog_game[f"{stem}_Sound"] = {"file": f"audio/{stem}.ogg", "kind": "audio"}


# ------------------------------------------------------------------------------------------ sprites

def register_sprites():
    for level in (1, 2, 3):
        for kind, stem in (("Sword", "sword"), ("Axe", "axe"), ("Bomb", "bomb"), ("Shield", "shield"),
                           ("Crossbow", "crossbow"), ("RuneAttack", "rune_attack"), ("RuneDefense", "rune_defense")):
            sprite(f"{kind}_{level}_Sprite", f"items/{stem}_{level}.svg", world_size=ITEM_WORLD, pixels=128)
        sprite(f"CrossbowArrow_{level}_Sprite", f"projectiles/arrow_{level}.svg", world_size=0.9, pixels=128)
    sprite("EnemyProjectile_Sprite", "projectiles/pea.svg", world_size=0.34, pixels=48)
    for key, stem, (w, h), world_h in UNIT_SPRITES:
        # Pivot at the feet: the unit's transform stands 0.5 world units above them (see UNIT_FEET).
        sprite(f"{key}_Sprite", f"units/{stem}.svg", world_size=world_h, pixels=h, pivot=(0.5, 0.02))
    # The background pictures fill the camera's view (10 x 17.8 world units) with a little to spare.
    for i in (1, 2):
        sprite(f"Background_{i}", f"world/background_{i}.svg", local_size=local(10.02), pixels=1080)
    sprite("Backpack_Sprite", "world/backpack.svg", local_size=local(BACKPACK_INNER_HALF_WIDTH * 2),
           pixels=BACKPACK_INNER[2] - BACKPACK_INNER[0])
    sprite("LimitLine_Sprite", "world/limit_line.svg", local_size=local(BACKPACK_INNER_HALF_WIDTH * 2), pixels=900)
    # Stretched over each throw zone by its object's scale: 100 px to one local unit.
    sprite("ThrowBand_Sprite", "world/throw_band.svg", pixels_per_unit=100)
    sprite("ThrowBin_Sprite", "ui/icon_bin.svg", local_size=local(THROW_ICON_WORLD), pixels=128)
    sprite("StatPlate_Sprite", "ui/stat_plate.svg", local_size=local(1.5), pixels=360)
    sprite("AttackIcon_Sprite", "ui/icon_attack.svg", local_size=local(0.5), pixels=96)
    sprite("DefenseIcon_Sprite", "ui/icon_defense.svg", local_size=local(0.5), pixels=96)
    for key, stem in (("HpBack_Sprite", "hp_back"), ("HpFillHero_Sprite", "hp_fill_hero"),
                      ("HpFillEnemy_Sprite", "hp_fill_enemy")):
        sprite(key, f"world/{stem}.svg", pixels_per_unit=100)
    for key, stem in (("Spark_Sprite", "spark"), ("Puff_Sprite", "puff"), ("Shard_Sprite", "shard"),
                      ("Ring_Sprite", "ring")):
        sprite(key, f"fx/{stem}.svg", pixels_per_unit=64)
    for key, stem in (("Panel_Sprite", "panel"), ("Ribbon_Sprite", "ribbon"), ("ButtonGreen_Sprite", "button_green"),
                      ("ButtonSettings_Sprite", "button_settings"), ("ButtonClose_Sprite", "button_close"),
                      ("Skull_Sprite", "skull"), ("Logo_Sprite", "logo"), ("UiAttackIcon_Sprite", "icon_attack"),
                      ("ButtonSwitch_Sprite", "button_switch"),
                      ("UiDefenseIcon_Sprite", "icon_defense")):
        sprite(key, f"ui/{stem}.svg", pixels_per_unit=100)


# ------------------------------------------------------------------------------------------- camera

def camera():
    template("GameplayCamera", "game/GameplayCamera.json", node(
        "GameplayCamera", tag="MainCamera", position=(0, 0, -10),
        components=[{"type": "Camera", "orthographicSize": 8.9, "backgroundColor": "#1B2233"}]))


# -------------------------------------------------------------------------------------------- units

# Distance from a unit's transform down to its feet, world units.
UNIT_FEET = 0.5
# key, sprite file stem, sprite pixels (w, h), height in world units.
UNIT_SPRITES = [
    ("Hero", "hero", (200, 240), 1.75),
    ("EnemyNormal", "enemy_normal", (140, 192), 1.2),
    ("EnemyRange", "enemy_range", (140, 204), 1.3),
    ("EnemyElite", "enemy_elite", (160, 224), 1.6),
    ("EnemyBoss", "enemy_boss", (240, 310), 2.5),
]


def clip(length, loop, curves):
    return {"length": length, "loop": loop,
            "curves": [{"path": "Body", "property": p, "keys": keys} for p, keys in curves]}


def unit_controller(key, facing):
    """Idle, walk, attack and damage states driven by IsMoving, IsAttacking and IsDamaged. Every clip
    writes every property the others animate, so a state never inherits another's pose."""
    rest_y = r(-local(UNIT_FEET))
    still = lambda length: [("localPosition.x", [[0, 0]]), ("localRotation", [[0, 0]]),
                            ("color.g", [[0, 1]]), ("color.b", [[0, 1]])]
    idle = clip(1.2, True, still(1.2) + [("localPosition.y", [[0, rest_y]]),
                                         ("localScale.y", [[0, 1], [0.6, 1.035], [1.2, 1]])])
    bob = r(rest_y + 0.1)
    walk = clip(0.5, True, [("localPosition.x", [[0, 0]]), ("color.g", [[0, 1]]), ("color.b", [[0, 1]]),
                            ("localScale.y", [[0, 1]]),
                            ("localPosition.y", [[0, rest_y], [0.125, bob], [0.25, rest_y], [0.375, bob], [0.5, rest_y]]),
                            ("localRotation", [[0, 0], [0.125, 5], [0.25, 0], [0.375, -5], [0.5, 0]])])
    attack = clip(0.32, False, [("localPosition.y", [[0, rest_y]]), ("localScale.y", [[0, 1]]),
                                ("color.g", [[0, 1]]), ("color.b", [[0, 1]]),
                                ("localPosition.x", [[0, 0], [0.08, 0.45 * facing], [0.32, 0]]),
                                ("localRotation", [[0, 0], [0.08, -12 * facing], [0.32, 0]])])
    damaged = clip(0.3, False, [("localPosition.y", [[0, rest_y]]), ("localScale.y", [[0, 0.92], [0.3, 1]]),
                                ("localRotation", [[0, 0]]),
                                ("localPosition.x", [[0, 0], [0.06, -0.2 * facing], [0.3, 0]]),
                                ("color.g", [[0, 0.3], [0.3, 1]]), ("color.b", [[0, 0.3], [0.3, 1]])])
    controller = {
        "parameters": [{"name": "IsMoving", "default": False}, {"name": "IsAttacking", "default": False},
                       {"name": "IsDamaged", "default": False}],
        "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": idle}, {"name": "Walk", "clip": walk},
                   {"name": "Attack", "clip": attack, "behaviours": ["UnitAttack"]},
                   {"name": "Damaged", "clip": damaged, "behaviours": ["UnitDamaged"]}],
        "transitions": [
            {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "IsMoving", "value": True}]},
            {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "IsMoving", "value": False}]},
            {"from": "Attack", "to": "Idle", "exitTime": 1.0},
            {"from": "Damaged", "to": "Idle", "exitTime": 1.0},
            {"from": "Any", "to": "Damaged", "conditions": [{"parameter": "IsDamaged", "value": True}]},
            {"from": "Any", "to": "Attack", "conditions": [{"parameter": "IsAttacking", "value": True}]},
        ],
    }
    relative = f"animations/{key}.json"
    write_json(relative, controller)
    catalog_game[key] = {"file": relative, "kind": "animator"}


def unit(key, world_h, pixels, controller, bar_world_width, fill_sprite, hp_text, hitbox_world):
    w_px, h_px = pixels
    world_w = world_h * w_px / h_px
    body_y = -local(UNIT_FEET)
    hb_w, hb_h = hitbox_world
    # The hit box stands on the feet; it is a trigger so projectiles pass through and only report contacts.
    hitbox = node("Hitbox", position=(0, local(hb_h / 2 - UNIT_FEET), 0),
                  components=[{"type": "BoxCollider2D", "size": [r(local(hb_w)), r(local(hb_h))], "isTrigger": True}])
    # Hit points above the head: a world-space canvas, 100 canvas units to one local unit. The bar and the
    # number hang from "Lift", which the view raises when the label would cover a neighbour's.
    bar_w = local(bar_world_width) * 100
    hp = node("HpCanvas", position=(0, local(world_h - UNIT_FEET + 0.22), 0), scale=(0.01, 0.01, 1), components=[
        *world_canvas(), rect((0.5, 0.5), (0.5, 0.5), (bar_w, 90))],
        children=[node("Lift", components=[stretch()], children=[
            node("Bar", components=[rect((0, 0), (1, 0), (0, 36), (0, 18), (0.5, 0.5)), image("HpBack_Sprite")],
                 children=[node("Fill", tag="HpBar", components=[stretch(), image(fill_sprite)])]),
            node("HpText", components=[rect((0, 1), (1, 1), (0, 56), (0, -20), (0.5, 0.5)),
                                        text(str(hp_text), 46, outline=WORLD_LABEL_OUTLINE)]),
        ])])
    template(key, f"game/{key}.json", node(key, tag="Unit", components=[
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "Animator", "controller": controller},
        # Heard whenever the unit takes a blow.
        sound("Hit_Sound", 0.5, (0.9, 1.1))],
        children=[
            node("Body", position=(0, body_y, 0),
                 components=[{"type": "SpriteRenderer", "sprite": f"{key}_Sprite", "sortingLayer": "Units"}]),
            hitbox, hp]))
    del world_w


def units():
    unit_controller("HeroAnimator", 1)
    unit_controller("EnemyAnimator", -1)
    cfg = CONFIG
    specs = {
        "Hero": ("HeroAnimator", 1.3, "HpFillHero_Sprite", cfg["hero"]["hp"], (0.9, 1.6)),
        "EnemyNormal": ("EnemyAnimator", 0.9, "HpFillEnemy_Sprite", cfg["enemyNormal"]["hp"], (0.75, 1.1)),
        "EnemyRange": ("EnemyAnimator", 0.9, "HpFillEnemy_Sprite", cfg["enemyRange"]["hp"], (0.75, 1.2)),
        "EnemyElite": ("EnemyAnimator", 1.1, "HpFillEnemy_Sprite", cfg["enemyElite"]["hp"], (0.9, 1.5)),
        "EnemyBoss": ("EnemyAnimator", 1.6, "HpFillEnemy_Sprite", cfg["enemyBoss"]["hp"], (1.5, 2.3)),
    }
    for key, stem, pixels, world_h in UNIT_SPRITES:
        controller, bar, fill, hp, hitbox = specs[key]
        unit(key, world_h, pixels, controller, bar, fill, hp, hitbox)


# -------------------------------------------------------------------------------------------- items

ITEM_WORLD = 1.6
ITEM_PPU = 128 / local(ITEM_WORLD)

# Collider outlines in the sprite's pixels (128 x 128, y down), convex, at most 8 points.
ITEM_SHAPES = {
    "Sword": {1: [(54, 2), (74, 2), (90, 30), (90, 41), (72, 104), (64, 122), (56, 104), (38, 41)],
              2: [(54, 2), (74, 2), (94, 30), (94, 41), (74, 104), (64, 122), (54, 104), (34, 41)],
              3: [(54, 2), (74, 2), (100, 30), (100, 41), (76, 104), (64, 122), (52, 104), (28, 41)]},
    "Axe": {1: [(57, 14), (66, 18), (118, 6), (122, 40), (116, 80), (71, 120), (57, 120)],
            2: [(18, 16), (57, 12), (118, 6), (122, 40), (116, 80), (71, 120), (57, 120), (16, 66)],
            3: [(18, 16), (57, 12), (118, 6), (122, 40), (116, 80), (71, 120), (57, 120), (16, 66)]},
    "Shield": {lv: [(64, 4), (117, 13), (116, 50), (100, 92), (64, 124), (28, 92), (12, 50), (11, 13)] for lv in (1, 2, 3)},
    "Crossbow": {lv: [(6, 58), (88, 8), (104, 6), (124, 62), (104, 122), (88, 120), (22, 92), (4, 88)] for lv in (1, 2, 3)},
    "RuneAttack": {lv: [(64, 8), (110, 32), (114, 84), (70, 120), (20, 102), (12, 46)] for lv in (1, 2, 3)},
    "RuneDefense": {lv: [(64, 8), (110, 32), (114, 84), (70, 120), (20, 102), (12, 46)] for lv in (1, 2, 3)},
}
# The bomb is round: centre and radius in sprite pixels.
BOMB_CIRCLE = (60, 72, 46)


def convex_hull(points):
    points = sorted(set(points))
    if len(points) <= 2:
        return points
    cross = lambda o, a, b: (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in points:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(points):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def at_most(hull, count):
    """Drops the vertices that add least area until the hull has count of them (physics polygons take 8)."""
    hull = list(hull)
    while len(hull) > count:
        def loss(i):
            a, b, c = hull[i - 1], hull[i], hull[(i + 1) % len(hull)]
            return abs((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]))
        hull.pop(min(range(len(hull)), key=loss))
    return hull


def item_outline(kind, level):
    """The drawn outline with the level badge: convex, at most 8 points, in sprite pixels."""
    import math
    badge_key = {"RuneAttack": "rune", "RuneDefense": "rune"}.get(kind, kind.lower())
    cx, cy = BADGES[badge_key]
    ring = [(cx + BADGE_RADIUS * math.cos(a * math.pi / 4), cy + BADGE_RADIUS * math.sin(a * math.pi / 4)) for a in range(8)]
    return at_most(convex_hull(list(ITEM_SHAPES[kind][level]) + ring), 8)


def px_to_local(x, y):
    return [r((x - 64) / ITEM_PPU), r((64 - y) / ITEM_PPU)]


# What a weapon sounds as it leaves the backpack: clip, volume, pitch range. Shared by its three levels.
LAUNCH_SOUNDS = {
    "Sword": ("SwordLaunch_Sound", 0.45, (0.92, 1.08)),
    "Axe": ("AxeLaunch_Sound", 0.5, (0.92, 1.08)),
    "Bomb": ("BombLaunch_Sound", 0.5, (0.94, 1.06)),
    "CrossbowArrow": ("CrossbowLaunch_Sound", 0.45, (0.94, 1.06)),
    "EnemyProjectile": ("PeaLaunch_Sound", 0.4, (0.9, 1.1)),
}


def item(kind, level, throwable):
    key = f"{kind}_{level}"
    if kind == "Bomb":
        cx, cy, radius = BOMB_CIRCLE
        collider = {"type": "CircleCollider2D", "radius": r(radius / ITEM_PPU), "offset": px_to_local(cx, cy)}
    else:
        collider = {"type": "PolygonCollider2D", "points": [px_to_local(x, y) for x, y in item_outline(kind, level)]}
    collider.update({"friction": 0.55, "bounciness": 0.05})
    components = [
        {"type": "Rigidbody2D", "mass": 1.0, "drag": 0.2, "angularDrag": 0.6},
        {"type": "SpriteRenderer", "sprite": f"{key}_Sprite", "sortingLayer": "Items"},
    ]
    if throwable and PROJECTILE_VIEW:
        components.append({"type": "ProjectileView"})
    if throwable:
        components.append(sound(*LAUNCH_SOUNDS[kind]))
    # The collider sits two levels below the root: a touch finds the item through its collider's grandparent.
    # "Countdown" shows the seconds left to an item over the limit line; the view keeps it upright.
    countdown = node("Countdown", active=False, scale=(0.01, 0.01, 1), components=[
        *world_canvas(), rect((0.5, 0.5), (0.5, 0.5), (160, 90)), text("", 64, outline=WORLD_LABEL_OUTLINE)])
    template(key, f"items/{key}.json", node(key, tag="Item", components=components, children=[
        node("Body", children=[node("Collider", components=[collider])]), countdown]))


def projectile(key, sprite_key, collider, launch_sound):
    components = [{"type": "Rigidbody2D", "gravityScale": 0.0, "freezeRotation": True},
                  {"type": "SpriteRenderer", "sprite": sprite_key, "sortingLayer": "Projectiles"}]
    if PROJECTILE_VIEW:
        components.append({"type": "ProjectileView"})
    components.append(sound(*LAUNCH_SOUNDS[launch_sound]))
    # One level below the root: never mistaken for an item by a touch.
    template(key, f"projectiles/{key}.json", node(key, tag="Projectile", components=components,
                                                  children=[node("Collider", components=[collider])]))


def items():
    for level in (1, 2, 3):
        for kind in ("Sword", "Axe", "Bomb"):
            item(kind, level, True)
        for kind in ("Shield", "Crossbow", "RuneAttack", "RuneDefense"):
            item(kind, level, False)
        length = local(0.9)
        projectile(f"CrossbowArrow_{level}", f"CrossbowArrow_{level}_Sprite",
                   {"type": "BoxCollider2D", "size": [r(length * 0.9), r(length * 0.22)], "isTrigger": True},
                   "CrossbowArrow")
    projectile("EnemyProjectile", "EnemyProjectile_Sprite",
               {"type": "CircleCollider2D", "radius": r(local(0.15)), "isTrigger": True}, "EnemyProjectile")


# ------------------------------------------------------------------------------------ background, backpack

BACKPACK_INNER_HALF_WIDTH = 3.45
# The throw zones reach past the screen's edges (half width 5, half height 8.9) so a shake shows no gap.
THROW_ZONE_REACH_X = 5.4
THROW_ZONE_REACH_Y = 9.3
THROW_ICON_WORLD = 0.9
THROW_BAND_COLOUR = "#FF4D4D2E"


def background():
    # Day and night each have their tune; BackgroundMusic crossfades between them as the picture changes.
    # Music goes to its own output so the music switch silences it alone.
    music = dict(loop=True, output="music", spatial=False)
    template("Background", "game/Background.json", node("Background", components=[
        {"type": "SpriteRenderer", "sprite": "Background_1", "sortingLayer": "Background"},
        {"type": "BackgroundMusic", "dayMusic": {"path": "DayMusic", "component": "AudioSource"},
         "nightMusic": {"path": "NightMusic", "component": "AudioSource"}}],
        children=[
            sound_node("DayMusic", "MusicDay_Sound", 0.5, play_on_awake=True, **music),
            sound_node("NightMusic", "MusicNight_Sound", 0.5, **music),
        ]))


def backpack():
    w, h = BACKPACK_SIZE
    x0, y0, x1, y1 = BACKPACK_INNER
    ppu = (x1 - x0) / local(BACKPACK_INNER_HALF_WIDTH * 2)  # backpack sprite pixels per local unit (scale 1)

    def pt(x_px, y_px):  # sprite pixels (pivot at the centre) to the backpack's local units
        return [r((x_px - w / 2) / ppu), r((h / 2 - y_px) / ppu)]

    # The inner outline of the drawing: straight walls, the bottom corners rounded (two points per corner).
    c = BACKPACK_CORNER
    outline = [pt(x0, y0), pt(x0, y1 - c), pt(x0 + c * 0.13, y1 - c * 0.5), pt(x0 + c * 0.5, y1 - c * 0.13),
               pt(x0 + c, y1), pt(x1 - c, y1), pt(x1 - c * 0.5, y1 - c * 0.13), pt(x1 - c * 0.13, y1 - c * 0.5),
               pt(x1, y1 - c), pt(x1, y0)]
    position = CONFIG["backpackPosition"]
    scale = CONFIG["backpackScale"]
    # Heights inside the backpack object: world = position + local * 0.6 * scale.
    to_local_y = lambda world_y: (world_y - position["y"]) / (PARENT_SCALE * scale["y"])
    to_local_x = lambda world_x: world_x / (PARENT_SCALE * scale["x"])
    to_world_y = lambda local_y: position["y"] + local_y * PARENT_SCALE * scale["y"]
    line_y = to_local_y(CONFIG["limitLinePosition"])
    top = outline[0][1]
    if not (outline[1][1] < line_y < top):
        sys.exit(f"limit line at local y {line_y:.2f} is outside the backpack opening (top {top:.2f})")
    stats_y = to_local_y(2.15)

    def stat(name, x_world, icon, field):
        x = to_local_x(x_world)
        return node(name, position=(x, stats_y, 0), children=[
            node("Plate", components=[{"type": "SpriteRenderer", "sprite": "StatPlate_Sprite", "sortingLayer": "BackpackFront"}]),
            node("Icon", position=(-local(0.5), 0, 0),
                 components=[{"type": "SpriteRenderer", "sprite": icon, "sortingLayer": "BackpackFront", "order": 1}]),
            # Wide enough for six digits: late games reach attack values in the thousands.
            node("Label", position=(local(0.25), 0, 0), scale=(0.01, 0.01, 1), components=[
                *world_canvas(), rect((0.5, 0.5), (0.5, 0.5), (190, 70)), text("0", 46, outline=WORLD_LABEL_OUTLINE)]),
        ])

    # Where letting go of a dragged item throws it: beside the opening's walls at any height, and below its
    # bottom (the touch rule reads the outline's bounds). Shown only while an item is dragged.
    inner_x = BACKPACK_INNER_HALF_WIDTH
    inner_bottom = to_world_y(outline[4][1])
    outer_x = (w / 2 - (x0 - 40)) / ppu * PARENT_SCALE * scale["x"]
    outer_bottom = to_world_y(pt(0, y1 + 44)[1])

    def band(name, x_from, x_to, y_from, y_to, icon_at):
        cx, cy = (x_from + x_to) / 2, (y_from + y_to) / 2
        return node(name, position=(to_local_x(cx), to_local_y(cy), 0), children=[
            node("Band", scale=(to_local_x(x_to - x_from), (y_to - y_from) / PARENT_SCALE, 1), components=[
                {"type": "SpriteRenderer", "sprite": "ThrowBand_Sprite", "sortingLayer": "BackpackFront",
                 "order": 2, "color": THROW_BAND_COLOUR}]),
            node("Icon", position=(to_local_x(icon_at[0] - cx), (icon_at[1] - cy) / PARENT_SCALE, 0), components=[
                {"type": "SpriteRenderer", "sprite": "ThrowBin_Sprite", "sortingLayer": "BackpackFront", "order": 3,
                 "color": "#FFFFFFA0"}]),
        ])

    side_icon_x = (outer_x + 5.0) / 2
    middle_y = (CONFIG["limitLinePosition"] + inner_bottom) / 2
    zones = node("ThrowZones", active=False, children=[
        band("Left", -THROW_ZONE_REACH_X, -inner_x, -THROW_ZONE_REACH_Y, THROW_ZONE_REACH_Y, (-side_icon_x, middle_y)),
        band("Right", inner_x, THROW_ZONE_REACH_X, -THROW_ZONE_REACH_Y, THROW_ZONE_REACH_Y, (side_icon_x, middle_y)),
        band("Bottom", -inner_x, inner_x, -THROW_ZONE_REACH_Y, inner_bottom, (0, (outer_bottom - 8.9) / 2)),
    ])

    components = [
        {"type": "SpriteRenderer", "sprite": "Backpack_Sprite", "sortingLayer": "Backpack"},
        {"type": "EdgeCollider2D", "points": outline, "friction": 0.6},
    ]
    if BACKPACK_VIEW:
        components.append(dict({"type": "BackpackView"}, **BACKPACK_VIEW))
    components.append({"type": "BackpackSounds",
                       "landSound": {"path": "LandSound", "component": "AudioSource"},
                       "throwSound": {"path": "ThrowSound", "component": "AudioSource"},
                       "limitWarningSound": {"path": "LimitWarningSound", "component": "AudioSource"}})
    template("Backpack", "game/Backpack.json", node("Backpack", tag="Backpack", components=components, children=[
        node("LimitLine", position=(0, line_y, 0),
             components=[{"type": "SpriteRenderer", "sprite": "LimitLine_Sprite", "sortingLayer": "BackpackFront"}]),
        stat("AttackStat", -4.1, "AttackIcon_Sprite", "attack"),
        stat("DefenseStat", 4.1, "DefenseIcon_Sprite", "defense"),
        zones,
        # An item landing in the backpack, one thrown out of it, and an item starting to flash above the limit
        # line; BackpackSounds pans each by where the item is.
        sound_node("LandSound", "Land_Sound", 0.5, pitch=(0.9, 1.1)),
        sound_node("ThrowSound", "Throw_Sound", 0.6, pitch=(0.94, 1.06)),
        sound_node("LimitWarningSound", "LimitWarning_Sound", 0.7),
    ]))


# ------------------------------------------------------------------------------------------- effects

def particles(sprite_key, colour, burst, speed, size, lifetime, duration, gravity=0.0, play_on_awake=False):
    return {"type": "ParticleSystem", "sprite": sprite_key, "sortingLayer": "Effects", "playOnAwake": play_on_awake,
            "main": {"duration": duration, "loop": False, "startLifetime": lifetime, "startSpeed": speed,
                     "startSize": size, "startColor": colour, "gravityModifier": gravity, "burstCount": burst,
                     "maxParticles": max(burst, 1)}}


def effect(key, root, extras, bang=None):
    components = [root]
    if EFFECT_VIEW:
        components.append({"type": "EffectView"})
    # The effect's sound starts with it, so every effect shown is heard once.
    if bang is not None:
        clip, volume, pitch = bang
        components.append(sound(clip, volume, pitch, play_on_awake=True))
    # Extra layers start by themselves when the effect appears; the root's duration decides when it goes.
    children = [node(f"Layer{i + 1}", components=[dict(p, playOnAwake=True)]) for i, p in enumerate(extras)]
    template(key, f"effects/{key}.json", node(key, components=components, children=children))


def effects():
    # Sizes in world units, speeds in units per second: an explosion fills about its blast radius, a dust
    # poof the size of an item, a death a unit's height.
    effect("HeroDeathEffect", particles("Shard_Sprite", "#D9E2EC", 30, 8.0, 0.42, 1.0, 1.3, 0.8),
           [particles("Spark_Sprite", "#FFD23F", 22, 10.0, 0.36, 0.8, 1.3),
            particles("Puff_Sprite", "#8FB4FF", 12, 2.6, 1.4, 1.0, 1.3)],
           ("HeroDeath_Sound", 0.8, None))
    effect("EnemyDeathEffect", particles("Puff_Sprite", "#E9E3F2", 16, 3.6, 1.1, 0.8, 1.0),
           [particles("Spark_Sprite", "#FFE14A", 16, 8.0, 0.3, 0.6, 1.0),
            particles("Shard_Sprite", "#FF5A36", 10, 6.0, 0.3, 0.8, 1.0, 1.0)],
           ("EnemyDeath_Sound", 0.55, (0.9, 1.1)))
    effect("MergeEffect", particles("Spark_Sprite", "#FFF0A0", 28, 7.0, 0.48, 0.7, 0.9),
           [particles("Ring_Sprite", "#FFFFFF", 8, 2.0, 1.0, 0.55, 0.9),
            particles("Puff_Sprite", "#FFE680", 10, 1.6, 1.3, 0.6, 0.9)],
           ("Merge_Sound", 0.8, (0.97, 1.03)))
    effect("DustPoofEffect", particles("Puff_Sprite", "#E6D3B0", 14, 2.6, 0.9, 0.7, 0.8),
           [particles("Puff_Sprite", "#B89A6A", 8, 1.4, 0.6, 0.6, 0.8)])
    effect("ExplosionEffect", particles("Puff_Sprite", "#FF8A3A", 22, 6.5, 1.4, 0.7, 1.1),
           [particles("Spark_Sprite", "#FFE14A", 28, 11.0, 0.38, 0.6, 1.1),
            particles("Puff_Sprite", "#5A5060", 12, 2.4, 1.6, 1.0, 1.1, -0.1),
            particles("Shard_Sprite", "#3A3A48", 12, 9.0, 0.26, 0.8, 1.1, 1.2)],
           ("Explosion_Sound", 0.9, (0.92, 1.06)))


# ---------------------------------------------------------------------------------------------- UI

def popup_panel(title, children_extra, size=(840, 800)):
    # The panel's dashed frame sits 34 / 760 of its height inside the edge: the title keeps clear of it.
    return node("Panel", components=[rect((0.5, 0.5), (0.5, 0.5), size), image("Panel_Sprite")], children=[
        node("Title", components=[rect((0, 1), (1, 1), (-160, 120), (0, -90 - size[1] * 34 / 760)),
                                  text(title, 80, "#3A2414")]),
    ] + children_extra)


# What the settings popup tells a player, word for word what the game does.
HELP_TEXT = ("Drag an item onto an identical one (same kind, same level) to merge them into one of the next "
             "level, up to level 3.\n"
             "Let go of a dragged item on a red band, beside the backpack or below it, to throw it away.\n"
             "Tap anywhere but on an item to give the backpack a shake.\n"
             "Items above the red line turn red and vanish when their countdown ends.")


def settings_row(name, label, y, key):
    """A labelled on/off switch stored under the player setting `key`."""
    return node(name, components=[rect((0, 1), (1, 1), (-160, 120), (0, -y))], children=[
        node("Label", components=[rect((0, 0), (0.5, 1), (0, 0), (0, 0), (0, 0.5)),
                                  text(label, 52, "#3A2414", alignment="MiddleLeft")]),
        node("Switch", components=[rect((1, 0.5), (1, 0.5), (260, 110), (-130, 0)),
                                   image("ButtonSwitch_Sprite", raycast=True), {"type": "Button"},
                                   {"type": "SettingsSwitch", "preferenceKey": key,
                                    "button": {"path": f"SettingsPopup/Panel/{name}/Switch", "component": "Button"},
                                    "stateText": {"path": f"SettingsPopup/Panel/{name}/Switch/State",
                                                  "component": "Text"},
                                    "face": {"path": f"SettingsPopup/Panel/{name}/Switch", "component": "Image"}},
                                   press_sound()],
             children=[node("State", components=[rect((0, 0), (1, 1), (0, -10), (0, 4)), text("On", 48)])]),
    ])


def legal_link(name, label, anchor_x, component, field):
    # The label is what a finger hits.
    return node(name, components=[rect((anchor_x, 1), (anchor_x, 1), (390, 80), (0, -1175)),
                                  dict(text(label, 36, "#2456B8"), raycastTarget=True), {"type": "Button"},
                                  {"type": component, field: {"path": f"SettingsPopup/Panel/{name}", "component": "Button"},
                                   "addressText": {"path": "SettingsPopup/Panel/Address", "component": "Text"}},
                                  press_sound()],
                children=[node("Underline", components=[rect((0.08, 0), (0.92, 0), (0, 4), (0, 10)),
                                                        image(colour="#2456B8")])])


def core_game_screen():
    fields = CORE_GAME_SCREEN or {}
    screen_components = [stretch()]
    if fields:
        screen_components.append(dict({"type": "CoreGameScreen"}, **fields))
    screen_components.append({"type": "GameScreenSounds",
                              "newWaveSound": {"path": "NewWaveSound", "component": "AudioSource"},
                              "defeatSound": {"path": "DefeatSound", "component": "AudioSource"}})
    settings_size = (900, 1540)
    # The settings popup pauses the game while it is open; its shade takes every touch beneath the panel.
    settings = node("SettingsPopup", active=False, components=[stretch(), {"type": "ModalPause"}], children=[
        node("Shade", components=[stretch(), image(colour="#0B0F1ACC", raycast=True)]),
        popup_panel("Settings", [
            node("Help", components=[rect((0, 1), (1, 1), (-160, 420), (0, -450)),
                                     text(HELP_TEXT, 36, "#3A2414", bold=False, alignment="UpperLeft")]),
            settings_row("Sound", "Sound", 730, SOUND_ENABLED_KEY),
            settings_row("Music", "Music", 870, MUSIC_ENABLED_KEY),
            node("NewGame", components=[rect((0.5, 1), (0.5, 1), (460, 140), (0, -1030)),
                                        image("ButtonGreen_Sprite", raycast=True), *button()],
                 children=[node("Label", components=[rect((0, 0), (1, 1), (0, -10), (0, 6)), text("New game", 56)])]),
            legal_link("TermsOfService", "Terms of Service", 0.27, "TermsOfServiceButton", "_termsOfServiceButton"),
            legal_link("PrivacyPolicy", "Privacy Policy", 0.73, "PrivacyPolicyButton", "_privacyPolicyButton"),
            # Empty unless a link could not be opened: then the address to open by hand.
            node("Address", components=[rect((0, 1), (1, 1), (-160, 130), (0, -1295)),
                                        text("", 28, "#6E4420", bold=False)]),
            node("Version", components=[rect((0, 0), (1, 0), (-160, 50), (0, 120)),
                                        text("", 32, "#8A6A48", bold=False)]),
            node("CloseButton", components=[rect((1, 1), (1, 1), (140, 140), (-10, -10)),
                                            image("ButtonClose_Sprite", raycast=True), *button()]),
        ], size=settings_size),
    ])
    end_game = node("EndGame", components=[stretch(), {"type": "CanvasGroup", "alpha": 0.0, "blocksRaycasts": False,
                                                       "interactable": False}], children=[
        node("Shade", components=[stretch(), image(colour="#0B0F1AB0")]),
        popup_panel("Defeated!", [
            node("Skull", components=[rect((0.5, 1), (0.5, 1), (190, 190), (0, -320)), image("Skull_Sprite")]),
            node("Label", components=[rect((0, 0.5), (1, 0.5), (-160, 70), (0, 40)),
                                      text("Waves completed", 48, "#6E4420")]),
            node("CompletedWaveText", components=[rect((0, 0.5), (1, 0.5), (-160, 170), (0, -70)),
                                                  text("0", 150, "#C9252E")]),
            node("BestText", components=[rect((0, 0.5), (1, 0.5), (-160, 56), (0, -195)),
                                         text("Best 0", 44, "#6E4420")]),
            node("NewBestText", active=False, components=[rect((0, 0.5), (1, 0.5), (-160, 60), (0, -255)),
                                                          text("New best!", 50, "#D08A00")]),
            node("Hint", components=[rect((0, 0), (1, 0), (-160, 70), (0, 130)),
                                     text("Tap anywhere to play again", 42, "#3A2414", bold=False)]),
        ], size=(840, 1000)),
    ])
    # The wave counter and the settings button keep clear of notches and rounded corners.
    safe = node("SafeArea", components=[stretch(), {"type": "SafeAreaContainer", "hasTopSafeArea": True,
                                                    "hasLeftSafeArea": True, "hasRightSafeArea": True}],
                children=[
        node("WaveBanner", components=[rect((0.5, 1), (0.5, 1), (600, 150), (0, -100)), image("Ribbon_Sprite")],
             children=[node("WaveText", components=[rect((0, 0), (1, 1), (-120, -20), (0, 8)), text("", 68)])]),
        node("SettingsButton", components=[rect((1, 1), (1, 1), (140, 140), (-95, -100)),
                                           image("ButtonSettings_Sprite", raycast=True), *button()]),
    ])
    template("CoreGameScreen", "ui/CoreGameScreen.json", node("CoreGameScreen", components=screen_components, children=[
        safe,
        end_game,
        settings,
        # A wave starting and the game lost: centred, not heard from a place on the screen.
        sound_node("NewWaveSound", "NewWave_Sound", 0.7, spatial=False),
        sound_node("DefeatSound", "Defeat_Sound", 0.9, spatial=False),
    ]))


def main_canvas():
    template("MainCanvas", "flow/MainCanvas.json", node("MainCanvas", components=[
        {"type": "Canvas", "sortingOrder": 0}, {"type": "RectTransform"}, {"type": "CanvasChangeDetector"},
        {"type": "MainCanvas", "uiCamera": {"path": "UICamera", "component": "Camera"},
         "backgroundParent": {"path": "Background", "component": "Transform"},
         "mainParent": {"path": "Main", "component": "Transform"},
         "loadingParent": {"path": "Loading", "component": "Transform"}}],
        children=[
            # Clears the screen while no gameplay camera exists (start-up, menu); not tagged, so the gameplay
            # camera wins whenever there is one.
            node("UICamera", position=(0, 0, -10),
                 components=[{"type": "Camera", "orthographicSize": 8.9, "backgroundColor": "#1B2233", "depth": 10}]),
            node("Background", components=[stretch()]),
            node("Main", components=[stretch()]),
            node("Loading", components=[stretch()]),
        ]))
    template("EventSystem", "flow/EventSystem.json", node("EventSystem", components=[{"type": "EventSystem"}]))


def main_menu():
    template("MainMenu", "flow/MainMenu.json", node("MainMenu", components=[
        stretch(),
        {"type": "MainMenuScreen", "playButton": {"path": "Play", "component": "Button"},
         "highScoreText": {"path": "HighScore", "component": "Text"}}],
        children=[
            node("Backdrop", components=[stretch(), image("Background_1", raycast=True)]),
            node("Shade", components=[stretch(), image(colour="#1B223366")]),
            node("Logo", components=[rect((0.5, 0.5), (0.5, 0.5), (520, 546), (0, 380)), image("Logo_Sprite")]),
            node("Title", components=[rect((0, 0.5), (1, 0.5), (0, 180), (0, 20)),
                                      text("Knapsack Knight", 110, "#FFF3D6")]),
            node("HighScore", components=[rect((0, 0.5), (1, 0.5), (0, 90), (0, -110)),
                                          text("", 56, "#FFD86A")]),
            # The knight facing a goblin on the road below the play button.
            node("HeroArt", components=[rect((0.5, 0.5), (0.5, 0.5), (300, 360), (-250, -650)), image("Hero_Sprite")]),
            node("GoblinArt", components=[rect((0.5, 0.5), (0.5, 0.5), (230, 315), (260, -672)),
                                          image("EnemyNormal_Sprite")]),
            node("Play", components=[rect((0.5, 0.5), (0.5, 0.5), (520, 170), (0, -330)),
                                     image("ButtonGreen_Sprite", raycast=True), *button()],
                 children=[node("Label", components=[rect((0, 0), (1, 1), (0, -10), (0, 6)), text("Play", 80)])]),
        ]))


def loading_screen():
    template("LoadingScreen", "flow/LoadingScreen.json", node("LoadingScreen", components=[
        stretch(), {"type": "Canvas", "sortingOrder": 100}, {"type": "CanvasGroup"},
        {"type": "LoadingScreen", "canvasGroup": {"path": "", "component": "CanvasGroup"},
         "canvas": {"path": "", "component": "Canvas"}, "showTime": 0.3, "hideTime": 0.3}],
        children=[
            node("Shade", components=[stretch(), image(colour="#1B2233", raycast=True)]),
            node("Logo", components=[rect((0.5, 0.5), (0.5, 0.5), (400, 420), (0, 160)), image("Logo_Sprite")]),
            node("Label", components=[rect((0, 0.5), (1, 0.5), (0, 120), (0, -150)),
                                      text("Loading...", 64, "#FFF3D6")]),
        ]))


# ------------------------------------------------------------------------------------------ catalog

def write_catalog():
    path = os.path.join(ASSETS, "catalog.json")
    catalog = json.load(open(path))
    entries = catalog["assets"]
    entries.update(catalog_game)
    entries["GameplayConfig"] = {"file": "configs/GameplayConfig.json", "kind": "configuration",
                                 "type": "GameplayConfig"}
    # One entry per line keeps the catalog easy to read and to diff.
    lines = ",\n".join(f"    {json.dumps(k)}: {json.dumps(v)}" for k, v in entries.items())
    with open(path, "w", encoding="utf-8") as f:
        f.write("{\n  \"assets\": {\n" + lines + "\n  }\n}\n")


# Game components whose registrations the templates depend on; filled in as they land.
# Off until templates can name a world-space canvas and its sorting layer: the hit-point labels and bars and
# the stat labels are in the templates (the views set them) but draw only inside such a canvas.
WORLD_CANVAS = True
PROJECTILE_VIEW = True
EFFECT_VIEW = True
BACKPACK_VIEW = {"attackStatText": {"path": "AttackStat/Label", "component": "Text"},
                 "defenseStatText": {"path": "DefenseStat/Label", "component": "Text"}}
CORE_GAME_SCREEN = {"waveText": {"path": "SafeArea/WaveBanner/WaveText", "component": "Text"},
                    "endGameGroup": {"path": "EndGame", "component": "CanvasGroup"},
                    "completedWaveText": {"path": "EndGame/Panel/CompletedWaveText", "component": "Text"},
                    "bestText": {"path": "EndGame/Panel/BestText", "component": "Text"},
                    "newBestText": {"path": "EndGame/Panel/NewBestText"},
                    "settingsButton": {"path": "SafeArea/SettingsButton", "component": "Button"},
                    "closeSettingsPopupButton": {"path": "SettingsPopup/Panel/CloseButton", "component": "Button"},
                    "settingsPopup": {"path": "SettingsPopup"},
                    "waveBanner": {"path": "SafeArea/WaveBanner"},
                    "newGameButton": {"path": "SettingsPopup/Panel/NewGame", "component": "Button"},
                    "versionText": {"path": "SettingsPopup/Panel/Version", "component": "Text"}}

# The player settings of the sound and music switches, as src/Feature.Main.Data/AudioPreferenceKeys.h
# names them.
SOUND_ENABLED_KEY = "SoundEnabled"
MUSIC_ENABLED_KEY = "MusicEnabled"


def main():
    register_sprites()
    register_sounds()
    camera()
    units()
    items()
    background()
    backpack()
    effects()
    core_game_screen()
    main_canvas()
    main_menu()
    loading_screen()
    write_catalog()
    print(f"{len(written)} files written; {len(catalog_game) + 1} game catalog entries", file=sys.stderr)


if __name__ == "__main__":
    main()
