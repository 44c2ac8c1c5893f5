#!/usr/bin/env python3
"""Writes the board's placeholder object templates into content/ABResource/Prefab/Monster and
content/ABResource/Prefab/Level: the goblins, the hero, blocks, chests, dropped materials, doors,
backgrounds, effects and decorator markers.

Run from anywhere: python3 tools/levelgen/make_templates.py (stable output). Their pictures are the
"BoardAtlas" sprites drawn by tools/artgen (kSprites, "Texture/Sprite/Board/..."); colour and shape
tell the pieces apart. Every template names the atlas's asset path in "atlasAsset", so loading the
template loads and registers the atlas (the component readers skip that field; the bundle index
records the dependency).
"""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
MONSTER = os.path.join(ROOT, "content", "ABResource", "Prefab", "Monster")
LEVEL = os.path.join(ROOT, "content", "ABResource", "Prefab", "Level")

ATLAS = "BoardAtlas"
ATLAS_ASSET = "Assets/ABResource/Texture/Atlas/BoardAtlas.spriteatlas"
MIDDLE, BOTTOM, TOP = "Board_Middle", "Board_Bottom", "Board_Top"


def sprite(name, layer=MIDDLE, order=0, color="#FFFFFFFF"):
    return {"type": "SpriteRenderer", "fields": {"sprite": ATLAS + "/" + name, "color": color, "sortingLayerName": layer,
                                                 "sortingOrder": order, "atlasAsset": ATLAS_ASSET}}


def node(name, components=(), children=(), position=(0, 0, 0), scale=(1, 1, 1), active=True):
    n = {"name": name, "transform": {"position": list(position), "scale": list(scale)}}
    if not active:
        n["active"] = False
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def write(folder, name, root):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".prefab"), "w", encoding="utf-8") as f:
        f.write(json.dumps(root, ensure_ascii=False, indent=1) + "\n")


# ---- skeletal pieces (goblins, hero)

def bob(duration, height, part="body"):
    return {part: {"moves": [{"time": 0, "y": 0}, {"time": duration / 2, "y": height}, {"time": duration, "y": 0}]}}


def clip(duration, parts=None, events=()):
    c = {"duration": duration}
    if parts:
        c["parts"] = parts
    if events:
        c["events"] = [[t, "attack"] for t in events]
    return c


def skeletal(skeleton, skin="default"):
    return {"type": "SkeletalAnimation", "fields": {"skeleton": skeleton, "skin": skin, "atlas": ATLAS, "atlasAsset": ATLAS_ASSET}}


GOBLIN_COLORS = {1: "#E53935FF", 2: "#8E44ADFF", 3: "#F4D03FFF", 4: "#2ECC71FF"}


def goblin(n):
    """Goblin of colour n: body and eyes; three idles, chosen, fall, angry (the angry brow shows),
    attack with one "attack" event, injured."""
    skeleton = {
        "parts": [{"name": "body", "attachment": "body"}, {"name": "eyes", "attachment": "eyes"}, {"name": "brow", "attachment": ""}],
        "skins": {"default": {"body": {"body": "goblin_%d" % n}, "eyes": {"eyes": "goblin_eyes"}, "brow": {"brow": "goblin_brow"}}},
        "events": ["attack"],
        "animations": {
            "idle": clip(1.2, bob(1.2, 0.04)),
            "idle_2": clip(1.6, {"body": {"moves": [{"time": 0}, {"time": 0.8, "rotation": 6}, {"time": 1.6}]}}),
            "idle_3": clip(1.0, {"eyes": {"moves": [{"time": 0}, {"time": 0.5, "scale": [1, 0.2]}, {"time": 1.0}]}}),
            "chosen": clip(0.6, {"body": {"moves": [{"time": 0}, {"time": 0.3, "scale": [1.12, 1.12]}, {"time": 0.6}]}}),
            "fall": clip(0.4, {"body": {"moves": [{"time": 0, "scale": [0.9, 1.12]}, {"time": 0.4, "scale": [0.9, 1.12]}]}}),
            "angry": clip(0.5, {"brow": {"attachments": [[0, "brow"]]},
                                "body": {"moves": [{"time": 0}, {"time": 0.12, "x": 0.03}, {"time": 0.25, "x": -0.03}, {"time": 0.5}]}}),
            "attack": clip(0.6, {"body": {"moves": [{"time": 0}, {"time": 0.3, "y": 0.25, "scale": [1.1, 0.9]}, {"time": 0.6}]}}, [0.3]),
            "injured": clip(0.4, {"body": {"moves": [{"time": 0}, {"time": 0.2, "rotation": -15}, {"time": 0.4}]}}),
        },
    }
    idles = {"type": "IdleAnimRandom", "fields": {"_idleInfos": [
        {"name": "idle", "minPlayCount": 2, "maxPlayCount": 4},
        {"name": "idle_2", "minPlayCount": 1, "maxPlayCount": 2},
        {"name": "idle_3", "minPlayCount": 1, "maxPlayCount": 2}]}}
    return node("Color%d" % n, [skeletal(skeleton), idles, {"type": "SortingGroup", "fields": {"sortingLayerName": MIDDLE, "sortingOrder": 10}}], [
        node("body", [sprite("goblin_%d" % n, order=0)]),
        node("eyes", [sprite("goblin_eyes", order=1)], position=(0, 0.1, 0)),
        node("brow", [sprite("goblin_brow", order=2)], position=(0, 0.25, 0)),
    ])


