#!/usr/bin/env python3
"""Writes the level result screen "SettlementUI" and the end-of-game screen "GameEndUI" into
content/ABResource/Prefab/UI/. Run from the repository root after changing the layout here; the
written files are committed. Laid out for the 1080 x 1920 portrait reference screen."""
# The layout helpers are the menu generator's.
from make_map_templates import FULL, image, node, rt, text, write


def button(name, rect, label, sprite="btn_blue", size=48, active=True):
    kids = [node("Text", FULL, [text(label, size, bold=True)])]
    return node(name, rect, [image(sprite, raycast=True, sliced=True), {"type": "UIButton", "fields": {}}], kids, active)


def ref(path, component):
    return {"$ref": path, "component": component}


def scale_clip(path, length, start, end=1.0):
    return {"length": length, "curves": [{"path": path, "property": "scale." + axis, "keys": [[0, start], [length, end]]} for axis in ("x", "y")]}


# ---- SettlementUI

STAR_X = (-230, 0, 230)
STAR_DARK = ("tu_chengjiu_3_0", "tu_chengjiu_2_0", "tu_chengjiu_1_0")
STAR_LABEL = ("通关", "宝箱", "精英")
AWARDS = "Content/Success/ScrollView/Viewport/Content/SettlementAwardItem"


def star(i):
    # The star's "Open" state pulses its picture once; "idle" is where it rests.
    anim = {"type": "Animator", "fields": {"controller": {
        "parameters": {}, "defaultState": "idle", "clips": {"open": scale_clip("GoalImage", 0.3, 1.6)},
        "states": [{"name": "idle"}, {"name": "Open", "clip": "open", "transitions": [{"to": "idle", "exitTime": 1}]}]}}}
    n = i + 1
    return node("GoalBG%d" % n, rt(pos=(STAR_X[i], 0), size=(190, 230)), [image("t_dikuang_a", sliced=True), anim], [
        node("GoalImage", rt(pos=(0, 20), size=(150, 150)), [], [
            node("Goal%d" % n, rt(size=(150, 150)), [image(STAR_DARK[i])]),
        ]),
        node("Label", rt(pos=(0, -82), size=(180, 50)), [text(STAR_LABEL[i], 36, "#FFE0B2FF")]),
    ])


def award_item():
    fields = {"ImgIcon": ref(AWARDS + "/Anim/Icon", "Image"), "TxtNum": ref(AWARDS + "/Num", "Text"),
              "TxtAddNum": ref(AWARDS + "/AddNum", "Text"), "RtAnim": ref(AWARDS + "/Anim", "RectTransform")}
    return node("SettlementAwardItem", rt((0.5, 1), pos=(0, -105), size=(190, 190)),
                [image("t_dikuang_b", sliced=True), {"type": "SettlementAwardItem", "fields": fields}], [
        node("Anim", rt(pos=(0, 18), size=(120, 120)), [], [
            node("Icon", rt(size=(120, 120)), [image("tu_zuanshi")]),
        ]),
        node("Num", rt(pos=(0, -62), size=(180, 56)), [text("0", 44, bold=True)]),
        node("AddNum", rt(pos=(52, 70), size=(120, 50)), [text("+0", 38, "#7CFC6BFF", bold=True)], active=False),
    ], active=False)


