#!/usr/bin/env python3
"""Writes assets/configs/GameplayConfig.json, the game's tuning (see assets/configs/TUNING.md).

The asset stores enumerations as numbers; this script keeps them readable by name.
Run from the repository root: python3 tools/art/make_config.py
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "configs", "GameplayConfig.json")

NOTHING, BOMB, SHIELD, SWORD, AXE, CROSSBOW, RUNE_ATTACK, RUNE_DEFENSE = range(8)
BOSS, NORMAL, RANGE, ELITE = range(4)
DEFENSE, HP, ATTACK = range(3)


# Items are drawn 1.6 world units across and shown this much larger: about 26 fit below the limit line of
# the backpack, whose opening is 6.9 units wide (clear throw bands beside it).
ITEM_SCALE = 1.1


def v(x, y):
    return {"x": x, "y": y}


def weapon(damage, velocity, rate, scale=1.0, radius=0.0):
    return {"damage": damage, "velocity": velocity, "attackRate": rate, "projectileScale": scale,
            "explosionRadius": radius}


def drops(**weights):
    names = {"nothing": NOTHING, "bomb": BOMB, "shield": SHIELD, "sword": SWORD, "axe": AXE,
             "crossbow": CROSSBOW, "runeAttack": RUNE_ATTACK, "runeDefense": RUNE_DEFENSE}
    return [{"item": names[k], "weight": w} for k, w in weights.items()]


def mods(*pairs):
    return {"modifiers": [{"type": t, "value": value} for t, value in pairs]}


def group(kind, amount=1, delay=1.0):
    return {"amount": amount, "type": kind, "delay": delay}


WAVES = [
    [group(NORMAL, 1, 1.0), group(NORMAL, 1, 2.5)],
    [group(NORMAL, 1, 1.0), group(NORMAL, 1, 1.5), group(RANGE, 1, 2.5)],
    [group(NORMAL, 1, 1.0), group(RANGE, 1, 1.5), group(NORMAL, 1, 1.2), group(NORMAL, 1, 2.0)],
    [group(ELITE, 1, 1.0), group(NORMAL, 1, 2.5), group(RANGE, 1, 1.5), group(NORMAL, 1, 1.5)],
    [group(NORMAL, 2, 1.0), group(RANGE, 1, 2.0), group(ELITE, 1, 2.5), group(RANGE, 1, 2.0)],
    [group(ELITE, 1, 1.0), group(NORMAL, 1, 1.2), group(NORMAL, 1, 1.2), group(RANGE, 2, 2.5),
     group(ELITE, 1, 3.0)],
    [group(BOSS, 1, 1.5), group(NORMAL, 1, 3.0), group(NORMAL, 1, 1.5)],
    [group(RANGE, 1, 1.0), group(ELITE, 1, 1.5), group(ELITE, 1, 2.0), group(NORMAL, 2, 2.0),
     group(RANGE, 1, 1.5), group(ELITE, 1, 2.5)],
    [group(NORMAL, 2, 1.0), group(NORMAL, 2, 1.8), group(RANGE, 2, 2.0), group(ELITE, 1, 2.0),
     group(ELITE, 1, 1.5), group(RANGE, 1, 2.0)],
    [group(ELITE, 1, 1.0), group(RANGE, 1, 1.5), group(BOSS, 1, 2.5), group(NORMAL, 2, 3.0),
     group(RANGE, 1, 2.0), group(ELITE, 1, 2.0), group(BOSS, 1, 5.0)],
    [group(RANGE, 2, 1.0), group(ELITE, 2, 2.0), group(NORMAL, 2, 1.5), group(ELITE, 1, 1.5),
     group(RANGE, 2, 2.0), group(ELITE, 1, 2.0)],
    [group(BOSS, 1, 1.0), group(ELITE, 1, 2.5), group(RANGE, 2, 2.0), group(BOSS, 1, 4.0),
     group(NORMAL, 2, 2.0), group(ELITE, 2, 2.5)],
]

config = {
    "heroPosition": v(-3.3, 3.5),
    "enemyPosition": v(4.4, 3.5),
    "enemyPositionOffset": 0.2,
    "hero": {"scale": v(1, 1), "velocity": 0.0, "hp": 150, "range": 2.6},
    "enemyBoss": {"scale": v(1, 1), "velocity": 0.45, "hp": 420, "range": 1.7,
                  "weapon": weapon(40, 3.0, 3.0),
                  "dropItems": drops(bomb=20, axe=20, crossbow=20, runeAttack=20, runeDefense=20)},
    "enemyNormal": {"scale": v(1, 1), "velocity": 0.9, "hp": 30, "range": 1.0,
                    "weapon": weapon(12, 3.0, 2.5),
                    "dropItems": drops(nothing=40, sword=15, axe=9, bomb=8, crossbow=9, shield=6,
                                       runeAttack=8, runeDefense=5)},
    "enemyRange": {"scale": v(1, 1), "velocity": 0.8, "hp": 24, "range": 3.2,
                   "weapon": weapon(12, 4.5, 4.0, 1.0),
                   "dropItems": drops(nothing=35, crossbow=17, bomb=13, sword=8, axe=9, shield=5,
                                      runeAttack=9, runeDefense=4)},
    "enemyElite": {"scale": v(1, 1), "velocity": 0.7, "hp": 100, "range": 1.2,
                   "weapon": weapon(20, 3.0, 2.2),
                   "dropItems": drops(nothing=12, axe=17, bomb=15, shield=10, crossbow=13, runeAttack=16,
                                      runeDefense=8, sword=14)},
    "heroDeathModifiers": [{"type": HP, "value": 15}],
    "enemyLoopModifiers": [{"type": HP, "value": 300}, {"type": ATTACK, "value": 100}],
    "waves": [{"groups": g} for g in WAVES],
    "backpackPosition": v(0, -2.97),
    "backpackScale": v(1, 1),
    "shakeDuration": 0.35,
    "shakeSpeed": 45.0,
    "shakeAmplitude": v(0.12, 0.06),
    "limitLinePosition": 0.9,
    "timeToItemsFlash": 2.5,
    "timeToItemsRemove": 5.0,
    "spawnZonePosition": v(0, 3.1),
    "spawnZoneWidth": 7.2,
    "spawnSpin": 0.6,
    "spawnDelay": 0.45,
    "startItems": [SWORD, SWORD, CROSSBOW],
    "bombScale": v(ITEM_SCALE, ITEM_SCALE),
    "shieldScale": v(ITEM_SCALE, ITEM_SCALE),
    "swordScale": v(ITEM_SCALE, ITEM_SCALE),
    "axeScale": v(ITEM_SCALE, ITEM_SCALE),
    "crossbowScale": v(ITEM_SCALE, ITEM_SCALE),
    "runeAttackScale": v(ITEM_SCALE, ITEM_SCALE),
    "runeDefenseScale": v(ITEM_SCALE, ITEM_SCALE),
    "projectileLimitPosition": 2.4,
    "maxDefense": 0.8,
    "swordWeapon": [weapon(8, 7.0, 1.2, 0.55), weapon(17, 7.5, 1.1, 0.6), weapon(36, 8.0, 1.0, 0.65)],
    "axeWeapon": [weapon(10, 5.0, 2.0, 0.5), weapon(22, 5.3, 1.9, 0.55), weapon(46, 5.6, 1.8, 0.6)],
    "bombWeapon": [weapon(16, 3.5, 2.6, 0.45, 0.75), weapon(34, 3.8, 2.5, 0.5, 0.85),
                   weapon(70, 4.0, 2.4, 0.55, 0.95)],
    "crossbowWeapon": [weapon(7, 6.0, 1.6, 1.0), weapon(15, 6.5, 1.5, 1.0), weapon(32, 7.0, 1.4, 1.0)],
    "shieldModifier": [mods((DEFENSE, 5)), mods((DEFENSE, 11)), mods((DEFENSE, 23))],
    "runeAttackModifier": [mods((ATTACK, 10)), mods((ATTACK, 22)), mods((ATTACK, 45))],
    "runeDefenseModifier": [mods((DEFENSE, 3), (ATTACK, 3)), mods((DEFENSE, 7), (ATTACK, 6)),
                            mods((DEFENSE, 15), (ATTACK, 12))],
}

with open(OUT, "w", encoding="utf-8") as f:
    json.dump({"config": config}, f, indent=2)
    f.write("\n")
