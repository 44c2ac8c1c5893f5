#!/usr/bin/env python3
"""Writes the main-line guide screen "MainLineGuideUI" and the nine guide templates (one per guide,
named after it) into content/ABResource/Prefab/UI/. Run from the repository root after changing
the steps here; the written files are committed.

A guide's steps are its children "0", "1", ... (one per step index up to the largest one the
screens show). A step lights the control at TARGET (a path from the scene root, or the bare name
of a marker a screen moves onto its control), says its dialogue, and decides what a touch on the
backdrop does (raycast: 0 only the lit control, 1 the backdrop closes the step, 2 both). DelayLight
waits for a screen that opens after the step is shown; EndShowNext closes into the next step (on
a guide's last step: the guide is finished)."""
from make_map_templates import FULL, image, node, rt, write

MENU = "/UIRoot/BottomCanvas/MenuUI/"
LEVEL_PLAY = "BtnPlay"  # the level card shown (the map swaps two cards), by bare name
INN = "/UIRoot/BottomCanvas/InnUI/"
CHEST = "/UIRoot/BottomCanvas/ChestPavilionUI/"
SMITHY = "/UIRoot/BottomCanvas/SmithyUI/"
SETTLE = "/UIRoot/MiddleCanvas/SettlementUI/Content/Success/BtnSuccess/BtnSuccess/"
GAME = "/UIRoot/BottomCanvas/GameUI/"

LIGHT_VALID, ONLY_BG, ALL_VALID = 0, 1, 2
ROUND, RECTANGLE = 0, 1
OPENING = 0.4  # seconds: the step's screen opens after the step is shown


ABOVE = 900  # a dialogue offset that stands the bubble above a control at the bottom of the screen


def step(target, lines, raycast=LIGHT_VALID, hole=ROUND, delay=0.0, end_next=False):
    s = {"TargetName": target, "DialogueStart": list(lines), "HoleType": hole, "RaycastType": raycast,
         "EndShowNext": end_next, "DelayLight": delay}
    # The bubble stands low on the screen; over a bottom control it moves above it.
    if any(target.endswith(b) for b in ("Btm/Inn", "Btm/Chest", "Btm/Smithy", "BGBtm/Close", "BGBtm/Bag")):
        s["DialogueOffset"] = [0, ABOVE, 0]
    return s