HERO_SKINS = ["skin_taomujian", "skin_baojian", "skin_qingtongjian", "skin_xuanbingjian"]


def hero():
    """The hero: body and sword; one skin per sword ("skin_normal" is the bare hero's). Every clip
    the hero plays; one "attack" event per normal attack and in the door pair, five in the combo."""
    swing = lambda t: {"sword": {"moves": [{"time": 0}, {"time": t, "rotation": -80}, {"time": 2 * t}]}}
    lunge = lambda d: {"body": {"moves": [{"time": 0}, {"time": d / 2, "y": 0.3}, {"time": d}]}}
    skins = {"default": {"body": {"body": "hero_body"}, "sword": {"sword": "sword_normal"}},
             "skin_normal": {"sword": {"sword": "sword_normal"}}}
    for s in HERO_SKINS:
        skins[s] = {"sword": {"sword": "sword_" + s[len("skin_"):]}}
    anims = {
        "idle": clip(1.2, bob(1.2, 0.03)),
        "tired": clip(1.6, {"body": {"moves": [{"time": 0, "scale": [1, 0.94]}, {"time": 0.8, "scale": [1, 0.9]}, {"time": 1.6, "scale": [1, 0.94]}]}}),
        "ready": clip(0.8, {"sword": {"moves": [{"time": 0, "rotation": -20}, {"time": 0.8, "rotation": -20}]}}),
        "enter_1": clip(0.6, lunge(0.6)),
        "enter_2": clip(0.4, bob(0.4, 0.1)),
        "enter": clip(0.6, lunge(0.6)),
        "dead": clip(0.8, {"body": {"moves": [{"time": 0}, {"time": 0.8, "rotation": 90, "y": -0.2}]}}),
        "injured": clip(0.4, {"body": {"moves": [{"time": 0}, {"time": 0.2, "x": -0.1}, {"time": 0.4}]}}),
        "attack1_1": clip(0.5, swing(0.25), [0.25]),
        "attack1_2": clip(0.5, {"sword": {"moves": [{"time": 0}, {"time": 0.25, "rotation": 80}, {"time": 0.5}]}}, [0.25]),
        "attack3": clip(0.6, {"body": {"moves": [{"time": 0}, {"time": 0.3, "x": 0.2, "rotation": -20}, {"time": 0.6}]}}, [0.3]),
        "attack2": clip(1.5, {"sword": {"moves": [{"time": 0}, {"time": 0.3, "rotation": -360}, {"time": 0.6, "rotation": -720},
                                                  {"time": 0.9, "rotation": -1080}, {"time": 1.5, "rotation": -1440}]}},
                        [0.3, 0.6, 0.9, 1.2, 1.3, 1.4]),
        "opendoor_1": clip(0.5, lunge(0.5), [0.25]),  # before "opendoor_2" takes over at the walk's end (0.3 s)
        "opendoor_2": clip(0.4, bob(0.4, 0.05)),
        "retract": clip(0.4, {"sword": {"moves": [{"time": 0, "rotation": -20}, {"time": 0.4}]}}),
        "sword_ready1": clip(0.4, {"sword": {"moves": [{"time": 0}, {"time": 0.4, "y": 0.3}]}}),
        "sword_ready2": clip(0.8, {"sword": {"moves": [{"time": 0, "y": 0.3}, {"time": 0.4, "y": 0.35}, {"time": 0.8, "y": 0.3}]}}),
        # The swords' own skills (EquipData AttackStartAnim, AttackAnim, AttackEndAnim).
        "skill_taomujian": clip(0.8, swing(0.4), [0.4]),
        "dash_start": clip(0.3, {"body": {"moves": [{"time": 0}, {"time": 0.3, "scale": [1.2, 0.8]}]}}),
        "dash": clip(0.4, {"body": {"moves": [{"time": 0, "scale": [1.2, 0.8]}, {"time": 0.4, "scale": [1.2, 0.8]}]}}, [0.2]),
        "dash_end": clip(0.3, {"body": {"moves": [{"time": 0, "scale": [1.2, 0.8]}, {"time": 0.3}]}}),
    }
    # The dash by direction: "_L" (left and right, the hero mirrored for right), "_U" and "_D".
    lean = {"_L": {"x": 0.15}, "_U": {"y": 0.15}, "_D": {"y": -0.15}}
    for suffix, move in lean.items():
        anims["dash_start" + suffix] = clip(0.3, {"body": {"moves": [{"time": 0}, dict({"time": 0.3, "scale": [1.2, 0.8]}, **move)]}})
        anims["dash" + suffix] = clip(0.4, {"body": {"moves": [dict({"time": 0, "scale": [1.2, 0.8]}, **move),
                                                              dict({"time": 0.4, "scale": [1.2, 0.8]}, **move)]}}, [0.2])
    skeleton = {"parts": [{"name": "body", "attachment": "body"}, {"name": "sword", "attachment": "sword"}],
                "skins": skins, "events": ["attack"], "animations": anims}
    return node("Player", [skeletal(skeleton, "skin_normal"), {"type": "SortingGroup", "fields": {"sortingLayerName": MIDDLE, "sortingOrder": 20}}], [
        node("body", [sprite("hero_body", order=0)]),
        node("sword", [sprite("sword_normal", order=1)], position=(0.3, 0.1, 0)),
    ])


