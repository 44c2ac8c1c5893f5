#!/usr/bin/env python3
"""Writes the placeholder templates of the vines and their owners: the plant door boss
"Boss_Plant", the vine elite "Elite_Vine", the vine segment "Tentacle" and the plant's "SpikeWeed"
(the warning marker "Eff_Warring" comes with the door bosses' templates).

Run from anywhere: python3 tools/levelgen/make_plant_templates.py (stable output). Pictures are
"BoardAtlas" sprites of tools/artgen: the plant a purple circle, the vine elite a green diamond,
segments dark-green circles with stems toward their neighbours, weeds light-green diamonds.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_templates import (MIDDLE, MONSTER, TOP, clip, hp_label, node, skeletal, sprite, write)  # noqa: E402

# Screen direction of each growth direction (x: columns, y: rows).
DIRS = {"Left": (-1, 0), "Right": (1, 0), "Up": (0, 1), "Down": (0, -1)}
STEM = 0.5  # offset of a stem from the segment's centre, units


def stem_key(time, d, scale=1.0):
    """A stem pointing along screen direction d."""
    x, y = d
    return {"time": time, "x": x * STEM * scale, "y": y * STEM * scale, "rotation": 90 if x else 0, "scale": [scale, scale]}


def shape_parts(prev, nxt, duration, grow):
    """The pose of a segment grown in `prev` whose successor grew in `nxt` (None: the tip)."""
    px, py = DIRS[prev]
    back = (-px, -py)  # toward the predecessor (or the root's owner)
    t0 = 0 if not grow else 0
    parts = {
        "body": {"moves": [{"time": t0, "scale": [0.3, 0.3] if grow else [1, 1]}, {"time": duration, "scale": [1, 1]}]},
        "stemIn": {"attachments": [[0, "stem"]], "moves": [stem_key(0, back, 0.4 if grow else 1.0), stem_key(duration, back)]},
    }
    if nxt:
        parts["stemOut"] = {"attachments": [[0, "stem"]], "moves": [stem_key(0, DIRS[nxt]), stem_key(duration, DIRS[nxt])]}
    else:
        parts["stemOut"] = {"attachments": [[0, None]]}
    return parts


SHAPES = [("Left", None), ("Right", None), ("Up", None), ("Down", None), ("Left", "Left"), ("Right", "Right"), ("Up", "Up"),
          ("Down", "Down"), ("Left", "Up"), ("Left", "Down"), ("Right", "Up"), ("Right", "Down"), ("Up", "Left"), ("Up", "Right"),
          ("Down", "Left"), ("Down", "Right")]


def tentacle():
    """A vine segment: the 16 shapes (played once as it grows, then held), an angry loop and an
    attack with one "attack" event per direction; TentacleConfig names them."""
    anims = {}
    for prev, nxt in SHAPES:
        name = prev[0] + (nxt[0] if nxt else "")
        anims[name] = clip(0.4, shape_parts(prev, nxt, 0.4, True))
    for d in DIRS:
        back = shape_parts(d, None, 0.5, False)
        angry = dict(back)
        angry["body"] = {"moves": [{"time": 0}, {"time": 0.25, "scale": [1.15, 1.15]}, {"time": 0.5}]}
        anims["angry_" + d[0]] = clip(0.5, angry)
        attack = dict(back)
        attack["body"] = {"moves": [{"time": 0}, {"time": 0.3, "scale": [1.5, 1.5], "rotation": 45}, {"time": 0.6}]}
        anims["attack_" + d[0]] = clip(0.6, attack, [0.3])
    skeleton = {
        "parts": [{"name": "stemIn", "attachment": "stem"}, {"name": "stemOut", "attachment": ""}, {"name": "body", "attachment": "body"}],
        "skins": {"default": {"stemIn": {"stem": "vine_stem"}, "stemOut": {"stem": "vine_stem"}, "body": {"body": "vine_segment"}}},
        "events": ["attack"],
        "animations": anims,
    }
    config = {"type": "TentacleConfig", "fields": {
        "tentacleAngryName": [{"dir": d, "name": "angry_" + d[0]} for d in DIRS],
        "tentacleAttackName": [{"dir": d, "name": "attack_" + d[0]} for d in DIRS]}}
    return node("Tentacle", [skeletal(skeleton), config, {"type": "SortingGroup", "fields": {"sortingLayerName": MIDDLE, "sortingOrder": 5}}], [
        node("stemIn", [sprite("vine_stem", order=0)]),
        node("stemOut", [sprite("vine_stem", order=0)]),
        node("body", [sprite("vine_segment", order=1)]),
        hp_label(),
    ])


def elite_vine():
    """The vine elite: a green diamond with eyes; idle, angry (brow), injured, dead."""
    skeleton = {
        "parts": [{"name": "body", "attachment": "body"}, {"name": "eyes", "attachment": "eyes"}, {"name": "brow", "attachment": ""}],
        "skins": {"default": {"body": {"body": "vine_elite"}, "eyes": {"eyes": "goblin_eyes"}, "brow": {"brow": "goblin_brow"}}},
        "animations": {
            "idle": clip(1.2, {"body": {"moves": [{"time": 0}, {"time": 0.6, "rotation": 8}, {"time": 1.2}]}}),
            "idle_2": clip(1.0, {"eyes": {"moves": [{"time": 0}, {"time": 0.5, "scale": [1, 0.2]}, {"time": 1.0}]}}),
            "angry": clip(0.5, {"brow": {"attachments": [[0, "brow"]]},
                                "body": {"moves": [{"time": 0}, {"time": 0.25, "scale": [1.12, 1.12]}, {"time": 0.5}]}}),
            "injured": clip(0.4, {"body": {"moves": [{"time": 0}, {"time": 0.2, "rotation": -20}, {"time": 0.4}]}}),
            "chosen": clip(0.6, {"body": {"moves": [{"time": 0}, {"time": 0.3, "scale": [1.1, 1.1]}, {"time": 0.6}]}}),
            "dead": clip(0.5, {"body": {"moves": [{"time": 0}, {"time": 0.5, "scale": [0.1, 0.1]}]}}),
        },
    }
    return node("Elite_Vine", [skeletal(skeleton), {"type": "SortingGroup", "fields": {"sortingLayerName": MIDDLE, "sortingOrder": 12}}], [
        node("body", [sprite("vine_elite", order=0)]),
        node("eyes", [sprite("goblin_eyes", order=1)], position=(0, 0.1, 0)),
        node("brow", [sprite("goblin_brow", order=2)], position=(0, 0.25, 0)),
        hp_label(),
    ])


def boss_plant():
    """The plant door boss: "Boss" (its figure and every clip the plant plays; "vine_boom" carries
    the "die" event that breaks the door), "Eff_BaoZhao2" (the burst), "Eff_BaoZhao" (the blood,
    hidden) and "door"."""
    sway = lambda d, r: {"head": {"moves": [{"time": 0}, {"time": d / 2, "rotation": r}, {"time": d}]}}
    mouth = lambda d, s: {"mouth": {"moves": [{"time": 0}, {"time": d / 2, "scale": [1, s]}, {"time": d}]}}
    skeleton = {
        "parts": [{"name": "leaf", "attachment": "leaf"}, {"name": "head", "attachment": "head"}, {"name": "mouth", "attachment": "mouth"}],
        "skins": {"default": {"leaf": {"leaf": "vine_stem"}, "head": {"head": "plant_boss"}, "mouth": {"mouth": "goblin_brow"}}},
        "events": ["die"],
        "animations": {
            "enter": clip(0.8, {"head": {"moves": [{"time": 0, "y": -0.8, "scale": [0.2, 0.2]}, {"time": 0.8}]}}),
            "idle": clip(1.4, sway(1.4, 5)),
            "angry": clip(0.4, mouth(0.4, 2.5)),
            "attack1_1": clip(0.5, {"head": {"moves": [{"time": 0}, {"time": 0.5, "y": 0.2, "scale": [1.1, 1.1]}]}}),
            "attack1_2": clip(0.6, {"head": {"moves": [{"time": 0, "y": 0.2, "scale": [1.1, 1.1]}, {"time": 0.3, "y": 0.25, "scale": [1.15, 1.15]},
                                                       {"time": 0.6, "y": 0.2, "scale": [1.1, 1.1]}]}, **{}}),
            "attack1_3": clip(0.6, {"head": {"moves": [{"time": 0, "y": 0.2}, {"time": 0.3, "y": -0.3, "scale": [1.2, 0.8]}, {"time": 0.6}]}}),
            "attack1_4": clip(0.5, {"head": {"moves": [{"time": 0, "y": 0.2, "scale": [1.1, 1.1]}, {"time": 0.5}]}}),
            "injured_1": clip(0.4, {"leaf": {"moves": [{"time": 0}, {"time": 0.2, "rotation": 20}, {"time": 0.4}]}}),
            "injured_2": clip(0.3, {"head": {"moves": [{"time": 0}, {"time": 0.15, "rotation": -15}, {"time": 0.3}]}}),
            "injured_3": clip(0.4, sway(0.4, -8)),
            "injured_4": clip(0.3, {"head": {"moves": [{"time": 0}, {"time": 0.15, "scale": [0.9, 0.9]}, {"time": 0.3}]}}),
            "vine_boom": clip(0.8, {"head": {"moves": [{"time": 0}, {"time": 0.4, "scale": [1.3, 1.3]}, {"time": 0.8, "scale": [0.01, 0.01]}]},
                                    "mouth": {"attachments": [[0.4, None]]}, "leaf": {"attachments": [[0.4, None]]}}),
        },
    }
    skeleton["animations"]["vine_boom"]["events"] = [[0.4, "die"]]
    burst = {"parts": [{"name": "burst", "attachment": ""}], "skins": {"default": {"burst": {"burst": "fx_star"}}},
             "animations": {"idle": clip(0.1, {"burst": {"attachments": [[0, None]]}}),
                            "vine_boom": clip(0.8, {"burst": {"attachments": [[0, "burst"], [0.8, None]],
                                                              "moves": [{"time": 0, "scale": [0.5, 0.5]}, {"time": 0.8, "scale": [3, 3]}]}})}}
    return node("Boss_Plant", [{"type": "SortingGroup", "fields": {"sortingLayerName": MIDDLE, "sortingOrder": 15}}], [
        node("door", [sprite("door_closed", order=0, color="#4E342EFF")]),
        node("Boss", [skeletal(skeleton)], [
            node("leaf", [sprite("vine_stem", order=1, color="#2E7D32FF")], position=(0, -0.5, 0), scale=(1.5, 1.0, 1)),
            node("head", [sprite("plant_boss", order=2)], position=(0, 0.1, 0)),
            node("mouth", [sprite("goblin_brow", order=3, color="#B71C1CFF")], position=(0, -0.05, 0)),
        ]),
        node("Eff_BaoZhao2", [skeletal(burst)], [node("burst", [sprite("fx_star", layer=TOP, order=40, color="#AB47BCFF")])]),
        node("Eff_BaoZhao", [sprite("fx_debris", layer=TOP, order=41, color="#7B1FA2FF")], scale=(2, 2, 1), active=False),
        hp_label(),
    ])


def spike_weed():
    """One spike of the sweep: "thorn" rises and sinks again."""
    skeleton = {"parts": [{"name": "spike", "attachment": "spike"}], "skins": {"default": {"spike": {"spike": "spike_weed"}}},
                "animations": {"thorn": clip(0.5, {"spike": {"moves": [{"time": 0, "y": -0.4, "scale": [0.2, 0.2]},
                                                                       {"time": 0.2, "y": 0.1, "scale": [1.2, 1.4]}, {"time": 0.5, "scale": [0.3, 0.3]}]}})}}
    return node("SpikeWeed", [{"type": "SpikeWeed"}, skeletal(skeleton), {"type": "SortingGroup", "fields": {"sortingLayerName": TOP, "sortingOrder": 30}}], [
        node("spike", [sprite("spike_weed", layer=TOP, order=0)]),
    ])


def main():
    write(MONSTER, "Tentacle", tentacle())
    write(MONSTER, "Elite_Vine", elite_vine())
    write(MONSTER, "Boss_Plant", boss_plant())
    write(MONSTER, "SpikeWeed", spike_weed())
    print("wrote the vine templates to", MONSTER)


if __name__ == "__main__":
    main()
