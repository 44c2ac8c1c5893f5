#!/usr/bin/env python3
"""Writes the door bosses' placeholder templates: the stone statue "Boss_LittleBuddha" with its two
hands, the snowman "Boss_SnowMan" with its breakable door, the falling "IceCone" (monster path),
and the warning marker "Eff_Warring" and the hands' slam "Eff_HandSlam" (level path).

Run from anywhere: python3 tools/levelgen/make_door_boss_templates.py (stable output). The pictures
are "BoardAtlas" sprites of tools/artgen: the statue is a gold rounded square with gold hands, the
snowman a white circle with a smaller head; every clip moves them in its own way, so each pose can
be told apart on a screenshot. Clips last 0.3-0.8 s; the attacks carry one "attack" event at the
hit; the idle cyclers have two entries.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_templates import (LEVEL, MIDDLE, MONSTER, TOP, BOTTOM, animator, clip, effect, hp_label, node,  # noqa: E402
                            pulse, skeletal, sprite, write)


def moves(part, *keys):
    """A part's placement keys: (time, {x, y, rotation, scale}) pairs."""
    return {part: {"moves": [dict({"time": t}, **k) for t, k in keys]}}


def merge(*dicts):
    out = {}
    for d in dicts:
        for k, v in d.items():
            out.setdefault(k, {}).update(v)
    return out


def idle_cycler(*names):
    return {"type": "IdleAnimRandom", "fields": {"_idleInfos": [{"name": n, "minPlayCount": 1, "maxPlayCount": 3} for n in names]}}


def group(order):
    return {"type": "SortingGroup", "fields": {"sortingLayerName": MIDDLE, "sortingOrder": order}}


# ---- the stone statue

def buddha_body():
    """The statue's living body: gold rounded square, eyes and an angry brow."""
    skeleton = {
        "parts": [{"name": "body", "attachment": "body"}, {"name": "eyes", "attachment": "eyes"}, {"name": "brow", "attachment": ""}],
        "skins": {"default": {"body": {"body": "buddha_body"}, "eyes": {"eyes": "goblin_eyes"}, "brow": {"brow": "goblin_brow"}}},
        "events": ["attack"],
        "animations": {
            "idle": clip(0.8, moves("body", (0, {}), (0.4, {"y": 0.05}), (0.8, {}))),
            "idle_2": clip(0.8, moves("body", (0, {}), (0.4, {"rotation": 4}), (0.8, {}))),
            "angry": clip(0.5, merge({"brow": {"attachments": [[0, "brow"]]}},
                                     moves("body", (0, {}), (0.12, {"x": 0.05}), (0.25, {"x": -0.05}), (0.5, {})))),
            "attack": clip(0.6, merge({"brow": {"attachments": [[0, "brow"]]}},
                                      moves("body", (0, {}), (0.3, {"y": 0.2, "scale": [1.15, 0.9]}), (0.6, {}))), [0.3]),
            "injured": clip(0.4, moves("body", (0, {}), (0.2, {"rotation": -12, "x": 0.08}), (0.4, {}))),
            "dead": clip(0.8, merge({"eyes": {"attachments": [[0.4, ""]]}},
                                    moves("body", (0, {}), (0.8, {"y": -0.3, "scale": [1.1, 0.6]})))),
            "enter": clip(0.6, moves("body", (0, {"scale": [0.4, 0.4]}), (0.4, {"scale": [1.15, 1.15]}), (0.6, {}))),
        },
    }
    return node("Body", [skeletal(skeleton), idle_cycler("idle", "idle_2")], [
        node("body", [sprite("buddha_body", order=0)], scale=(1.4, 1.4, 1)),
        node("eyes", [sprite("goblin_eyes", order=1)], position=(0, 0.2, 0)),
        node("brow", [sprite("goblin_brow", order=2)], position=(0, 0.38, 0)),
    ])


def buddha_hand(name, x):
    """One hand: a gold rounded square; "attack" slams down with its hit at 0.25 s."""
    skeleton = {
        "parts": [{"name": "hand", "attachment": "hand"}],
        "skins": {"default": {"hand": {"hand": "buddha_hand"}}},
        "events": ["attack"],
        "animations": {
            "idle": clip(0.8, moves("hand", (0, {}), (0.4, {"y": 0.06}), (0.8, {}))),
            "angry": clip(0.4, moves("hand", (0, {}), (0.2, {"rotation": 10}), (0.4, {}))),
            "attack": clip(0.5, moves("hand", (0, {"y": 0.6}), (0.25, {"y": 0, "scale": [1.3, 0.8]}), (0.5, {})), [0.25]),
            "injured": clip(0.4, moves("hand", (0, {}), (0.2, {"x": 0.1}), (0.4, {}))),
            "dead": clip(0.6, moves("hand", (0, {}), (0.6, {"y": -0.4, "scale": [0.6, 0.6]}))),
        },
    }
    return node(name, [{"type": "BuddhaHand", "fields": {"_moveSpeed": 8}}, skeletal(skeleton), group(12)], [
        node("hand", [sprite("buddha_hand", order=0)]),
    ], position=(x, -0.4, 0))