# ---- animator pieces (blocks, chests, materials, doors)

def controller(states, default):
    """A controller of plain states; each is a looping clip of scale pulses or a sprite swap."""
    out = {"defaultState": default, "clips": {}, "states": []}
    for name, c in states.items():
        out["clips"][name] = c
        out["states"].append({"name": name, "clip": name})
    return out


def pulse(length, peak, path="Sprite", loop=True):
    return {"length": length, "loop": loop,
            "curves": [{"path": path, "property": "scale.x", "keys": [[0, 1], [length / 2, peak], [length, 1]]},
                       {"path": path, "property": "scale.y", "keys": [[0, 1], [length / 2, peak], [length, 1]]}]}


def animator(states, default):
    return {"type": "Animator", "fields": {"controller": controller(states, default), "atlas": ATLAS, "atlasAsset": ATLAS_ASSET}}


def hp_label():
    # The hit points, at the lower right of the piece.
    return node("Txt_Hp", [{"type": "TextMesh", "fields": {"text": "", "fontSize": 32, "characterSize": 0.1, "anchor": "LowerRight",
                                                           "alignment": "Right", "color": "#FFFFFFFF", "bold": True,
                                                           "sortingLayerName": MIDDLE, "sortingOrder": 30}}], position=(0.42, -0.42, 0))


BLOCKS = {"Stone": ("block_stone", ["#C8C8C8FF", "#9E9E9EFF", "#6E6E6EFF"]),
          "Wood": ("block_wood", ["#C08A52FF", "#8D5A2BFF", "#5D3A1AFF"]),
          "Ice": ("block_ice", ["#E1F5FEFF", "#B3E5FCFF", "#81D4FAFF"])}


