#!/usr/bin/env python3
"""Writes the game's vector sprites under assets/sprites/.

Every sprite is plain SVG (paths, basic shapes, linear and radial gradients, group transforms) so the
engine's rasteriser draws it sharply at any size. One colour language runs through the whole pack:

  outline     #1F2430, 5 px on characters and items
  hero        steel armour with a royal-blue tabard and gold trim
  enemies     green (normal), purple (ranged), orange (elite), crimson (boss)
  item tiers  bronze (level 1), silver (level 2), gold (level 3), with one to three pips on a badge
  attack      red-orange glyphs and labels; defence: cyan-blue

Run from the repository root: python3 tools/art/make_sprites.py
"""

import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")

OUT = "#1F2430"
TIERS = {
    1: {"name": "bronze", "light": "#F3B77A", "base": "#C97A38", "dark": "#7A4218", "pip": "#FFD9A8"},
    2: {"name": "silver", "light": "#FFFFFF", "base": "#BCC7D3", "dark": "#67737F", "pip": "#FFFFFF"},
    3: {"name": "gold", "light": "#FFF0A0", "base": "#F5BD1F", "dark": "#9A6600", "pip": "#FFF6C8"},
}
ATTACK = "#FF5A36"
ATTACK_LIGHT = "#FFC2A8"
DEFENSE = "#34C3FF"
DEFENSE_LIGHT = "#C4F0FF"
WOOD = "#8A5A2E"
WOOD_DARK = "#5A3616"
HERO_BLUE = "#2F64D6"

written = []

# Where each item's level badge sits (centre in the 128 px sprite, radius 17); the item templates' colliders
# cover these so a badge never pokes into a wall.
BADGES = {"sword": (90, 84), "axe": (94, 100), "bomb": (104, 106), "shield": (106, 108), "crossbow": (40, 106),
          "rune": (106, 106)}
BADGE_RADIUS = 17


def svg(width, height, body, defs=""):
    defs_block = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{defs_block}{body}</svg>\n')


def write(relative, text):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    written.append(relative)


def pct(v):
    # The rasteriser reads unitless bounding-box coordinates as pixels: give them as percentages.
    return f"{v * 100:g}%"


