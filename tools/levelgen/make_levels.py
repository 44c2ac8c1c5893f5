#!/usr/bin/env python3
"""Writes the 90 level layouts into content/ABResource/Config/Level/<id>.asset.

Run from anywhere: python3 tools/levelgen/make_levels.py. The output is stable (same bytes on
every run), so a change shows up as a diff of the layouts it touches. docs/levels.md describes the
road these tables make; the content check validates the result on every build.

Chapters: 1 forest (levels 1-30: wood and stone, goblin elites, vines, the plant door), 2 canyon
(31-60: stone, snakes, the stone-buddha doors), 3 snow (61-90: ice, yetis, the snowman doors).
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gamerandom import GameRandom  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "ABResource", "Config", "Level")

ALL_COLORS = ["Color1", "Color2", "Color3", "Color4"]

CHAPTERS = {
    1: {"bg": "Bg_Forest", "door": "Door_Forest", "blocks": [21, 11, 22, 12, 23, 13]},
    2: {"bg": "Bg_Canyon", "door": "Door_Canyon", "blocks": [11, 12, 13]},
    3: {"bg": "Bg_Snow", "door": "Door_Snow", "blocks": [31, 32, 33]},
}

# Monster icons (MonsterData.Icon) for the goal display.
ICONS = {201: "icon_elite_warrior", 202: "icon_elite_berserker", 301: "icon_elite_snake", 302: "icon_elite_snake",
         303: "icon_elite_snake", 304: "icon_elite_snake", 401: "icon_elite_yeti", 402: "icon_elite_yeti",
         501: "icon_elite_vine", 502: "icon_elite_vine", 503: "icon_elite_vine", 504: "icon_elite_vine",
         601: "icon_boss_buddha", 602: "icon_boss_buddha", 701: "icon_boss_plant", 801: "icon_boss_snowman",
         802: "icon_boss_snowman"}
GOBLIN_ICON = "icon_goblin"

# Levels without any enemy (no elite tile, no falling elite, no boss door): they play fully
# before the enemies are in. Keep docs/levels.md in step.
ENEMY_FREE = {1: [1, 2, 3, 4, 6, 9], 2: [31, 32, 34, 37, 41], 3: [61, 62, 64, 67, 71]}
# Balance, from playing every level to its end (the script's `autoplay` line at several seeds and
# hours; docs/enemies.md, "Balance"). A hero has three hearts and an angry goblin beside it strikes
# once, so the goblin goals grow slowly (34 + level / 4) and anger stays at one goblin a round.
# Levels where even that wore the hero down before the goal or the door play without anger:
CALM_LEVELS = {7, 14, 42, 48, 64, 65, 67, 69, 73, 75, 77, 85, 86, 87, 88}
# Elites left out of a level's board tiles: in levels 10 and 20 the vine elite beside the plant's
# roots walled in, with the vines and a block, a hero that reached the top row (no path, skips
# for ever); in level 45 the statue and two snakes wore the hero down.
LEFT_OUT = {10: [503], 20: [502], 45: [303]}
# Boss doors: level -> door boss.
BOSS_DOORS = {10: 701, 20: 701, 30: 701, 45: 601, 52: 601, 60: 602, 75: 801, 82: 801, 90: 802}

# Elites per chapter, as (id, where it may stand) placements; a vine or snake that reaches in one
# direction keeps room on that side.
ELITES = {
    1: [201, 202, 501, 502, 503, 504],
    2: [301, 302, 303, 304],
    3: [401, 402],
}
ELITE_CELLS = {
    201: [(4, 1), (5, 4), (4, 5)], 202: [(5, 2), (5, 5), (4, 3)],
    501: [(4, 3), (5, 1), (5, 5)], 502: [(4, 5), (5, 4), (3, 6)], 503: [(4, 1), (5, 2), (3, 0)],
    504: [(3, 2), (3, 4), (2, 3)],
    301: [(4, 2), (5, 4), (4, 5)], 302: [(4, 5), (5, 6), (3, 4)], 303: [(4, 1), (5, 0), (3, 2)],
    304: [(3, 3), (2, 1), (2, 5)],
    401: [(4, 2), (5, 4), (4, 5)], 402: [(5, 3), (4, 1), (5, 5)],
}
# The plant door boss's four vine roots (top row).
PLANT_ROOTS = [(6, 0), (6, 6), (6, 1), (6, 5)]
# The vine elites' root cells: their cell plus the offset their CustomParams name.
VINE_ROOT_OFFSET = {501: (-1, 0), 502: (0, -1), 503: (0, 1), 504: (1, 0)}


def vine_root(eid, at):
    """The root cell of a vine elite standing at `at` (None for other elites)."""
    if eid not in VINE_ROOT_OFFSET:
        return None
    return (at[0] + VINE_ROOT_OFFSET[eid][0], at[1] + VINE_ROOT_OFFSET[eid][1])


BLOCK_CELLS = [(3, 0), (3, 6), (2, 1), (2, 5), (4, 3), (5, 1), (5, 5), (6, 0), (6, 6), (3, 3), (6, 3), (2, 3)]


def cell(x, y):
    return {"x": x, "y": y}


def tile(x, y, kind, sid=0, color=None):
    return {"Index": cell(x, y), "Type": kind, "IsRandomColor": color is None, "Color": color or "Color1",
            "StuffingID": sid}


def base_layout(level, chapter):
    c = CHAPTERS[chapter]
    return {
        "ID": level, "BgName": c["bg"], "FgName": "", "DoorCenterOffset": {"x": 0.0, "y": 0.35, "z": 0.0},
        "Eff_PlayerEnter": "Eff_PlayerEnter", "Eff_DoorOpen": "Eff_DoorOpen", "Eff_DoorBroken": "Eff_DoorBroken",
        "DoorType": "Normal", "DoorName": c["door"], "DoorStuffingID": 0,
        "HasSubGoal2": False, "ChestData": {"AppearType": "SinceStart", "RoundNum": 0, "ChestList": []},
        "HasSubGoal3": False, "SubGoalBossID": 0,
        "GoalType": "Goblin", "GoalStuffingID": "", "GoalCount": 34 + level, "GoalIcon": GOBLIN_ICON,
        "InitAngryGoblin": 0, "IncAngryGoblin": 0, "MaxAngryGoblin": 0,
        "AvailableColors": list(ALL_COLORS), "PlayerIndex": cell(0, 3),
        "DynamicBossList": [], "DecoratorList": [], "TileList": [],
    }


def neighbours8(x, y):
    for dx in (-1, 0, 1):
        for dy in (-1, 0, 1):
            if (dx or dy) and 0 <= x + dx < 7 and 0 <= y + dy < 7:
                yield (x + dx, y + dy)


def first_fill(layout, seed):
    """The colours of the first fill with the level generator seeded `seed`: every empty cell in
    row order gets a colour draw over AvailableColors (unless a fixed-colour goblin tile gives it)
    and then a delay draw; the hero's, block and boss cells are not empty, nor the door's."""
    rnd = GameRandom(seed)
    hero = (layout["PlayerIndex"]["x"], layout["PlayerIndex"]["y"])
    taken, fixed = {hero}, {}
    for t in layout["TileList"]:
        at = (t["Index"]["x"], t["Index"]["y"])
        if at == hero or at in taken or at in fixed:
            continue
        if t["Type"] in ("Block", "Boss"):
            taken.add(at)
        elif t["Type"] == "Goblin" and not t["IsRandomColor"]:
            fixed[at] = t["Color"]
    colors = layout["AvailableColors"]
    board = {}
    for x in range(7):
        for y in range(7):
            if (x, y) in taken:
                continue
            board[(x, y)] = fixed[(x, y)] if (x, y) in fixed else colors[rnd.next(0, len(colors))]
            rnd.next(0, 20)
    return board


def linked_to_hero(layout, board, color):
    """Cells of `color` joined to the hero through that colour, diagonals counting."""
    hero = (layout["PlayerIndex"]["x"], layout["PlayerIndex"]["y"])
    seen, todo = set(), [hero]
    while todo:
        at = todo.pop()
        for n in neighbours8(*at):
            if n not in seen and board.get(n) == color:
                seen.add(n)
                todo.append(n)
    return seen


def level_1():
    """Tutorial: goal 35 goblins, normal door, no enemy; after the first fill seeded 1, exactly
    seven green goblins are joined to the hero through green."""
    l = base_layout(1, 1)
    l["GoalCount"] = 35
    l["AvailableColors"] = ["Color1", "Color2", "Color4"]
    l["TileList"] = [tile(3, 0, "Block", 11), tile(3, 6, "Block", 21)]
    hero = (0, 3)
    green = [(1, 3), (2, 3), (3, 3), (4, 3), (1, 2), (1, 4), (2, 2)]
    for at in green:
        l["TileList"].append(tile(*at, "Goblin", color="Color4"))
    # Fixed non-green cells around the green group keep random greens away from it.
    ring = sorted({n for at in green + [hero] for n in neighbours8(*at)} - set(green) - {hero} - {(3, 0), (3, 6)})
    for i, at in enumerate(ring):
        # (0,5) is red: the tutorial's round two draws its path of ten through it.
        red = i % 2 == 0 or at == (0, 5)
        l["TileList"].append(tile(*at, "Goblin", color="Color1" if red else "Color2"))
        if at == (0, 5):
            # Three fixed reds in the top corner: round two's gem lands on the cell the tutorial
            # points at.
            l["TileList"] += [tile(6, y, "Goblin", color="Color1") for y in (4, 5, 6)]
    joined = linked_to_hero(l, first_fill(l, 1), "Color4")
    assert joined == set(green), joined
    return l


def level_2():
    """A 3-point stone block at (4,0), the hero next to (2,2) and a chain of three goblins of one
    colour from (2,2) to (4,1), beside the block: the hero learns that a path grows its attack."""
    l = base_layout(2, 1)
    l["AvailableColors"] = ["Color1", "Color2", "Color4"]
    l["PlayerIndex"] = cell(1, 2)
    l["TileList"] = [tile(4, 0, "Block", 13), tile(3, 5, "Block", 21), tile(5, 3, "Block", 11)]
    for at in [(2, 2), (3, 1), (4, 1)]:
        l["TileList"].append(tile(*at, "Goblin", color="Color1"))
    return l


def chest_list(level):
    if level < 20:
        return [{"ID": 1, "Ratio": 70}, {"ID": 2, "Ratio": 30}]
    if level < 60:
        return [{"ID": 1, "Ratio": 40}, {"ID": 2, "Ratio": 40}, {"ID": 3, "Ratio": 20}]
    return [{"ID": 2, "Ratio": 60}, {"ID": 3, "Ratio": 40}]


def make_level(level):
    chapter = (level - 1) // 30 + 1
    n = level - (chapter - 1) * 30  # 1..30 inside the chapter
    if level == 1:
        return level_1()
    if level == 2:
        return level_2()
    l = base_layout(level, chapter)
    c = CHAPTERS[chapter]
    l["PlayerIndex"] = cell(0, [3, 2, 4, 3, 1, 5][level % 6])
    hero = (l["PlayerIndex"]["x"], l["PlayerIndex"]["y"])
    if level <= 6:
        l["AvailableColors"] = ["Color1", "Color2", "Color4"]
    # Anger: off in the first three levels (and in CALM_LEVELS), then one goblin a round, four at
    # most.
    if level > 3:
        inc = 0 if level in CALM_LEVELS else 1
        l["InitAngryGoblin"] = l["IncAngryGoblin"] = inc
        l["MaxAngryGoblin"] = inc * 4
    if level >= 3:
        l["GoalCount"] = 34 + level // 4
    used = {hero}

    # Blocks: more and harder along the chapter; levels 1-4 drop both stone and wood.
    count = 2 + n // 8
    kinds = c["blocks"]
    if level <= 4:
        picks = [21, 11] + [kinds[(level + i) % len(kinds)] for i in range(count - 2)]
    else:
        # Harder blocks join every ten levels of a chapter.
        window = min(len(kinds), (2 + 2 * (n // 10)) if chapter == 1 else (1 + n // 10))
        picks = [kinds[(level + i) % window] for i in range(count)]
    # The plant's vine roots stay free of blocks (a root under a block never grows).
    cells = [at for at in BLOCK_CELLS if at not in used and not (BOSS_DOORS.get(level) == 701 and at in PLANT_ROOTS)]
    for i, sid in enumerate(picks):
        at = cells[(level + i * 5) % len(cells)]
        while at in used:
            at = cells[(cells.index(at) + 1) % len(cells)]
        used.add(at)
        l["TileList"].append(tile(*at, "Block", sid))

    elites_here = []
    enemy_free = level in ENEMY_FREE[chapter]
    if not enemy_free:
        pool = ELITES[chapter]
        many = 1 + n // 12
        for i in range(many):
            eid = pool[(level + i) % len(pool)]
            if eid in LEFT_OUT.get(level, ()):
                continue
            # A vine elite needs its root cell free: not taken, and taken by nothing after it.
            options = [at for at in ELITE_CELLS[eid] if at not in used and vine_root(eid, at) not in used]
            if not options:
                continue
            at = options[(level + i) % len(options)]
            used.add(at)
            if eid in VINE_ROOT_OFFSET:
                used.add(vine_root(eid, at))
            l["TileList"].append(tile(*at, "Boss", eid))
            elites_here.append(eid)
        # Falling elites now and then: from the start, or once the door opens.
        if n % 3 == 0:
            eid = pool[(level * 7) % len(pool)]
            l["DynamicBossList"].append({"BossID": eid, "BossAppearType": "SinceStart", "RoundNum": 3 + n % 4})
            elites_here.append(eid)
        if n % 5 == 2 and level not in BOSS_DOORS:
            eid = pool[(level * 3 + 1) % len(pool)]
            l["DynamicBossList"].append({"BossID": eid, "BossAppearType": "SinceOpenDoor", "RoundNum": 2})
        if level in BOSS_DOORS:
            boss = BOSS_DOORS[level]
            l["DoorType"] = "Boss"
            l["DoorName"] = ""
            l["DoorStuffingID"] = boss
            l["GoalType"] = "Boss"
            l["GoalStuffingID"] = str(boss)
            l["GoalCount"] = 1
            l["GoalIcon"] = ICONS[boss]
        elif n % 7 == 5 and elites_here:
            # An elite hunt: kill the elites that stand on the board from the start.
            target = elites_here[0]
            placed = sum(1 for t in l["TileList"] if t["Type"] == "Boss" and t["StuffingID"] == target)
            placed += sum(1 for b in l["DynamicBossList"] if b["BossID"] == target and b["BossAppearType"] == "SinceStart")
            l["GoalType"] = "Boss"
            l["GoalStuffingID"] = str(target)
            l["GoalCount"] = placed
            l["GoalIcon"] = ICONS[target]
        if elites_here:
            l["HasSubGoal3"] = True
            l["SubGoalBossID"] = elites_here[0]

    # The chest sub-goal from level 3 on.
    if level >= 3:
        l["HasSubGoal2"] = True
        l["ChestData"] = {"AppearType": "SinceOpenDoor" if (n % 4 == 1 and level not in BOSS_DOORS) else "SinceStart",
                          "RoundNum": 2 + n % 5, "ChestList": chest_list(level)}

    # Attack cells: a stone that strengthens (or weakens) the hero standing on it.
    if n % 4 == 3:
        spots = [at for at in [(1, 1), (1, 5), (2, 3), (1, 3)] if at not in used][:2]
        up = n % 8 == 3
        l["DecoratorList"].append({
            "ScriptName": "SD_PlayerAtkChange",
            "EffectNodes": [{"Index": cell(*at), "Icon": "", "Prefab": "Mark_AtkUp" if up else "Mark_AtkDown"} for at in spots],
            "ParamStr": "1,Eff_AtkUp" if up else "-1,Eff_AtkDown"})
    return l


def dump(layout):
    """One line per field, one line per entry of the lists of records."""
    lines = []
    for key, value in layout.items():
        if isinstance(value, list) and value and isinstance(value[0], dict):
            inner = ",\n".join("  " + json.dumps(v, ensure_ascii=False) for v in value)
            lines.append(" %s: [\n%s\n ]" % (json.dumps(key), inner))
        else:
            lines.append(" %s: %s" % (json.dumps(key), json.dumps(value, ensure_ascii=False)))
    return "{\n" + ",\n".join(lines) + "\n}\n"


def main():
    os.makedirs(OUT, exist_ok=True)
    placed = set()
    for level in range(1, 91):
        layout = make_level(level)
        for t in layout["TileList"]:
            if t["Type"] == "Boss":
                placed.add(t["StuffingID"])
        placed.update(b["BossID"] for b in layout["DynamicBossList"])
        if layout["DoorType"] == "Boss":
            placed.add(layout["DoorStuffingID"])
        with open(os.path.join(OUT, "%d.asset" % level), "w", encoding="utf-8") as f:
            f.write(dump(layout))
    every = {i for ids in ELITES.values() for i in ids} | set(BOSS_DOORS.values())
    assert every <= placed, sorted(every - placed)
    print("wrote 90 layouts to", OUT)


if __name__ == "__main__":
    main()