def block(kind, hp):
    art, tints = BLOCKS[kind]
    return node("Block_%s_%d" % (kind, hp), [animator({"idle": pulse(2.0, 1.0), "chosen": pulse(0.6, 1.08)}, "idle")], [
        node("Sprite", [sprite(art, order=5, color=tints[hp - 1])]),
        node("Studs", [sprite("block_stud", order=6)], position=(-0.3, 0.3, 0), scale=(0.6 + 0.2 * hp, 0.6 + 0.2 * hp, 1)),
        hp_label(),
    ])


CHEST_TINTS = {1: "#A0522DFF", 2: "#B0BEC5FF", 3: "#FFD54FFF"}


def chest(n):
    return node("Chest_%d" % n, [animator({"idle": pulse(1.5, 1.03), "chosen": pulse(0.6, 1.1)}, "idle")], [
        node("Sprite", [sprite("chest", order=5, color=CHEST_TINTS[n])]),
        hp_label(),
    ])


SOURCES = {"Source_Diamond": "#4FC3F7FF", "Source_Stone": "#9E9E9EFF", "Source_Wood": "#8D5A2BFF", "Source_Meat": "#B5472EFF",
           "Source_Ice": "#81D4FAFF", "Source_Seed": "#9CCC65FF", "Source_SnakeTail": "#7CB342FF", "Source_IceCore": "#29B6F6FF"}


def source(name):
    return node(name, [animator({"idle": pulse(1.0, 1.08), "chosen": pulse(0.5, 1.15)}, "idle")], [
        node("Sprite", [sprite("source", order=5, color=SOURCES[name])], scale=(0.6, 0.6, 1)),
    ])


DOOR_TINTS = {"Door_Forest": "#6D4C41FF", "Door_Canyon": "#A1887FFF", "Door_Snow": "#90A4AEFF"}


def door(name):
    states = {"close": {"length": 0.1, "sprites": [{"path": "Sprite", "keys": [[0, "door_closed"]]}]},
              "open": {"length": 0.3, "sprites": [{"path": "Sprite", "keys": [[0, "door_open"]]}],
                       "curves": [{"path": "Sprite", "property": "scale.y", "keys": [[0, 0.9], [0.3, 1.0]]}]}}
    return node(name, [animator(states, "close")], [node("Sprite", [sprite("door_closed", order=5, color=DOOR_TINTS[name])])])


def step_diamond(tier):
    """A step diamond of tier 1-5: the diamond's look, larger for the higher tiers."""
    size = 0.55 + 0.1 * tier
    return node("baoshi_%d" % tier, [animator({"idle": pulse(1.0, 1.08), "chosen": pulse(0.5, 1.15)}, "idle")], [
        node("Sprite", [sprite("source", order=5, color=SOURCES["Source_Diamond"])], scale=(size, size, 1)),
    ])


GOAL_OBJECTS = {"goalobj_door": ("door_closed", "#FFD54FFF"), "goalobj_chest": ("chest", "#FFD54FFF"), "goalobj_elite": ("fx_star", "#EF5350FF")}


def goal_object(name):
    """A met goal rising from the board before it flies to the pickup overlay."""
    art, color = GOAL_OBJECTS[name]
    return node(name, [], [node("Sprite", [sprite(art, layer=TOP, order=60, color=color)], scale=(0.8, 0.8, 1))])


# ---- level objects (backgrounds, effects)

def background(name, art):
    """The level's ground; it brightens a step each round once the goal is met (three light levels)."""
    lighter = {"type": "SceneLight_Sprite", "fields": {"LvColor": ["#E6E6E6FF", "#F3F3F3FF", "#FFFFFFFF"], "Duration": 0.5}}
    return node(name, [{"type": "SceneLightHandler", "fields": {"MaxLightLevel": 3}}],
                [node("Sprite", [sprite(art, layer=BOTTOM, order=-100, color="#E6E6E6FF"), lighter], scale=(20, 36, 1))])