def lin(ident, top, bottom, x1=0, y1=0, x2=0, y2=1):
    return (f'<linearGradient id="{ident}" x1="{pct(x1)}" y1="{pct(y1)}" x2="{pct(x2)}" y2="{pct(y2)}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def rad(ident, inner, outer, inner_opacity=1, outer_opacity=1):
    return (f'<radialGradient id="{ident}" cx="50%" cy="50%" r="50%">'
            f'<stop offset="0" stop-color="{inner}" stop-opacity="{inner_opacity}"/>'
            f'<stop offset="1" stop-color="{outer}" stop-opacity="{outer_opacity}"/></radialGradient>')


def metal_defs(level, prefix="m"):
    t = TIERS[level]
    return (lin(f"{prefix}{level}", t["light"], t["base"], 0, 0, 1, 1) +
            lin(f"{prefix}{level}d", t["base"], t["dark"], 0, 0, 0, 1))


def glow(level, cx, cy, r):
    """Gold items get a soft halo, the clearest sign of the strongest level."""
    if level < 3:
        return ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#halo)"/>'


def halo_def(level):
    return rad("halo", "#FFE680", "#FFE680", 0.75, 0) if level == 3 else ""


def badge(level, cx=104, cy=104):
    """Level mark: a dark disc with one to three pips in the tier's colour."""
    t = TIERS[level]
    pips = {1: [(0, 0)], 2: [(-6.5, 0), (6.5, 0)], 3: [(-9, 3.5), (9, 3.5), (0, -7)]}[level]
    body = (f'<circle cx="{cx}" cy="{cy}" r="17" fill="{OUT}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="13.5" fill="{t["dark"]}"/>')
    for dx, dy in pips:
        x, y = cx + dx, cy + dy
        body += (f'<path d="M{x} {y - 6} L{x + 5} {y} L{x} {y + 6} L{x - 5} {y} Z" fill="{t["pip"]}" '
                 f'stroke="{OUT}" stroke-width="1.2"/>')
    return body


# ---------------------------------------------------------------------------------------------- items

def sword(level, with_badge=True):
    t = TIERS[level]
    width = {1: 18, 2: 20, 3: 24}[level]
    half = width / 2
    blade = (f'<path d="M{64 - half} 38 L{64 + half} 38 L{64 + half} 100 L64 121 L{64 - half} 100 Z" '
             f'fill="url(#m{level})" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
             f'<path d="M64 42 L64 104" stroke="{t["dark"]}" stroke-width="3" stroke-linecap="round" '
             f'opacity="0.6"/>')
    guard_w = {1: 26, 2: 30, 3: 36}[level]
    guard = (f'<rect x="{64 - guard_w}" y="29" width="{guard_w * 2}" height="12" rx="6" fill="url(#m{level}d)" '
             f'stroke="{OUT}" stroke-width="5"/>')
    if level >= 2:
        guard += f'<circle cx="64" cy="35" r="5" fill="{ATTACK}" stroke="{OUT}" stroke-width="2"/>'
    grip = (f'<rect x="57" y="10" width="14" height="21" rx="3" fill="{WOOD}" stroke="{OUT}" stroke-width="5"/>'
            f'<path d="M58 17 L70 14 M58 24 L70 21" stroke="{WOOD_DARK}" stroke-width="2.5"/>')
    pommel = f'<circle cx="64" cy="9" r="7" fill="url(#m{level}d)" stroke="{OUT}" stroke-width="4"/>'
    body = glow(level, 64, 64, 62) + blade + guard + grip + pommel
    if with_badge:
        body += badge(level, *BADGES["sword"])
    return svg(128, 128, body, metal_defs(level) + halo_def(level))


def axe(level, with_badge=True):
    t = TIERS[level]
    handle = (f'<rect x="57" y="14" width="14" height="106" rx="6" fill="{WOOD}" stroke="{OUT}" stroke-width="5"/>'
              f'<path d="M58 92 L70 88 M58 102 L70 98 M58 112 L70 108" stroke="{WOOD_DARK}" stroke-width="2.5"/>')
    head = (f'<path d="M66 22 C86 12 108 14 118 8 C122 30 122 62 116 78 C104 70 88 66 66 66 Z" '
            f'fill="url(#m{level})" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M110 18 C114 36 114 56 110 70" stroke="{t["light"]}" stroke-width="4" fill="none" '
            f'stroke-linecap="round"/>')
    if level >= 2:
        head += (f'<path d="M62 26 C46 20 30 22 20 18 C16 34 16 54 22 66 C34 60 46 58 62 60 Z" '
                 f'fill="url(#m{level}d)" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>')
    cap = f'<rect x="52" y="14" width="24" height="18" rx="4" fill="url(#m{level}d)" stroke="{OUT}" stroke-width="4"/>'
    if level == 3:
        cap += f'<circle cx="64" cy="23" r="5" fill="{ATTACK}" stroke="{OUT}" stroke-width="2"/>'
    body = glow(level, 64, 60, 62) + handle + head + cap
    if with_badge:
        body += badge(level, *BADGES["axe"])
    return svg(128, 128, body, metal_defs(level) + halo_def(level))


def bomb(level):
    t = TIERS[level]
    defs = (rad("bombBody", "#56607A", "#1E2232") + metal_defs(level) + halo_def(level))
    body = glow(level, 62, 70, 60)
    body += (f'<path d="M78 22 C88 8 100 12 104 6" stroke="{WOOD}" stroke-width="5" fill="none" '
             f'stroke-linecap="round"/>')
    spark = "#FFD23F" if level < 3 else "#FFFFFF"
    body += (f'<path d="M104 1 L107 8 L114 8 L108 12 L111 19 L104 14 L97 19 L100 12 L94 8 L101 8 Z" '
             f'fill="{spark}" stroke="#FF7A1A" stroke-width="2"/>')
    body += f'<circle cx="60" cy="72" r="44" fill="url(#bombBody)" stroke="{OUT}" stroke-width="5"/>'
    bands = {1: [72], 2: [62, 82], 3: [56, 72, 88]}[level]
    for y in bands:
        half = (44 ** 2 - (y - 72) ** 2) ** 0.5 - 2
        body += (f'<rect x="{60 - half}" y="{y - 4}" width="{2 * half}" height="8" fill="url(#m{level}d)" '
                 f'stroke="{OUT}" stroke-width="2"/>')
    body += f'<ellipse cx="44" cy="54" rx="12" ry="8" fill="#FFFFFF" opacity="0.35" transform="rotate(-30 44 54)"/>'
    body += f'<rect x="66" y="22" width="22" height="16" rx="4" fill="url(#m{level})" stroke="{OUT}" stroke-width="4" transform="rotate(35 77 30)"/>'
    body += badge(level, *BADGES["bomb"])
    return svg(128, 128, body, defs)


def shield(level):
    t = TIERS[level]
    defs = metal_defs(level) + halo_def(level) + lin("field", "#4C86F0", "#1E46A8")
    body = glow(level, 64, 62, 62)
    outline = "M64 6 C80 14 100 16 116 14 C118 60 104 98 64 122 C24 98 10 60 12 14 C28 16 48 14 64 6 Z"
    body += f'<path d="{outline}" fill="url(#m{level}d)" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
    inner = "M64 18 C78 24 94 26 105 25 C105 62 94 90 64 109 C34 90 23 62 23 25 C34 26 50 24 64 18 Z"
    body += f'<path d="{inner}" fill="url(#field)" stroke="{OUT}" stroke-width="3"/>'
    body += (f'<path d="M58 30 L70 30 L70 52 L92 52 L92 64 L70 64 L70 96 L58 96 L58 64 L36 64 L36 52 L58 52 Z" '
             f'fill="url(#m{level})" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>')
    if level >= 2:
        body += f'<circle cx="64" cy="58" r="8" fill="{DEFENSE}" stroke="{OUT}" stroke-width="3"/>'
    if level == 3:
        body += f'<circle cx="64" cy="58" r="3.5" fill="#FFFFFF"/>'
    body += badge(level, *BADGES["shield"])
    return svg(128, 128, body, defs)


def crossbow(level):
    t = TIERS[level]
    defs = metal_defs(level) + halo_def(level)
    body = glow(level, 64, 64, 62)
    # Stock along x, pointing right; bow arms at the front.
    body += (f'<path d="M8 60 L86 56 L86 72 L30 74 L18 90 L6 86 Z" fill="{WOOD}" stroke="{OUT}" stroke-width="5" '
             f'stroke-linejoin="round"/>')
    body += f'<path d="M92 64 L56 20 M92 64 L56 108" stroke="{OUT}" stroke-width="2.5" opacity="0.9"/>'
    body += (f'<path d="M84 64 C96 44 100 28 90 12 L100 8 C114 28 110 50 94 64 C110 78 114 100 100 120 L90 116 '
             f'C100 100 96 84 84 64 Z" fill="url(#m{level})" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>')
    body += (f'<path d="M40 62 L112 62" stroke="{WOOD_DARK}" stroke-width="5" stroke-linecap="round"/>'
             f'<path d="M112 56 L124 62 L112 68 Z" fill="url(#m{level}d)" stroke="{OUT}" stroke-width="2.5"/>')
    if level >= 2:
        body += f'<rect x="48" y="66" width="16" height="10" rx="3" fill="url(#m{level}d)" stroke="{OUT}" stroke-width="2.5"/>'
    body += badge(level, *BADGES["crossbow"])
    return svg(128, 128, body, defs)


def rune(level, kind):
    t = TIERS[level]
    colour, light = (ATTACK, ATTACK_LIGHT) if kind == "attack" else (DEFENSE, DEFENSE_LIGHT)
    defs = (metal_defs(level) + halo_def(level) + lin("stone", "#6B7486", "#343B4A") +
            rad("runeGlow", light, colour, 0.9, 0))
    body = glow(level, 64, 64, 62)
    stone = "M64 8 L110 32 L114 84 L70 120 L20 102 L12 46 Z"
    body += f'<path d="{stone}" fill="url(#m{level}d)" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
    inner = "M64 18 L101 38 L104 80 L68 110 L28 95 L22 50 Z"
    body += f'<path d="{inner}" fill="url(#stone)" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>'
    body += f'<circle cx="64" cy="64" r="{30 + 4 * level}" fill="url(#runeGlow)"/>'
    if kind == "attack":
        glyph = "M64 30 L76 56 L68 56 L76 92 L52 58 L61 58 L56 30 Z"  # a lightning fang
    else:
        glyph = "M64 32 C72 38 82 40 88 39 C88 62 80 80 64 94 C48 80 40 62 40 39 C46 40 56 38 64 32 Z"
    body += f'<path d="{glyph}" fill="{light}" stroke="{colour}" stroke-width="5" stroke-linejoin="round"/>'
    if kind == "defense":
        body += f'<path d="M64 44 L64 82 M52 58 L76 58" stroke="{colour}" stroke-width="5" stroke-linecap="round"/>'
    body += badge(level, *BADGES["rune"])
    return svg(128, 128, body, defs)


# ------------------------------------------------------------------------------------------ projectiles

def arrow(level):
    t = TIERS[level]
    body = (f'<path d="M10 24 L96 24" stroke="{WOOD}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M10 24 L96 24" stroke="{OUT}" stroke-width="2" opacity="0.4"/>'
            f'<path d="M94 12 L126 24 L94 36 L100 24 Z" fill="url(#m{level})" stroke="{OUT}" stroke-width="3.5" '
            f'stroke-linejoin="round"/>'
            f'<path d="M4 12 L24 24 L4 36 L14 24 Z" fill="{ATTACK if level < 3 else "#FFFFFF"}" stroke="{OUT}" '
            f'stroke-width="3"/>'
            f'<path d="M20 14 L36 24 L20 34" fill="none" stroke="{t["base"]}" stroke-width="4"/>')
    return svg(128, 48, body, metal_defs(level))


def pea():
    defs = rad("pea", "#D8FF8A", "#3E9A1E")
    body = (f'<circle cx="24" cy="24" r="19" fill="url(#pea)" stroke="{OUT}" stroke-width="4"/>'
            f'<ellipse cx="17" cy="16" rx="6" ry="4" fill="#FFFFFF" opacity="0.6"/>')
    return svg(48, 48, body, defs)


# ---------------------------------------------------------------------------------------------- units

def hero():
    defs = (lin("steel", "#F2F6FA", "#8F9DAD", 0, 0, 1, 1) + lin("steelD", "#AEB9C6", "#5E6B7A") +
            lin("tabard", "#4E86F2", "#1F48B0") + lin("plume", "#FF6B5A", "#C9252E"))
    b = ""
    # Cape behind.
    b += f'<path d="M70 86 C46 120 40 170 52 214 L100 206 L104 92 Z" fill="#C9252E" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
    # Legs.
    b += f'<rect x="72" y="178" width="24" height="46" rx="8" fill="url(#steelD)" stroke="{OUT}" stroke-width="5"/>'
    b += f'<rect x="104" y="178" width="24" height="46" rx="8" fill="url(#steelD)" stroke="{OUT}" stroke-width="5"/>'
    b += f'<path d="M66 222 L100 222 L100 236 L62 236 Z" fill="#3A2A1E" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
    b += f'<path d="M100 222 L134 222 L140 236 L100 236 Z" fill="#3A2A1E" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
    # Body armour and tabard.
    b += f'<rect x="62" y="96" width="80" height="92" rx="22" fill="url(#steel)" stroke="{OUT}" stroke-width="5"/>'
    b += f'<path d="M74 112 L130 112 L126 190 L78 190 Z" fill="url(#tabard)" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>'
    b += f'<path d="M96 124 L108 124 L108 140 L120 140 L120 152 L108 152 L108 176 L96 176 L96 152 L84 152 L84 140 L96 140 Z" fill="#F5BD1F" stroke="{OUT}" stroke-width="2.5"/>'
    b += f'<rect x="64" y="170" width="76" height="12" rx="4" fill="#6B3F22" stroke="{OUT}" stroke-width="4"/>'
    b += f'<rect x="96" y="169" width="14" height="14" rx="3" fill="#F5BD1F" stroke="{OUT}" stroke-width="3"/>'
    # Shield on the back arm.
    b += (f'<path d="M34 108 C46 112 58 112 66 108 C68 140 60 162 48 172 C34 162 28 140 34 108 Z" fill="url(#tabard)" '
          f'stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
          f'<path d="M48 118 L48 160 M38 134 L60 134" stroke="#F5BD1F" stroke-width="5" stroke-linecap="round"/>')
    # Sword arm forward with a raised sword.
    b += f'<path d="M150 56 L164 52 L170 128 L158 130 Z" fill="url(#steel)" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>'
    b += f'<rect x="146" y="126" width="34" height="10" rx="4" fill="#F5BD1F" stroke="{OUT}" stroke-width="4"/>'
    b += f'<rect x="157" y="134" width="12" height="18" rx="3" fill="#6B3F22" stroke="{OUT}" stroke-width="4"/>'
    b += f'<rect x="128" y="122" width="30" height="26" rx="12" fill="url(#steel)" stroke="{OUT}" stroke-width="5"/>'
    b += f'<circle cx="150" cy="140" r="11" fill="url(#steelD)" stroke="{OUT}" stroke-width="4"/>'
    # Helmet with visor and plume.
    b += f'<path d="M96 14 C112 0 138 6 140 22 C128 22 118 26 110 34 Z" fill="url(#plume)" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>'
    b += f'<rect x="66" y="24" width="72" height="74" rx="30" fill="url(#steel)" stroke="{OUT}" stroke-width="5"/>'
    b += f'<path d="M88 52 L136 52 L136 62 L88 62 Z" fill="{OUT}"/>'
    b += f'<path d="M112 66 L112 90" stroke="#8F9DAD" stroke-width="4"/>'
    b += f'<path d="M70 44 C80 30 104 26 120 30" stroke="#FFFFFF" stroke-width="5" fill="none" stroke-linecap="round" opacity="0.7"/>'
    return svg(200, 240, b, defs)


def goblin():
    skin, skin_d = "#7BCB4C", "#3F8A24"
    defs = lin("skin", "#A6E874", skin_d) + lin("tunic", "#A0703E", "#5C3A18")
    b = ""
    # Club raised behind (held in the front hand, enemies face left).
    b += f'<path d="M30 120 L18 40" stroke="{WOOD_DARK}" stroke-width="12" stroke-linecap="round"/>'
    b += f'<path d="M8 52 C4 30 16 12 26 14 C38 16 36 40 30 54 Z" fill="{WOOD}" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
    b += f'<circle cx="14" cy="32" r="3" fill="#D9D9D9"/><circle cx="26" cy="26" r="3" fill="#D9D9D9"/>'
    # Legs and feet.
    b += f'<rect x="50" y="150" width="18" height="30" rx="6" fill="url(#skin)" stroke="{OUT}" stroke-width="5"/>'
    b += f'<rect x="78" y="150" width="18" height="30" rx="6" fill="url(#skin)" stroke="{OUT}" stroke-width="5"/>'
    b += f'<path d="M38 176 L68 176 L68 188 L34 188 Z" fill="#4A3222" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>'
    b += f'<path d="M70 176 L98 176 L98 188 L66 188 Z" fill="#4A3222" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>'
    # Body with a tunic.
    b += f'<path d="M40 96 L108 96 L114 158 L34 158 Z" fill="url(#tunic)" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
    b += f'<rect x="36" y="134" width="76" height="10" rx="3" fill="#3A2414" stroke="{OUT}" stroke-width="3"/>'
    # Arm to the club.
    b += f'<path d="M52 104 C40 112 32 118 28 124" stroke="{OUT}" stroke-width="17" stroke-linecap="round"/>'
    b += f'<path d="M52 104 C40 112 32 118 28 124" stroke="{skin}" stroke-width="10" stroke-linecap="round"/>'
    # Head with big ears, facing left.
    b += f'<path d="M92 58 L132 34 L112 76 Z" fill="url(#skin)" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
    b += f'<path d="M36 58 L4 44 L30 80 Z" fill="url(#skin)" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
    b += f'<ellipse cx="64" cy="66" rx="38" ry="34" fill="url(#skin)" stroke="{OUT}" stroke-width="5"/>'
    b += f'<ellipse cx="46" cy="62" rx="9" ry="10" fill="#FFF7C2" stroke="{OUT}" stroke-width="3"/><circle cx="43" cy="63" r="4.5" fill="{OUT}"/>'
    b += f'<ellipse cx="74" cy="62" rx="8" ry="9" fill="#FFF7C2" stroke="{OUT}" stroke-width="3"/><circle cx="71" cy="63" r="4" fill="{OUT}"/>'
    b += f'<path d="M36 50 L56 56 M66 54 L84 50" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>'
    b += f'<path d="M40 84 C50 92 66 92 76 84" stroke="{OUT}" stroke-width="4" fill="none" stroke-linecap="round"/>'
    b += f'<path d="M46 86 L50 94 L54 87 Z M64 87 L68 94 L71 86 Z" fill="#FFFFFF" stroke="{OUT}" stroke-width="1.5"/>'
    return svg(140, 192, b, defs)


def ranged():
    robe, robe_d = "#9A66DA", "#4B2680"
    defs = lin("robe", "#B98CF0", robe_d) + lin("skinR", "#C8E8A0", "#6E9C4A") + lin("tube", "#C9A36A", "#6E4C22")
    b = ""
    b += f'<path d="M36 110 C28 150 26 176 30 196 L118 196 C122 170 118 140 110 110 Z" fill="url(#robe)" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
    b += f'<path d="M40 170 C70 178 90 178 114 170" stroke="#F5BD1F" stroke-width="5" fill="none"/>'
    b += f'<rect x="32" y="186" width="36" height="12" rx="5" fill="#3A2A40" stroke="{OUT}" stroke-width="4"/>'
    b += f'<rect x="80" y="186" width="36" height="12" rx="5" fill="#3A2A40" stroke="{OUT}" stroke-width="4"/>'
    # Hood.
    b += f'<path d="M30 78 C30 30 60 12 86 18 C112 24 122 56 116 96 C100 112 50 114 30 100 Z" fill="url(#robe)" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
    b += f'<path d="M40 80 C40 52 58 38 78 40 C98 42 104 62 102 88 C88 98 56 98 40 88 Z" fill="#2A1846" stroke="{OUT}" stroke-width="3"/>'
    b += f'<ellipse cx="58" cy="68" rx="7" ry="5" fill="#C9FF5A"/><ellipse cx="82" cy="68" rx="6" ry="4.5" fill="#C9FF5A"/>'
    # Pea shooter held to the mouth, pointing left.
    b += f'<rect x="0" y="76" width="66" height="16" rx="6" fill="url(#tube)" stroke="{OUT}" stroke-width="4"/>'
    b += f'<rect x="-2" y="72" width="14" height="24" rx="4" fill="#6E4C22" stroke="{OUT}" stroke-width="4"/>'
    b += f'<circle cx="58" cy="100" r="10" fill="url(#skinR)" stroke="{OUT}" stroke-width="4"/>'
    b += f'<path d="M78 112 C86 122 90 130 94 136" stroke="{OUT}" stroke-width="16" stroke-linecap="round"/>'
    b += f'<path d="M78 112 C86 122 90 130 94 136" stroke="{robe}" stroke-width="9" stroke-linecap="round"/>'
    # A pouch of peas.
    b += f'<circle cx="98" cy="150" r="13" fill="#6E4C22" stroke="{OUT}" stroke-width="4"/><circle cx="94" cy="140" r="5" fill="#7BD13A" stroke="{OUT}" stroke-width="2"/>'
    return svg(140, 204, b, defs)


def elite():
    skin, skin_d = "#F08A3E", "#A84818"
    defs = (lin("skinE", "#FFB070", skin_d) + lin("plate", "#D8DEE6", "#6A7684", 0, 0, 1, 1) +
            lin("blade", "#FFFFFF", "#9AA7B5", 0, 0, 1, 0))
    b = ""
    # Cleaver held forward (left).
    b += f'<path d="M44 128 L30 140" stroke="{WOOD_DARK}" stroke-width="12" stroke-linecap="round"/>'
    b += f'<path d="M2 84 L40 70 L52 128 L18 140 C8 124 2 104 2 84 Z" fill="url(#blade)" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
    b += f'<circle cx="36" cy="84" r="4" fill="{OUT}"/>'
    # Legs.
    b += f'<rect x="58" y="172" width="26" height="40" rx="8" fill="#4A3A30" stroke="{OUT}" stroke-width="5"/>'
    b += f'<rect x="96" y="172" width="26" height="40" rx="8" fill="#4A3A30" stroke="{OUT}" stroke-width="5"/>'
    b += f'<path d="M48 206 L86 206 L86 220 L44 220 Z" fill="url(#plate)" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>'
    b += f'<path d="M92 206 L128 206 L128 220 L90 220 Z" fill="url(#plate)" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>'
    # Torso.
    b += f'<path d="M48 96 L136 96 L140 180 L44 180 Z" fill="url(#skinE)" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
    b += f'<path d="M52 108 L132 108 L134 160 L50 160 Z" fill="url(#plate)" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>'
    b += f'<path d="M60 124 L124 124 M60 142 L124 142" stroke="#6A7684" stroke-width="4"/>'
    b += f'<rect x="44" y="160" width="96" height="14" rx="4" fill="#5A2A14" stroke="{OUT}" stroke-width="4"/>'
    # Shoulder plates with spikes.
    b += f'<path d="M28 96 C34 80 58 78 70 92 L64 112 L30 112 Z" fill="url(#plate)" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
    b += f'<path d="M36 86 L30 66 L46 82 Z" fill="#E8ECF0" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>'
    b += f'<path d="M114 92 C126 78 150 80 156 96 L154 112 L120 112 Z" fill="url(#plate)" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
    # Arm to the cleaver.
    b += f'<path d="M54 110 C50 120 48 126 46 130" stroke="{OUT}" stroke-width="20" stroke-linecap="round"/>'
    b += f'<path d="M54 110 C50 120 48 126 46 130" stroke="{skin}" stroke-width="12" stroke-linecap="round"/>'
    # Head with horned helmet, facing left.
    b += f'<ellipse cx="84" cy="66" rx="38" ry="34" fill="url(#skinE)" stroke="{OUT}" stroke-width="5"/>'
    b += f'<path d="M46 58 C46 28 122 28 122 58 Z" fill="url(#plate)" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
    b += f'<path d="M52 44 C34 40 24 24 26 6 C38 20 50 26 62 32 Z" fill="#FFF4D8" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>'
    b += f'<path d="M114 40 C130 34 138 18 136 2 C126 16 114 22 104 30 Z" fill="#FFF4D8" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>'
    b += f'<path d="M56 68 L74 72 M88 72 L104 68" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>'
    b += f'<circle cx="66" cy="76" r="4.5" fill="#FFE14A" stroke="{OUT}" stroke-width="2"/><circle cx="94" cy="76" r="4.5" fill="#FFE14A" stroke="{OUT}" stroke-width="2"/>'
    b += f'<path d="M60 92 L104 92" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>'
    b += f'<path d="M64 92 L68 80 L72 92 Z M92 92 L96 80 L100 92 Z" fill="#FFFFFF" stroke="{OUT}" stroke-width="2"/>'
    return svg(160, 224, b, defs)


def boss():
    skin, skin_d = "#C8364A", "#6E1424"
    defs = (lin("skinB", "#E86070", skin_d) + lin("crown", "#FFF0A0", "#C98A00") + lin("iron", "#7A8494", "#2E3440") +
            lin("belt", "#6B3F22", "#3A200E"))
    b = ""
    # Spiked mace held forward.
    b += f'<path d="M62 176 L40 100" stroke="{WOOD_DARK}" stroke-width="16" stroke-linecap="round"/>'
    for ang in range(0, 360, 45):
        b += f'<path d="M34 62 L30 40 L42 60 Z" fill="#D8DEE6" stroke="{OUT}" stroke-width="3" transform="rotate({ang} 36 80)"/>'
    b += f'<circle cx="36" cy="80" r="26" fill="url(#iron)" stroke="{OUT}" stroke-width="6"/>'
    # Legs.
    b += f'<rect x="78" y="250" width="40" height="48" rx="12" fill="url(#skinB)" stroke="{OUT}" stroke-width="6"/>'
    b += f'<rect x="146" y="250" width="40" height="48" rx="12" fill="url(#skinB)" stroke="{OUT}" stroke-width="6"/>'
    b += f'<path d="M64 290 L120 290 L120 306 L58 306 Z" fill="url(#iron)" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
    b += f'<path d="M144 290 L200 290 L206 306 L144 306 Z" fill="url(#iron)" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
    # Big body with belly and belt.
    b += f'<path d="M60 112 C60 90 90 82 132 82 C176 82 210 92 212 120 L218 250 C190 268 82 268 54 250 Z" fill="url(#skinB)" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>'
    b += f'<ellipse cx="134" cy="196" rx="58" ry="50" fill="#E87A86" opacity="0.55"/>'
    b += f'<rect x="54" y="224" width="164" height="24" rx="6" fill="url(#belt)" stroke="{OUT}" stroke-width="5"/>'
    b += f'<rect x="118" y="220" width="32" height="32" rx="6" fill="url(#crown)" stroke="{OUT}" stroke-width="4"/>'
    b += f'<path d="M86 110 L120 160 L90 170" stroke="{OUT}" stroke-width="4" fill="none" opacity="0.5"/>'
    # Shoulder pads.
    b += f'<path d="M44 120 C44 94 86 88 100 108 L94 138 L48 140 Z" fill="url(#iron)" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
    b += f'<path d="M172 108 C188 88 228 94 228 120 L224 140 L178 138 Z" fill="url(#iron)" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
    # Arm to the mace.
    b += f'<path d="M62 140 C56 156 58 168 62 176" stroke="{OUT}" stroke-width="30" stroke-linecap="round"/>'
    b += f'<path d="M62 140 C56 156 58 168 62 176" stroke="{skin}" stroke-width="20" stroke-linecap="round"/>'
    # Head with crown, facing left.
    b += f'<ellipse cx="122" cy="78" rx="52" ry="44" fill="url(#skinB)" stroke="{OUT}" stroke-width="6"/>'
    b += f'<path d="M80 44 L88 6 L104 30 L122 0 L140 30 L156 6 L164 44 Z" fill="url(#crown)" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
    b += f'<circle cx="122" cy="30" r="6" fill="#34C3FF" stroke="{OUT}" stroke-width="2.5"/><circle cx="96" cy="36" r="4" fill="#FF5A36"/><circle cx="148" cy="36" r="4" fill="#FF5A36"/>'
    b += f'<path d="M84 70 L110 78 M132 78 L156 70" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>'
    b += f'<circle cx="100" cy="86" r="6" fill="#FFE14A" stroke="{OUT}" stroke-width="2.5"/><circle cx="142" cy="86" r="6" fill="#FFE14A" stroke="{OUT}" stroke-width="2.5"/>'
    b += f'<path d="M92 106 C108 98 136 98 152 106 L148 118 C132 112 110 112 96 118 Z" fill="{OUT}"/>'
    b += f'<path d="M96 110 L102 94 L108 108 Z M136 108 L142 94 L148 110 Z" fill="#FFF4D8" stroke="{OUT}" stroke-width="2.5"/>'
    return svg(240, 310, b, defs)


# ---------------------------------------------------------------------------------------------- world

def background(night):
    w, h = 1080, 1920
    if night:
        sky = lin("sky", "#121A3A", "#46417E")
        hill_far, hill_near = "#2B3560", "#233C4A"
        grass, grass_d = "#3E8A4A", "#22583A"
        soil_top, soil_bottom = "#3A2A36", "#140E18"
        dirt = "#6A5040"
    else:
        sky = lin("sky", "#5FB4EC", "#D8F2FF")
        hill_far, hill_near = "#9CCFA0", "#6DB86E"
        grass, grass_d = "#7DD05A", "#3E9A34"
        soil_top, soil_bottom = "#7A5234", "#2A1A12"
        dirt = "#C9A06A"
    defs = sky + lin("soil", soil_top, soil_bottom) + rad("sun", "#FFFFFF" if night else "#FFF6C0",
                                                           "#FFFFFF" if night else "#FFD23F", 1, 0)
    b = f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#sky)"/>'
    if night:
        for i, (x, y, r) in enumerate([(90, 80, 3), (260, 150, 2), (420, 60, 3), (610, 190, 2), (770, 90, 3),
                                       (980, 170, 2), (150, 300, 2), (520, 330, 2), (900, 320, 3), (330, 250, 2),
                                       (700, 40, 2), (1040, 60, 2)]):
            b += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" opacity="{0.6 + 0.1 * (i % 4)}"/>'
        b += '<circle cx="820" cy="190" r="120" fill="url(#sun)" opacity="0.5"/>'
        b += '<circle cx="820" cy="190" r="62" fill="#F4F1DA"/><circle cx="846" cy="172" r="56" fill="#1F2650"/>'
    else:
        b += '<circle cx="830" cy="180" r="150" fill="url(#sun)"/><circle cx="830" cy="180" r="66" fill="#FFF2A0"/>'
        for cx, cy, s in [(200, 170, 1.0), (560, 110, 0.8), (960, 330, 0.7)]:
            b += (f'<g transform="translate({cx} {cy}) scale({s})"><ellipse cx="0" cy="0" rx="110" ry="40" fill="#FFFFFF" '
                  f'opacity="0.9"/><ellipse cx="-40" cy="-26" rx="56" ry="42" fill="#FFFFFF" opacity="0.9"/>'
                  f'<ellipse cx="36" cy="-30" rx="48" ry="36" fill="#FFFFFF" opacity="0.9"/></g>')
    # Hills and a distant castle on the hero's side.
    b += f'<path d="M0 470 C160 360 320 380 460 450 C620 370 820 340 1080 440 L1080 620 L0 620 Z" fill="{hill_far}"/>'
    castle = "#4A5578" if night else "#8A9AB8"
    b += (f'<g fill="{castle}"><rect x="120" y="330" width="140" height="150"/><rect x="100" y="300" width="50" height="180"/>'
          f'<rect x="230" y="290" width="50" height="190"/><path d="M96 300 L125 250 L154 300 Z M226 290 L255 240 L284 290 Z"/>'
          f'<rect x="168" y="300" width="44" height="40"/></g>'
          f'<path d="M125 250 L125 222 L150 232 L125 240" fill="{"#C9252E" if not night else "#8A2030"}"/>')
    if night:
        b += '<rect x="180" y="380" width="14" height="22" fill="#FFD23F" opacity="0.8"/><rect x="116" y="340" width="10" height="16" fill="#FFD23F" opacity="0.8"/>'
    b += f'<path d="M0 540 C200 470 420 500 560 540 C720 490 900 480 1080 520 L1080 640 L0 640 Z" fill="{hill_near}"/>'
    # Trees.
    tree = "#2E6E3A" if not night else "#1C3A30"
    for x, y, s in [(560, 520, 1.0), (640, 530, 0.8), (960, 500, 1.1), (40, 540, 0.9)]:
        b += (f'<g transform="translate({x} {y}) scale({s})"><rect x="-8" y="0" width="16" height="40" fill="#5A3616"/>'
              f'<path d="M-44 10 L0 -90 L44 10 Z" fill="{tree}"/><path d="M-34 -30 L0 -120 L34 -30 Z" fill="{tree}"/></g>')
    # The battlefield: grass edge and the dirt road the units walk on (world y 3.1 to 3.9).
    b += f'<rect x="0" y="560" width="{w}" height="150" fill="{grass}"/>'
    b += f'<path d="M0 600 L1080 600 L1080 676 L0 676 Z" fill="{dirt}"/>'
    b += f'<path d="M0 600 L1080 600" stroke="{grass_d}" stroke-width="6"/>'
    b += f'<path d="M0 676 L1080 676" stroke="{grass_d}" stroke-width="6"/>'
    for x in range(20, 1080, 90):
        b += f'<ellipse cx="{x + (x * 7) % 40}" cy="{636 + (x * 13) % 22}" rx="10" ry="5" fill="{OUT}" opacity="0.12"/>'
    for x in range(0, 1080, 36):
        b += f'<path d="M{x} 562 L{x + 10} 544 L{x + 18} 562 Z" fill="{grass}"/>'
    # Earth below the field, darkening with depth, where the backpack hangs.
    b += f'<path d="M0 706 C200 690 400 720 600 704 C800 690 960 712 1080 700 L1080 {h} L0 {h} Z" fill="url(#soil)"/>'
    b += f'<path d="M0 706 C200 690 400 720 600 704 C800 690 960 712 1080 700" stroke="{grass_d}" stroke-width="10" fill="none"/>'
    rock = "#FFFFFF"
    for x, y, rx, ry in [(60, 820, 40, 22), (1010, 900, 46, 26), (40, 1280, 30, 18), (1040, 1400, 34, 20),
                         (80, 1700, 44, 24), (1000, 1760, 40, 22), (30, 1050, 22, 14), (1050, 1150, 24, 14)]:
        b += f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{rock}" opacity="0.08"/>'
    for y in (900, 1200, 1500, 1800):
        b += f'<path d="M0 {y} C300 {y - 30} 700 {y + 30} 1080 {y - 10}" stroke="#000000" stroke-width="4" fill="none" opacity="0.12"/>'
    # Roots hanging from the field.
    b += f'<path d="M300 710 C290 760 310 800 296 850 M760 706 C776 770 752 812 770 880" stroke="{WOOD_DARK}" stroke-width="8" fill="none" opacity="0.6"/>'
    return svg(w, h, b, defs)


# The backpack drawing in its pixels (pivot at the centre): the inner opening the edge collider follows,
# the walls around it, and the radius of the opening's bottom corners. make_templates.py places the
# backpack and its outline from these numbers.
BACKPACK_SIZE = (774, 956)
BACKPACK_INNER = (46, 30, 728, 906)  # left, top, right, bottom
BACKPACK_CORNER = 80


def backpack():
    # A satchel narrower than the screen, so the throw bands beside it and below it are clear to see: the
    # walls are 40 px, the bottom 44 px, and the outer corners follow the inner ones.
    w, h = BACKPACK_SIZE
    x0, y0, x1, y1 = BACKPACK_INNER
    c = BACKPACK_CORNER
    ox0, ox1, oy1 = x0 - 40, x1 + 40, y1 + 44
    oc = c + 40
    defs = (lin("leather", "#B07A44", "#6E4420") + lin("inside", "#5A3A24", "#3A2414") +
            lin("flap", "#C58A50", "#7A4C24") + lin("buckle", "#FFF0A0", "#C98A00"))
    b = ""
    outer = (f"M{ox0} {y0 + 10} L{x0} {y0} L{x0} {y1 - c} C{x0} {y1 - c / 3} {x0 + c / 3} {y1} {x0 + c} {y1} "
             f"L{x1 - c} {y1} C{x1 - c / 3} {y1} {x1} {y1 - c / 3} {x1} {y1 - c} L{x1} {y0} L{ox1} {y0 + 10} "
             f"L{ox1} {oy1 - oc} C{ox1} {oy1 - oc / 3} {ox1 - oc / 3} {oy1} {ox1 - oc} {oy1} "
             f"L{ox0 + oc} {oy1} C{ox0 + oc / 3} {oy1} {ox0} {oy1 - oc / 3} {ox0} {oy1 - oc} Z")
    b += f'<path d="{outer}" fill="url(#leather)" stroke="{OUT}" stroke-width="10" stroke-linejoin="round"/>'
    # The opening: a dark inside.
    inner = (f"M{x0} {y0} L{x1} {y0} L{x1} {y1 - c} C{x1} {y1 - c / 3} {x1 - c / 3} {y1} {x1 - c} {y1} "
             f"L{x0 + c} {y1} C{x0 + c / 3} {y1} {x0} {y1 - c / 3} {x0} {y1 - c} Z")
    b += f'<path d="{inner}" fill="url(#inside)" stroke="{OUT}" stroke-width="6" stroke-linejoin="round" opacity="0.94"/>'
    # Canvas weave inside, faint.
    for y in range(y0 + 60, y1 - 10, 70):
        b += f'<path d="M{x0 + 10} {y} L{x1 - 10} {y}" stroke="#000000" stroke-width="3" opacity="0.12"/>'
    # Stitching along the walls and the bottom, in the middle of the leather.
    sx0, sx1, sy1, sc = x0 - 20, x1 + 20, y1 + 22, c + 20
    b += (f'<path d="M{sx0} {y0 + 30} L{sx0} {sy1 - sc} C{sx0} {sy1 - sc / 3} {sx0 + sc / 3} {sy1} {sx0 + sc} {sy1} '
          f'L{sx1 - sc} {sy1} C{sx1 - sc / 3} {sy1} {sx1} {sy1 - sc / 3} {sx1} {sy1 - sc} L{sx1} {y0 + 30}" '
          f'fill="none" stroke="#F3D7A8" stroke-width="5" stroke-dasharray="18 14" opacity="0.9"/>')
    # Rim caps on top of the walls.
    for x in (ox0 - 4, x1 - 4):
        b += f'<rect x="{x}" y="{y0 - 16}" width="52" height="34" rx="12" fill="url(#flap)" stroke="{OUT}" stroke-width="8"/>'
    # Buckled straps on the walls.
    for x in (ox0 + 6, x1 + 6):
        b += f'<rect x="{x + 4}" y="300" width="20" height="380" rx="7" fill="url(#flap)" stroke="{OUT}" stroke-width="5"/>'
        b += f'<rect x="{x - 2}" y="458" width="32" height="60" rx="8" fill="url(#buckle)" stroke="{OUT}" stroke-width="6"/>'
        b += f'<rect x="{x + 8}" y="472" width="12" height="32" rx="4" fill="#5A3A24"/>'
    return svg(w, h, b, defs)


def throw_band():
    # Stretched over a throw zone and tinted by the game: white, soft, so any size reads as one band.
    return svg(100, 100, '<rect x="0" y="0" width="100" height="100" fill="#FFFFFF"/>')


def bin_icon():
    # A waste bin on a round badge: where a dragged item goes when let go here.
    return svg(128, 128, f'<circle cx="64" cy="64" r="58" fill="#3A1418" stroke="{OUT}" stroke-width="6" opacity="0.92"/>'
                         f'<rect x="38" y="36" width="52" height="10" rx="4" fill="#FFFFFF" stroke="{OUT}" stroke-width="3"/>'
                         f'<rect x="54" y="28" width="20" height="10" rx="3" fill="#FFFFFF" stroke="{OUT}" stroke-width="3"/>'
                         f'<path d="M42 50 L86 50 L80 98 C79 102 76 104 72 104 L56 104 C52 104 49 102 48 98 Z" '
                         f'fill="#FFFFFF" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>'
                         f'<path d="M56 60 L58 94 M64 60 L64 94 M72 60 L70 94" stroke="#B0B6C2" stroke-width="5" '
                         f'stroke-linecap="round"/>')


def limit_line():
    w, h = 900, 40
    b = f'<rect x="0" y="14" width="{w}" height="12" rx="6" fill="#FF3B3B" opacity="0.25"/>'
    for x in range(10, w - 10, 50):
        b += f'<rect x="{x}" y="16" width="30" height="8" rx="4" fill="#FF4A3A"/>'
    for x in (18, w - 18):
        b += f'<path d="M{x} 4 L{x + 14} 34 L{x - 14} 34 Z" fill="#FFD23F" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>'
        b += f'<rect x="{x - 2}" y="14" width="4" height="10" fill="{OUT}"/><rect x="{x - 2}" y="27" width="4" height="4" fill="{OUT}"/>'
    return svg(w, h, b)


def hp_back():
    return svg(200, 32, f'<rect x="2" y="2" width="196" height="28" rx="10" fill="{OUT}" opacity="0.85"/>'
                        f'<rect x="7" y="7" width="186" height="18" rx="7" fill="#000000" opacity="0.35"/>')


def hp_fill(colour_top, colour_bottom, name):
    return svg(200, 32, f'<rect x="7" y="7" width="186" height="18" rx="7" fill="url(#{name})"/>'
                        f'<rect x="12" y="9" width="176" height="5" rx="2.5" fill="#FFFFFF" opacity="0.45"/>',
               lin(name, colour_top, colour_bottom))


# ---------------------------------------------------------------------------------------------- fx

def spark():
    return svg(64, 64, '<path d="M32 0 L38 26 L64 32 L38 38 L32 64 L26 38 L0 32 L26 26 Z" fill="#FFFFFF"/>'
                       '<circle cx="32" cy="32" r="8" fill="#FFFFFF"/>')


def puff():
    return svg(64, 64, '<circle cx="32" cy="32" r="30" fill="url(#p)"/>', rad("p", "#FFFFFF", "#FFFFFF", 1, 0))


def shard():
    return svg(64, 64, '<path d="M32 2 L50 30 L32 62 L14 30 Z" fill="#FFFFFF"/>'
                       '<path d="M32 2 L50 30 L32 34 Z" fill="#FFFFFF" opacity="0.6"/>')


def ring():
    return svg(64, 64, '<circle cx="32" cy="32" r="26" fill="none" stroke="#FFFFFF" stroke-width="8"/>')


# ---------------------------------------------------------------------------------------------- ui

def panel():
    defs = lin("pan", "#FFF3D6", "#E9CF9E")
    return svg(800, 760, f'<rect x="8" y="16" width="784" height="736" rx="48" fill="#000000" opacity="0.35"/>'
                         f'<rect x="8" y="8" width="784" height="736" rx="48" fill="url(#pan)" stroke="{OUT}" stroke-width="10"/>'
                         f'<rect x="34" y="34" width="732" height="684" rx="30" fill="none" stroke="#B98A4E" '
                         f'stroke-width="5" stroke-dasharray="20 12"/>', defs)


def ribbon():
    defs = lin("rib", "#4E86F2", "#1F48B0")
    return svg(600, 150, f'<path d="M10 40 L80 40 L80 120 L10 120 L40 80 Z" fill="#1A3A8A" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>'
                         f'<path d="M590 40 L520 40 L520 120 L590 120 L560 80 Z" fill="#1A3A8A" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>'
                         f'<rect x="50" y="14" width="500" height="110" rx="22" fill="url(#rib)" stroke="{OUT}" stroke-width="8"/>'
                         f'<path d="M76 28 L524 28" stroke="#FFFFFF" stroke-width="5" opacity="0.35" stroke-linecap="round"/>'
                         f'<path d="M70 112 L530 112" stroke="#F5BD1F" stroke-width="6"/>', defs)


def button(top, bottom, name, w=420, h=140):
    defs = lin(name, top, bottom)
    return svg(w, h, f'<rect x="6" y="14" width="{w - 12}" height="{h - 20}" rx="{(h - 20) / 2.6}" fill="#000000" opacity="0.35"/>'
                     f'<rect x="6" y="6" width="{w - 12}" height="{h - 20}" rx="{(h - 20) / 2.6}" fill="url(#{name})" stroke="{OUT}" stroke-width="8"/>'
                     f'<rect x="30" y="18" width="{w - 60}" height="14" rx="7" fill="#FFFFFF" opacity="0.35"/>', defs)


def round_button(top, bottom, name, icon):
    defs = lin(name, top, bottom)
    return svg(140, 140, f'<circle cx="70" cy="74" r="62" fill="#000000" opacity="0.35"/>'
                         f'<circle cx="70" cy="68" r="62" fill="url(#{name})" stroke="{OUT}" stroke-width="8"/>'
                         f'<path d="M32 46 C44 24 96 24 108 46" stroke="#FFFFFF" stroke-width="8" fill="none" '
                         f'opacity="0.35" stroke-linecap="round"/>' + icon, defs)


def gear_icon():
    teeth = "".join(f'<rect x="62" y="22" width="16" height="22" rx="4" fill="#FFFFFF" stroke="{OUT}" stroke-width="4" '
                    f'transform="rotate({a} 70 68)"/>' for a in range(0, 360, 45))
    return teeth + (f'<circle cx="70" cy="68" r="30" fill="#FFFFFF" stroke="{OUT}" stroke-width="5"/>'
                    f'<circle cx="70" cy="68" r="11" fill="#7A8494" stroke="{OUT}" stroke-width="4"/>')


def close_icon():
    return (f'<path d="M46 44 L94 92 M94 44 L46 92" stroke="{OUT}" stroke-width="22" stroke-linecap="round"/>'
            f'<path d="M46 44 L94 92 M94 44 L46 92" stroke="#FFFFFF" stroke-width="11" stroke-linecap="round"/>')


def stat_icon(kind):
    if kind == "attack":
        return svg(96, 96, f'<circle cx="48" cy="48" r="44" fill="{ATTACK}" stroke="{OUT}" stroke-width="6"/>'
                           f'<path d="M66 18 L78 30 L42 66 L30 54 Z" fill="#FFFFFF" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>'
                           f'<path d="M26 50 L46 70 M30 74 L22 66" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>')
    return svg(96, 96, f'<circle cx="48" cy="48" r="44" fill="{DEFENSE}" stroke="{OUT}" stroke-width="6"/>'
                       f'<path d="M48 18 C56 23 66 25 72 24 C72 50 64 66 48 78 C32 66 24 50 24 24 C30 25 40 23 48 18 Z" '
                       f'fill="#FFFFFF" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>')


def stat_plate():
    defs = lin("plate", "#3A4258", "#1F2430")
    return svg(360, 96, f'<rect x="4" y="4" width="352" height="88" rx="44" fill="url(#plate)" stroke="#F5BD1F" stroke-width="6"/>', defs)


def skull():
    return svg(200, 200, f'<circle cx="100" cy="100" r="96" fill="#2A1846" stroke="{OUT}" stroke-width="8"/>'
                         f'<path d="M100 36 C142 36 160 66 158 96 C156 118 146 126 140 130 L138 156 L62 156 L60 130 '
                         f'C54 126 44 118 42 96 C40 66 58 36 100 36 Z" fill="#F4F1DA" stroke="{OUT}" stroke-width="6"/>'
                         f'<ellipse cx="76" cy="100" rx="16" ry="18" fill="{OUT}"/><ellipse cx="124" cy="100" rx="16" ry="18" fill="{OUT}"/>'
                         f'<path d="M100 116 L108 132 L92 132 Z" fill="{OUT}"/>'
                         f'<path d="M80 156 L80 140 M100 156 L100 140 M120 156 L120 140" stroke="{OUT}" stroke-width="5"/>')


def logo_knight():
    """Title art of the menu and the loading cover: the knight's helmet over a satchel."""
    defs = (lin("steelL", "#F2F6FA", "#8F9DAD", 0, 0, 1, 1) + lin("plumeL", "#FF6B5A", "#C9252E") +
            lin("bagL", "#C58A50", "#6E4420"))
    b = (f'<path d="M60 250 C60 200 90 180 120 180 L280 180 C310 180 340 200 340 250 L330 370 C326 396 306 410 280 410 '
         f'L120 410 C94 410 74 396 70 370 Z" fill="url(#bagL)" stroke="{OUT}" stroke-width="10" stroke-linejoin="round"/>'
         f'<path d="M80 250 C150 290 250 290 320 250" stroke="{OUT}" stroke-width="8" fill="none"/>'
         f'<rect x="176" y="262" width="48" height="50" rx="10" fill="#F5BD1F" stroke="{OUT}" stroke-width="8"/>'
         f'<path d="M200 40 C240 0 300 20 300 60 C270 56 250 66 236 84 Z" fill="url(#plumeL)" stroke="{OUT}" stroke-width="8" stroke-linejoin="round"/>'
         f'<rect x="120" y="60" width="160" height="160" rx="64" fill="url(#steelL)" stroke="{OUT}" stroke-width="10"/>'
         f'<path d="M140 124 L260 124 L260 146 L140 146 Z" fill="{OUT}"/>'
         f'<path d="M200 150 L200 206" stroke="#8F9DAD" stroke-width="8"/>')
    return svg(400, 420, b, defs)


def main():
    for level in (1, 2, 3):
        n = TIERS[level]["name"]
        write(f"items/sword_{level}.svg", sword(level))
        write(f"items/axe_{level}.svg", axe(level))
        write(f"items/bomb_{level}.svg", bomb(level))
        write(f"items/shield_{level}.svg", shield(level))
        write(f"items/crossbow_{level}.svg", crossbow(level))
        write(f"items/rune_attack_{level}.svg", rune(level, "attack"))
        write(f"items/rune_defense_{level}.svg", rune(level, "defense"))
        write(f"projectiles/arrow_{level}.svg", arrow(level))
        del n
    write("projectiles/pea.svg", pea())
    write("units/hero.svg", hero())
    write("units/enemy_normal.svg", goblin())
    write("units/enemy_range.svg", ranged())
    write("units/enemy_elite.svg", elite())
    write("units/enemy_boss.svg", boss())
    write("world/background_1.svg", background(False))
    write("world/background_2.svg", background(True))
    write("world/backpack.svg", backpack())
    write("world/limit_line.svg", limit_line())
    write("world/throw_band.svg", throw_band())
    write("ui/icon_bin.svg", bin_icon())
    write("world/hp_back.svg", hp_back())
    write("world/hp_fill_hero.svg", hp_fill("#9CF27A", "#33A83A", "hf"))
    write("world/hp_fill_enemy.svg", hp_fill("#FF8A7A", "#C9252E", "ef"))
    write("fx/spark.svg", spark())
    write("fx/puff.svg", puff())
    write("fx/shard.svg", shard())
    write("fx/ring.svg", ring())
    write("ui/panel.svg", panel())
    write("ui/ribbon.svg", ribbon())
    write("ui/button_green.svg", button("#8CE06A", "#2E9A3A", "bg"))
    # Light, so a switch tints it green or grey for on and off.
    write("ui/button_switch.svg", button("#FFFFFF", "#C8CCD4", "bsw", w=300, h=120))
    write("ui/button_settings.svg", round_button("#FFD86A", "#D99A10", "bs", gear_icon()))
    write("ui/button_close.svg", round_button("#FF8A7A", "#C9252E", "bc", close_icon()))
    write("ui/icon_attack.svg", stat_icon("attack"))
    write("ui/icon_defense.svg", stat_icon("defense"))
    write("ui/stat_plate.svg", stat_plate())
    write("ui/skull.svg", skull())
    write("ui/logo.svg", logo_knight())
    print(f"{len(written)} sprites written under {os.path.normpath(ROOT)}", file=sys.stderr)


if __name__ == "__main__":
    main()