def statue_states():
    """The stone cover: whole ("PoSui_1"), breaking away ("PoSui"), back as stone ("ShiHua")."""
    keep = lambda s: [{"path": "Sprite", "property": "scale.x", "keys": [[0, s]]}, {"path": "Sprite", "property": "scale.y", "keys": [[0, s]]}]
    return {
        "PoSui_1": {"length": 0.3, "loop": False, "curves": keep(1.5) + [{"path": "Sprite", "property": "active", "keys": [[0, 1]]}]},
        "PoSui": {"length": 0.8, "loop": False,
                  "curves": [{"path": "Sprite", "property": "scale.x", "keys": [[0, 1.5], [0.6, 1.8]]},
                             {"path": "Sprite", "property": "scale.y", "keys": [[0, 1.5], [0.6, 0.3]]},
                             {"path": "Sprite", "property": "active", "keys": [[0, 1], [0.7, 1], [0.8, 0]]}]},
        "ShiHua": {"length": 0.6, "loop": False,
                   "curves": [{"path": "Sprite", "property": "active", "keys": [[0, 1]]},
                              {"path": "Sprite", "property": "scale.x", "keys": [[0, 0.3], [0.6, 1.5]]},
                              {"path": "Sprite", "property": "scale.y", "keys": [[0, 0.3], [0.6, 1.5]]}]},
    }


def eye_states():
    """The statue's glowing eyes: off ("kaishi"), lighting up ("eyes_bianhua"), going out ("xiaoshi")."""
    glow = lambda a, b, length: [{"path": "Sprite", "property": "scale.x", "keys": [[0, a], [length, b]]},
                                 {"path": "Sprite", "property": "scale.y", "keys": [[0, a], [length, b]]}]
    return {
        "kaishi": {"length": 0.3, "loop": False, "curves": glow(0, 0, 0.3)},
        "eyes_bianhua": {"length": 0.8, "loop": False, "curves": glow(0, 0.5, 0.8)},
        "xiaoshi": {"length": 0.6, "loop": False, "curves": glow(0.5, 0, 0.6)},
    }


def buddha():
    return node("Boss_LittleBuddha", [group(10)], [
        buddha_body(),
        node("Statue", [animator(statue_states(), "PoSui_1")], [node("Sprite", [sprite("buddha_statue", order=20)], scale=(1.5, 1.5, 1))]),
        node("Eyes", [animator(eye_states(), "kaishi")], [node("Sprite", [sprite("buddha_eye", order=21)], position=(0, 0.2, 0))]),
        buddha_hand("LeftHand", -1.6),
        buddha_hand("RightHand", 1.6),
        node("door", [sprite("door_closed", layer=BOTTOM, order=2, color="#A1887FFF")], position=(0, 0.1, 0), scale=(1.6, 1.4, 1)),
        node("HitDebris", [animator({"play": burst()}, "play")], [node("Sprite", [sprite("fx_debris", layer=TOP, order=50, color="#A1887FFF")])],
             active=False),
    ])


def burst(length=0.5, size=1.5):
    return {"length": length, "loop": False,
            "curves": [{"path": "Sprite", "property": "scale.x", "keys": [[0, 0.4 * size], [length, 1.2 * size]]},
                       {"path": "Sprite", "property": "scale.y", "keys": [[0, 0.4 * size], [length, 1.2 * size]]},
                       {"path": "Sprite", "property": "active", "keys": [[0, 1], [length * 0.9, 1], [length, 0]]}]}


# ---- the snowman