def range_item():
    """One tile of the cell overlay: opens red or white, closes (the tile hides at the end)."""
    def opening():
        return {"length": 0.15, "loop": False,
                "curves": [{"path": "Sprite", "property": "active", "keys": [[0, 1]]},
                           {"path": "Sprite", "property": "scale.x", "keys": [[0, 0.6], [0.15, 1.0]]},
                           {"path": "Sprite", "property": "scale.y", "keys": [[0, 0.6], [0.15, 1.0]]}]}
    close = {"length": 0.15, "loop": False,
             "curves": [{"path": "Sprite", "property": "scale.x", "keys": [[0, 1.0], [0.15, 0.6]]},
                        {"path": "Sprite", "property": "scale.y", "keys": [[0, 1.0], [0.15, 0.6]]},
                        {"path": "Sprite", "property": "active", "keys": [[0, 1], [0.15, 0]]}]}
    closeidle = {"length": 0.05, "loop": False, "curves": [{"path": "Sprite", "property": "active", "keys": [[0, 0]]}]}
    ctrl = {"defaultState": "closeidle", "clips": {"open_white": opening(), "open_red": opening(), "close": close, "closeidle": closeidle},
            "states": [{"name": n, "clip": n} for n in ("closeidle", "open_white", "open_red", "close")]}
    return node("RangeItem", [{"type": "Animator", "fields": {"controller": ctrl, "atlas": ATLAS, "atlasAsset": ATLAS_ASSET}},
                              {"type": "RangeItem", "fields": {"_colorRed": "#FF2626A0", "_colorWhite": "#FFFFFF8C"}}],
                [node("Sprite", [sprite("fx_ring", layer=BOTTOM, order=2)], active=False)], scale=(1.5625, 1.5625, 1))


def door_light():
    """The exit door's glow: a centre halo and a floor glow."""
    return node("DoorLight", [{"type": "DoorLight", "fields": {"_centerGlow": {"$ref": "CenterGlow", "component": "SpriteRenderer"},
                                                               "_bottomGlow": {"$ref": "BottomGlow", "component": "SpriteRenderer"}}}], [
        node("CenterGlow", [sprite("door_glow", layer=MIDDLE, order=-10)], scale=(2.2, 2.6, 1)),
        node("BottomGlow", [sprite("door_glow", layer=MIDDLE, order=-10, color="#FFD54F90")], position=(0, -0.9, 0), scale=(2.6, 0.8, 1)),
    ], active=False)


def effect(name, art, color, size=1.0, layer=TOP):
    """A short burst: the picture grows and then hides; showing the object again replays it (the pools
    hide and reuse pooled ones)."""
    burst = {"length": 0.5, "loop": False,
             "curves": [{"path": "Sprite", "property": "scale.x", "keys": [[0, 0.4 * size], [0.5, 1.2 * size]]},
                        {"path": "Sprite", "property": "scale.y", "keys": [[0, 0.4 * size], [0.5, 1.2 * size]]},
                        {"path": "Sprite", "property": "active", "keys": [[0, 1], [0.45, 1], [0.5, 0]]}]}
    return node(name, [animator({"play": burst}, "play")], [node("Sprite", [sprite(art, layer=layer, order=50, color=color)])])


def debris_node(name, color, count=6, art="fx_debris", speed=(5, 14), fade=True, at=""):
    """A debris burst: a HitEffectSimulator with its first fragment ("Piece"); the fragments are
    tinted copies of one small sprite; the default direction table (all nine sign combinations).
    `at` is the node's path below the template's root (references are written from the root)."""
    piece_fields = {"DisappearType": 0 if fade else 1, "LifeTime": 1.0, "FadeDuration": 0.3, "FadeDelay": 0.15}
    rows = []
    table = [((-1, 0), (-1, 1), 1), ((-1, 1), (-1, 1), 0), ((0, 1), (0, 1), 0), ((1, 1), (1, 1), 0), ((1, 0), (1, 1), 1),
             ((1, -1), (1, 1), 1), ((0, -1), (0, 1), 1), ((-1, -1), (-1, 1), 1), ((0, 0), (0, 1), 2)]
    for hit, vel, land in table:
        rows.append({"HitDir": list(hit), "VelocityDir": list(vel), "LandArea": land, "HitRange": 0.6, "SpeedRange": list(speed), "Gravity": 30})
    sim = {"type": "HitEffectSimulator", "fields": {
        "OriginalItem": {"$ref": at + "Piece", "component": "HitEffectPiece"},
        "Border": [-5.5, -6.5, 5.5, 8.0], "PieceList": [ATLAS + "/" + art], "PieceCount": count,
        "ScaleRange": [0.25, 0.45], "RotateSpeedRange": [20, 60], "JumpCountRange": [1, 4],
        "CollideWallDecrease": 0.5, "CollideFloorDecrease": 0.5, "HitDirInfos": rows}}
    return node(name, [sim], [node("Piece", [sprite(art, layer=TOP, order=55, color=color), {"type": "HitEffectPiece", "fields": piece_fields}],
                                   active=False)])