def success():
    scroll = node("ScrollView", rt(pos=(0, 40), size=(880, 430)), [
        {"type": "Empty4Raycast", "fields": {}},
        {"type": "ScrollRect", "fields": {"content": ref("Content/Success/ScrollView/Viewport/Content", "RectTransform"),
                                           "viewport": ref("Content/Success/ScrollView/Viewport", "RectTransform"),
                                           "horizontal": False, "vertical": True, "movementType": "Clamped"}},
    ], [
        node("Viewport", FULL, [{"type": "RectMask2D", "fields": {}}], [
            node("Content", rt((0, 1), (1, 1), pos=(0, 0), size=(0, 210), pivot=(0.5, 1)), [], [award_item()]),
        ]),
        node("tip", rt(size=(800, 120)), [text("本关没有获得材料", 44, "#BDBDBDFF")], active=False),
    ])
    buttons = node("BtnSuccess", rt(pos=(0, -380), size=(960, 480)), [], [
        node("BtnSuccess", rt(pos=(0, 160), size=(960, 140)), [], [
            button("RestartSuccess", rt(pos=(-310, 0), size=(280, 130)), "重玩"),
            button("Next", rt(pos=(0, 0), size=(280, 130)), "下一关", "btn_green"),
            button("HomeSuccess", rt(pos=(310, 0), size=(280, 130)), "主页"),
        ]),
        button("Reward", rt(pos=(0, 0), size=(480, 130)), "双倍奖励", "btn_green", active=False),
        button("ReturnLevellist", rt(pos=(0, -160), size=(480, 130)), "关卡列表"),
    ])
    return node("Success", FULL, [], [
        node("Board", rt(size=(980, 1360)), [image("panel_bg", raycast=True, sliced=True)]),
        node("Title", rt(pos=(0, 590), size=(800, 110)), [text("挑战成功", 72, "#FFD54FFF", bold=True)]),
        node("SubGoals", rt(pos=(0, 420), size=(900, 230)), [], [star(0), star(1), star(2)]),
        node("AwardTitle", rt(pos=(0, 290), size=(800, 60)), [text("获得材料", 40, "#FFE0B2FF")]),
        scroll,
        buttons,
    ])


def failed():
    return node("Failed", FULL, [], [
        node("Board", rt(size=(980, 820)), [image("panel_bg", raycast=True, sliced=True)]),
        node("Title", rt(pos=(0, 300), size=(800, 110)), [text("挑战失败", 72, "#EF5350FF", bold=True)]),
        node("Words", rt(pos=(0, 120), size=(860, 120)), [text("勇士倒下了，再试一次吧！", 46, "#FFFFFFFF")]),
        node("Btn", rt(pos=(0, -160), size=(960, 140)), [], [
            button("RestartFail", rt(pos=(-310, 0), size=(280, 130)), "重新挑战"),
            button("Revival", rt(pos=(0, 0), size=(280, 130)), "复活", "btn_green", active=False),
            button("HomeFail", rt(pos=(310, 0), size=(280, 130)), "主页"),
        ]),
    ], active=False)


def settlement_ui():
    return node("SettlementUI", FULL, [], [
        node("Mask", FULL, [image("white", "#000000D8", raycast=True)]),
        node("Content", FULL, [], [
            success(),
            failed(),
            node("HPTip", rt(pos=(0, -770), size=(900, 90)), [image("hint_bg", sliced=True)], [
                node("Text", FULL, [text("生命未满，可去客栈恢复", 40, "#FFCDD2FF")]),
            ], active=False),
        ]),
    ])


# ---- GameEndUI

def game_end_ui():
    anim = {"type": "Animator", "fields": {"controller": {
        "parameters": {"open_ui": "trigger", "close_ui": "trigger"}, "defaultState": "hide",
        "clips": {"open": scale_clip("Bg", 0.25, 0.6), "close": scale_clip("Bg", 0.15, 1.0, 0.6)},
        "states": [{"name": "hide", "transitions": [{"to": "open", "trigger": "open_ui"}]},
                   {"name": "open", "clip": "open", "transitions": [{"to": "idle", "exitTime": 1}]}, {"name": "idle"},
                   {"name": "close", "clip": "close", "hooks": ["UICloseAnimComplete"]}],
        "anyState": [{"to": "close", "trigger": "close_ui"}]}}}
    return node("GameEndUI", FULL, [anim], [
        node("Mask", FULL, [image("white", "#000000C8", raycast=True)]),
        node("Bg", rt(pos=(0, 40), size=(940, 980)), [image("panel_bg", raycast=True, sliced=True)], [
            node("Title", rt((0.5, 1), pos=(0, -110), size=(800, 120)), [text("恭喜通关", 80, "#FFD54FFF", bold=True)]),
            node("Star", rt(pos=(0, 150), size=(200, 200)), [image("tu_chengjiu_3")]),
            node("Words", rt(pos=(0, -60), size=(820, 160)), [text("你已打通全部关卡！\n感谢游玩，敬请期待新的冒险。", 44)]),
            button("Quit", rt(pos=(0, -330), size=(440, 140)), "返回主页", "btn_green", 52),
            node("Close", rt((1, 1), pos=(-60, -60), size=(80, 80)), [image("icon_close", raycast=True), {"type": "UIButton", "fields": {}}]),
        ]),
    ])


if __name__ == "__main__":
    write("SettlementUI", settlement_ui())
    write("GameEndUI", game_end_ui())