# guide id, component class, steps in index order
GUIDES = {
    "GuideLineLevel1": (0, "GuideLineLevel1", [
        step(SETTLE + "Next", ["恭喜过关！点击“下一关”继续冒险吧。"], hole=RECTANGLE),
    ]),
    "GuideLineLevel2": (1, "GuideLineLevel2", [
        step(MENU + "Content/Level", ["点击“闯关”，去挑战新的关卡。"]),
        step(LEVEL_PLAY, ["点击这里开始第二关。"], hole=RECTANGLE, delay=OPENING),
        step(SETTLE + "HomeSuccess", ["回主页看看还有什么好东西。"], raycast=ALL_VALID, hole=RECTANGLE),
    ]),
    "GuideLineTask": (2, "GuideLineTask", [
        step(MENU + "Btm/Inn", ["去客栈看看今天的任务吧。"]),
        step(INN + "Content/BGTop/Rest", ["在客栈休息可以恢复体力。"], hole=RECTANGLE, delay=OPENING),
        step("GuideLine_TaskAward", ["任务完成了，领取奖励吧！"], delay=OPENING),
        step(INN + "Content/BGBtm/Close", ["奖励到手，回主页吧。"], end_next=True),
    ]),
    "GuideLineChest": (3, "GuideLineChest", [
        step(MENU + "Btm/Chest", ["得到了一个宝箱，去宝箱阁看看。"]),
        step(CHEST + "Content/BGTop/FreeSpeed", ["这次免费加速，马上就能打开。"], hole=RECTANGLE, delay=OPENING),
        step(CHEST + "Content/BGTop/Open", ["宝箱可以打开了，点击开启！"], hole=RECTANGLE, delay=OPENING),
        step(CHEST + "Content/BGBtm/Close", ["收好宝物，回主页吧。"], end_next=True),
    ]),
    "GuideLineLevel_A_Chest": (4, "GuideLineLevelX", [
        step(MENU + "Content/Level", ["继续闯关，收集更多材料吧。"]),
        step(LEVEL_PLAY, ["点击开始挑战。"], hole=RECTANGLE, delay=OPENING, end_next=True),
    ]),
    "GuideLineSmithy": (5, "GuideLineSmithy", [
        step(MENU + "Btm/Smithy", ["铁匠铺可以打造武器，去看看吧。"]),
        step(SMITHY + "Content/BGContent/ScrollView", ["这里列出了能打造的武器。"], raycast=ALL_VALID, hole=RECTANGLE, delay=OPENING),
        step(SMITHY + "Content/BGTop/Create", ["材料够了就能打造。"], hole=RECTANGLE),
    ]),
    "GuideLineLevel_A_Smithy": (6, "GuideLineLevelX", [
        step(MENU + "Content/Level", ["打造武器还差些材料，去关卡里收集吧。"]),
        step(LEVEL_PLAY, ["点击开始挑战。"], hole=RECTANGLE, delay=OPENING),
    ]),
    "GuideLineSmithyWeapon": (7, "GuideLineSmithyWeapon", [
        step(SETTLE + "HomeSuccess", ["材料够打造桃木剑了，回主页去铁匠铺吧。"], raycast=ALL_VALID, hole=RECTANGLE),
        step(INN + "Content/BGBtm/Close", ["材料够打造桃木剑了，回主页去铁匠铺吧。"], raycast=ALL_VALID),
        step(CHEST + "Content/BGBtm/Close", ["材料够打造桃木剑了，回主页去铁匠铺吧。"], raycast=ALL_VALID),
        step(MENU + "Btm/Smithy", ["去铁匠铺打造第一把武器吧。"]),
        step(SMITHY + "Content/BGTop/FreeAddSource", ["材料还差一点，这次免费补足。"], hole=RECTANGLE, delay=OPENING),
        step(SMITHY + "Content/BGTop/Create", ["点击打造桃木剑。"], hole=RECTANGLE, delay=OPENING),
        step(SMITHY + "Content/BGTop/Use", ["装备上桃木剑，战斗时就能使用了。"], hole=RECTANGLE, delay=OPENING),
        step(SMITHY + "Content/BGBtm/Bag", ["背包里可以看到装备的武器。"], raycast=ALL_VALID),
        step("GuideLine_EquipWeapon", ["桃木剑已经装备好了。"], raycast=ALL_VALID, delay=OPENING),
        step(SMITHY + "Content/BGBtm/Close", ["武器准备好了，回主页去闯关吧。"], end_next=True),
    ]),
    "GuideLineUseWeapon": (8, "GuideLineUseWeapon", [
        step(MENU + "Content/Level", ["带上桃木剑去闯关吧。"]),
        step(LEVEL_PLAY, ["点击开始挑战。"], hole=RECTANGLE, delay=OPENING),
        step("GuideLine_UseWeapon", ["点击桃木剑，使用武器。"]),
        step(GAME + "Content/SelectTip/Fight", ["选好目标后点击攻击。"], raycast=ALL_VALID, hole=RECTANGLE),
        step("", ["武器用久了会损耗，记得去铁匠铺修理。"], raycast=ONLY_BG, end_next=True),
    ]),
}


def guide(name):
    gid, cls, steps = GUIDES[name]
    kids = [node(str(i), rt(size=(10, 10)), [{"type": "GuideLineData", "fields": s}]) for i, s in enumerate(steps)]
    return node(name, FULL, [{"type": cls, "fields": {"GuideID": gid}}], kids)


def screen():
    backdrop = node("BGMask", FULL, [
        image(color="#000000B3", raycast=True),
        {"type": "UIButton", "fields": {"_cdTimer": 0}},
        {"type": "GuideLineShaderController", "fields": {"Mat_Circle": "MatGuideCircle", "Mat_Rectangle": "MatGuideRectangle"}},
    ])
    finger = node("Finger", rt(size=(64, 96), pivot=(0.5, 1)), [image("guide_finger")], active=False)
    lock = node("Lock", FULL, [{"type": "Empty4Raycast", "fields": {"raycastTarget": True}}, {"type": "GuideLockDelay", "fields": {}}])
    return node("MainLineGuideUI", FULL, [], [backdrop, node("Content", FULL, [], [finger]), lock])


if __name__ == "__main__":
    write("MainLineGuideUI", screen())
    for name in GUIDES:
        write(name, guide(name))