def held_effect(name, art, color):
    """An effect that rides on a piece while it lasts: the picture pulses in a loop."""
    return node(name, [animator({"play": pulse(0.6, 1.15)}, "play")], [node("Sprite", [sprite(art, layer=TOP, order=55, color=color)], scale=(1.4, 1.4, 1))])


def marker(name, art):
    return node(name, [], [node("Sprite", [sprite(art, layer=BOTTOM, order=1)], scale=(0.9, 0.9, 1))])


# ---- the drawn path (arrows, end marker, effect icon)

def select_arrow():
    return node("SelectArrow", [sprite("line_arrow", layer=TOP, order=20)], scale=(0.65, 0.65, 1))


def select_rect():
    """The end marker: hidden, shown (gold frame) and the door look (green frame) by the bools
    "isShow" and "isDoor"; the attack number on a dark badge."""
    def look(color, shown):
        return {"length": 0.2, "loop": False,
                "curves": [{"path": "Frame", "property": "active", "keys": [[0, 1 if shown else 0]]},
                           {"path": "Badge", "property": "active", "keys": [[0, 1 if shown else 0]]},
                           {"path": "Txt_Atk", "property": "active", "keys": [[0, 1 if shown else 0]]},
                           {"path": "Frame", "property": "scale.x", "keys": [[0, 1.15], [0.2, 1.0]]},
                           {"path": "Frame", "property": "scale.y", "keys": [[0, 1.15], [0.2, 1.0]]}],
                "sprites": [], "colors": color}
    hide = {"length": 0.1, "loop": False,
            "curves": [{"path": "Frame", "property": "active", "keys": [[0, 0]]},
                       {"path": "Badge", "property": "active", "keys": [[0, 0]]},
                       {"path": "Txt_Atk", "property": "active", "keys": [[0, 0]]}]}
    show = look(None, True)
    door = look(None, True)
    for c in (show, door):
        del c["sprites"]
        del c["colors"]
    door["curves"] = door["curves"] + [{"path": "Door", "property": "active", "keys": [[0, 1]]}]
    show["curves"] = show["curves"] + [{"path": "Door", "property": "active", "keys": [[0, 0]]}]
    hide["curves"] = hide["curves"] + [{"path": "Door", "property": "active", "keys": [[0, 0]]}]
    ctrl = {"parameters": {"isShow": "bool", "isDoor": "bool"}, "defaultState": "hide",
            "clips": {"hide": hide, "show": show, "door": door},
            "states": [
                {"name": "hide", "clip": "hide", "transitions": [
                    {"to": "door", "when": [{"bool": "isShow", "value": True}, {"bool": "isDoor", "value": True}]},
                    {"to": "show", "when": [{"bool": "isShow", "value": True}]}]},
                {"name": "show", "clip": "show", "transitions": [
                    {"to": "hide", "when": [{"bool": "isShow", "value": False}]},
                    {"to": "door", "when": [{"bool": "isDoor", "value": True}]}]},
                {"name": "door", "clip": "door", "transitions": [
                    {"to": "hide", "when": [{"bool": "isShow", "value": False}]},
                    {"to": "show", "when": [{"bool": "isDoor", "value": False}]}]}]}
    label = node("Txt_Atk", [{"type": "TextMesh", "fields": {"text": "", "fontSize": 40, "characterSize": 0.1, "anchor": "MiddleCenter",
                                                             "alignment": "Center", "color": "#FFFFFFFF", "bold": True,
                                                             "sortingLayerName": TOP, "sortingOrder": 27}}], position=(0.42, 0.42, 0))
    return node("SelectRect", [{"type": "Animator", "fields": {"controller": ctrl, "atlas": ATLAS, "atlasAsset": ATLAS_ASSET}}], [
        node("Frame", [sprite("select_rect", layer=TOP, order=25, color="#FFD54FFF")], active=False),
        node("Door", [sprite("select_rect", layer=TOP, order=25, color="#66BB6AFF")], scale=(1.1, 1.1, 1), active=False),
        node("Badge", [sprite("select_badge", layer=TOP, order=26)], position=(0.42, 0.42, 0), scale=(0.7, 0.7, 1), active=False),
        label,
    ])


