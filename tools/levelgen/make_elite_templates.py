#!/usr/bin/env python3
"""Writes the board elites' placeholder templates into content/ABResource/Prefab/Monster: the
walkers "Elite_Warrior" and "Elite_Berserker", the spitter "Elite_Snake" with its projectile
"SnakeSpit", and the charger "Elite_Yeti".

Run from anywhere: python3 tools/levelgen/make_elite_templates.py (stable output). Pictures are the
"BoardAtlas" sprites of tools/artgen; each elite has its own shape and colour, and every clip its
code plays shows a pose of its own. Shares the helpers of make_templates.py.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_templates import MONSTER, MIDDLE, TOP, clip, hp_label, node, skeletal, sprite, write  # noqa: E402


def moves(*keys, part="body"):
    return {part: {"moves": list(keys)}}


def merge(*parts):
    out = {}
    for p in parts:
        out.update(p)
    return out


ANGRY_BROW = {"brow": {"attachments": [[0, "brow"]]}}


def elite_clips(attack_lunge):
    """The clips of a random-idle elite (each 0.3-0.8 s): two idles, chosen, angry (brow shows, shaking), attack with
    one "attack" event at its peak, injured."""
    return {
        "idle": clip(0.8, moves({"time": 0, "y": 0}, {"time": 0.4, "y": 0.05}, {"time": 0.8, "y": 0})),
        "idle_2": clip(0.8, moves({"time": 0}, {"time": 0.4, "rotation": 8}, {"time": 0.8})),
        "chosen": clip(0.6, moves({"time": 0}, {"time": 0.3, "scale": [1.12, 1.12]}, {"time": 0.6})),
        "angry": clip(0.5, merge(ANGRY_BROW, moves({"time": 0, "scale": [1.05, 1.05]}, {"time": 0.12, "x": 0.04, "scale": [1.05, 1.05]},
                                                   {"time": 0.25, "x": -0.04, "scale": [1.05, 1.05]}, {"time": 0.5, "scale": [1.05, 1.05]}))),
        "attack": clip(0.6, merge(ANGRY_BROW, moves({"time": 0}, {"time": 0.3, "y": attack_lunge, "scale": [1.15, 0.85]}, {"time": 0.6})), [0.3]),
        "injured": clip(0.4, moves({"time": 0}, {"time": 0.2, "rotation": -18, "scale": [0.9, 0.9]}, {"time": 0.4})),
    }


# The charger's directed charge: a lean toward the direction, a looping rush pose, a settle.
DIRECTIONS = {"N": (0, 0), "L": (-0.25, 0), "R": (0.25, 0), "U": (0, 0.25), "D": (0, -0.25)}


def yeti_clips():
    anims = elite_clips(0.2)
    del anims["attack"]  # the charger has its own three-part attack
    for letter, (dx, dy) in DIRECTIONS.items():
        anims["attack_1_" + letter] = clip(0.4, merge(ANGRY_BROW, moves({"time": 0}, {"time": 0.4, "x": -dx, "y": -dy, "scale": [0.9, 1.1]})))
        anims["attack_2_" + letter] = clip(0.3, merge(ANGRY_BROW, moves({"time": 0, "x": dx, "y": dy, "scale": [1.2, 0.85]},
                                                                        {"time": 0.15, "x": dx * 1.2, "y": dy * 1.2, "scale": [1.25, 0.8]},
                                                                        {"time": 0.3, "x": dx, "y": dy, "scale": [1.2, 0.85]})))
    anims["attack_3"] = clip(0.4, moves({"time": 0, "scale": [1.2, 0.8]}, {"time": 0.2, "scale": [0.95, 1.05]}, {"time": 0.4}))
    return anims


def elite(name, art, anims, size=1.0):
    skeleton = {
        "parts": [{"name": "body", "attachment": "body"}, {"name": "eyes", "attachment": "eyes"}, {"name": "brow", "attachment": ""}],
        "skins": {"default": {"body": {"body": art}, "eyes": {"eyes": "goblin_eyes"}, "brow": {"brow": "goblin_brow"}}},
        "events": ["attack"],
        "animations": anims,
    }
    idles = {"type": "IdleAnimRandom", "fields": {"_idleInfos": [
        {"name": "idle", "minPlayCount": 2, "maxPlayCount": 3},
        {"name": "idle_2", "minPlayCount": 1, "maxPlayCount": 2}]}}
    return node(name, [skeletal(skeleton), idles, {"type": "SortingGroup", "fields": {"sortingLayerName": MIDDLE, "sortingOrder": 12}}], [
        node("body", [sprite(art, order=0)], scale=(size, size, 1)),
        node("eyes", [sprite("goblin_eyes", order=1)], position=(0, 0.12, 0)),
        node("brow", [sprite("goblin_brow", order=2)], position=(0, 0.28, 0)),
        hp_label(),
    ])


def snake_spit():
    """The spit: the flying bullet (pointing left at 0 degrees) and the splash shown where it ends."""
    spit = {"type": "SnakeSpit", "fields": {"_bulletObj": {"$ref": "bullet"}, "_hitObj": {"$ref": "hit"}}}
    return node("SnakeSpit", [spit], [
        node("bullet", [sprite("spit_bullet", layer=TOP, order=40)]),
        node("hit", [sprite("spit_hit", layer=TOP, order=41)], active=False),
    ])


def main():
    write(MONSTER, "Elite_Warrior", elite("Elite_Warrior", "elite_warrior", elite_clips(0.25)))
    write(MONSTER, "Elite_Berserker", elite("Elite_Berserker", "elite_berserker", elite_clips(0.3)))
    write(MONSTER, "Elite_Snake", elite("Elite_Snake", "elite_snake", elite_clips(0.15)))
    write(MONSTER, "Elite_Yeti", elite("Elite_Yeti", "elite_yeti", yeti_clips()))
    write(MONSTER, "SnakeSpit", snake_spit())
    print("wrote the elite templates to", MONSTER)


if __name__ == "__main__":
    main()