def snowman_body():
    """A white circle body with a smaller head; "angry1" puffs up, "angry2" shakes, "attack" throws
    up its arms (hit at 0.35 s), the entry walks in ("enter_1") and stamps ("enter_2")."""
    skeleton = {
        "parts": [{"name": "body", "attachment": "body"}, {"name": "head", "attachment": "head"},
                  {"name": "eyes", "attachment": "eyes"}, {"name": "brow", "attachment": ""}],
        "skins": {"default": {"body": {"body": "snowman_body"}, "head": {"head": "snowman_head"}, "eyes": {"eyes": "goblin_eyes"},
                              "brow": {"brow": "goblin_brow"}}},
        "events": ["attack"],
        "animations": {
            "idle": clip(0.8, moves("head", (0, {}), (0.4, {"y": 0.05}), (0.8, {}))),
            "idle_2": clip(0.8, moves("head", (0, {}), (0.4, {"rotation": 8}), (0.8, {}))),
            "angry1": clip(0.4, merge({"brow": {"attachments": [[0, "brow"]]}},
                                      moves("body", (0, {}), (0.4, {"scale": [1.15, 1.15]})))),
            "angry2": clip(0.5, merge({"brow": {"attachments": [[0, "brow"]]}},
                                      moves("body", (0, {"scale": [1.15, 1.15]}), (0.25, {"scale": [1.15, 1.15], "x": 0.05}),
                                            (0.5, {"scale": [1.15, 1.15]})))),
            "attack": clip(0.7, merge({"brow": {"attachments": [[0, "brow"]]}},
                                      moves("head", (0, {}), (0.35, {"y": 0.3}), (0.7, {})),
                                      moves("body", (0, {}), (0.35, {"scale": [0.9, 1.15]}), (0.7, {}))), [0.35]),
            "injured": clip(0.4, moves("head", (0, {}), (0.2, {"rotation": -15, "x": -0.1}), (0.4, {}))),
            "dead": clip(0.8, merge({"eyes": {"attachments": [[0.4, ""]]}},
                                    moves("head", (0, {}), (0.8, {"y": -0.5})), moves("body", (0, {}), (0.8, {"scale": [1.3, 0.5]})))),
            "enter_1": clip(0.8, moves("body", (0, {}), (0.2, {"rotation": 6}), (0.4, {"rotation": -6}), (0.6, {"rotation": 6}), (0.8, {}))),
            "enter_2": clip(0.5, moves("body", (0, {"scale": [1.2, 0.8]}), (0.25, {"scale": [0.9, 1.1]}), (0.5, {}))),
        },
    }
    return node("Body", [skeletal(skeleton), idle_cycler("idle", "idle_2")], [
        node("body", [sprite("snowman_body", order=0)], position=(0, -0.25, 0), scale=(1.3, 1.3, 1)),
        node("head", [sprite("snowman_head", order=1)], position=(0, 0.45, 0)),
        node("eyes", [sprite("goblin_eyes", order=2)], position=(0, 0.5, 0)),
        node("brow", [sprite("goblin_brow", order=3)], position=(0, 0.65, 0)),
    ])


def snowman():
    return node("Boss_SnowMan", [group(10)], [
        snowman_body(),
        node("DoorCtl", [{"type": "BossDoorControl", "fields": {"DoorBrokenEff": "Eff_DoorBroken", "EffPosOffset": [0, 0, 0]}}], [
            node("door", [sprite("door_closed", layer=BOTTOM, order=2, color="#90A4AEFF")], position=(0, 0.1, 0), scale=(1.6, 1.4, 1)),
        ]),
        hp_label(),
    ])


def ice_cone():
    """A light-blue diamond that falls; "Shatter" bursts where it lands."""
    return node("IceCone", [{"type": "IceCone", "fields": {"_speed": 30}}], [
        node("Ice", [sprite("ice_cone", layer=TOP, order=40)], scale=(0.7, 1.0, 1)),
        node("Shatter", [animator({"play": burst(0.45, 1.2)}, "play")], [node("Sprite", [sprite("fx_debris", layer=TOP, order=41, color="#B3E5FCFF")])],
             active=False),
    ])


def warning():
    """The red frame on a cell a door boss is about to strike, pulsing."""
    return node("Eff_Warring", [animator({"idle": pulse(0.6, 1.08)}, "idle")], [
        node("Sprite", [sprite("fx_warning", layer=BOTTOM, order=3)], scale=(0.95, 0.95, 1)),
    ])


def main():
    write(MONSTER, "Boss_LittleBuddha", buddha())
    write(MONSTER, "Boss_SnowMan", snowman())
    write(MONSTER, "IceCone", ice_cone())
    write(LEVEL, "Eff_Warring", warning())
    write(LEVEL, "Eff_HandSlam", effect("Eff_HandSlam", "fx_ring", "#FFCA28FF", 1.6))
    print("wrote the door boss templates to", MONSTER, "and", LEVEL)


if __name__ == "__main__":
    main()