def select_tip_icon():
    return node("SelectTipIcon", [], [node("Sprite", [sprite("tip_atkdown", layer=TOP, order=28)], scale=(0.6, 0.6, 1))])


def main():
    for n in range(1, 5):
        write(MONSTER, "Color%d" % n, goblin(n))
    write(MONSTER, "Player", hero())
    for kind in BLOCKS:
        for hp in range(1, 4):
            write(MONSTER, "Block_%s_%d" % (kind, hp), block(kind, hp))
    write(MONSTER, "Mark_AtkUp", marker("Mark_AtkUp", "mark_up"))
    write(MONSTER, "Mark_AtkDown", marker("Mark_AtkDown", "mark_down"))
    for n in range(1, 4):
        write(LEVEL, "Chest_%d" % n, chest(n))
    for name in SOURCES:
        write(LEVEL, name, source(name))
    for name in DOOR_TINTS:
        write(LEVEL, name, door(name))
    for tier in range(1, 6):
        write(LEVEL, "baoshi_%d" % tier, step_diamond(tier))
    for name in GOAL_OBJECTS:
        write(LEVEL, name, goal_object(name))
    write(LEVEL, "Bg_Forest", background("Bg_Forest", "bg_forest"))
    write(LEVEL, "Bg_Canyon", background("Bg_Canyon", "bg_canyon"))
    write(LEVEL, "Bg_Snow", background("Bg_Snow", "bg_snow"))
    effects = {
        "Eff_Stone": ("fx_debris", "#9E9E9EFF", 1.0), "Eff_Wood": ("fx_debris", "#8D5A2BFF", 1.0), "Eff_Ice": ("fx_debris", "#B3E5FCFF", 1.0),
        "Eff_Anger": ("fx_ring", "#FF1744FF", 0.8), "Eff_BaZha2": ("fx_star", "#FF7043FF", 1.2),
        "Eff_PlayerEnter": ("fx_ring", "#FFFFFFFF", 1.5), "Eff_DoorOpen": ("fx_ring", "#FFD54FFF", 2.0),
        "Eff_DoorBroken": ("fx_debris", "#FFD54FFF", 2.0), "Eff_AtkUp": ("fx_star", "#66BB6AFF", 0.8), "Eff_AtkDown": ("fx_star", "#EF5350FF", 0.8),
        "Eff_baoshi_posui": ("fx_star", "#4FC3F7FF", 1.0),
        "Eff_HP_UP": ("fx_ring", "#FF8A80FF", 1.5),  # the hero's revival
    }
    debris_of = {"Eff_Stone": "#BDBDBDFF", "Eff_Wood": "#A1662FFF", "Eff_Ice": "#B3E5FCFF", "Eff_DoorOpen": "#FFD54FFF",
                 "Eff_DoorBroken": "#8D6E63FF", "Eff_PlayerEnter": "#E3F2FDFF"}
    for name, (art, color, size) in effects.items():
        e = effect(name, art, color, size)
        if name in debris_of:
            # The flash and, beside it, the debris that flies from it.
            e["children"].append(debris_node("Debris", debris_of[name], 8 if name.startswith("Eff_Door") else 6, at="Debris/"))
        write(LEVEL, name, e)
    # Every hit's debris (the level pool's hit pool): gold chips.
    write(LEVEL, "Eff_Stars", debris_node("Eff_Stars", "#FFEE58FF", 5, art="fx_star", speed=(4, 10)))
    write(LEVEL, "RangeItem", range_item())
    write(LEVEL, "DoorLight", door_light())
    write(LEVEL, "SelectArrow", select_arrow())
    write(LEVEL, "SelectRect", select_rect())
    write(LEVEL, "SelectTipIcon", select_tip_icon())
    # The treasured sword's glow on the hero while the skill is chosen.
    write(LEVEL, "Eff_Weapon_diamond", held_effect("Eff_Weapon_diamond", "fx_ring", "#4FC3F7FF"))
    print("wrote the board templates to", MONSTER, "and", LEVEL)


if __name__ == "__main__":
    main()
