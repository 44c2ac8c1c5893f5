#!/usr/bin/env python3
"""Writes the main menu, the level map, the three chapter backgrounds and the level point template
into content/ABResource/Prefab/UI/. Run from the repository root after changing the layout here;
the written files are committed. Laid out for the 1080 x 1920 portrait reference screen; the top
left corner stays free for the hearts of the head display."""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "ABResource", "Prefab", "UI")
CARD_LIFT = 80  # the card floats this far above the point it follows
CHAPTER_COLOURS = {1: ("#2E5E3AFF", "#3F7A4CFF"), 2: ("#7A5230FF", "#946A42FF"), 3: ("#6F8FA6FF", "#9DB7C9FF")}
POINT_X = [0, 220, 420, 300, 100, -100, -315, -420, -300, -150]  # repeated; every card pivot rule occurs
POINT_STEP, POINT_FIRST, CHAPTER_HEIGHT = 200, 420, 6800


def rt(anchor_min=(0.5, 0.5), anchor_max=None, pos=(0, 0), size=(100, 100), pivot=None):
    r = {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min), "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def node(name, rect, components=(), children=(), active=True):
    n = {"name": name, "layer": 5, "rectTransform": rect}
    if not active:
        n["active"] = False
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def image(sprite=None, color=None, raycast=False, sliced=False):
    f = {"raycastTarget": raycast}
    if sprite:
        f["sprite"] = "UIAtlas/" + sprite
    if color:
        f["color"] = color
    if sliced:
        f["type"] = "Sliced"
        f["border"] = [12, 12, 12, 12]
    return {"type": "Image", "fields": f}


def text(value, size=44, color="#FFFFFFFF", align="MiddleCenter", bold=False):
    f = {"text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold:
        f["bold"] = True
    return {"type": "Text", "fields": f}


def button(name, rect, label, sprite="btn_blue", size=48, children=(), extra=()):
    kids = [node("Text", FULL, [text(label, size, bold=True)])] if label else []
    return node(name, rect, [image(sprite, raycast=True), {"type": "UIButton", "fields": {}}, *extra], kids + list(children))


def catcher(name, size=(4000, 4000)):
    return node(name, rt(size=size), [{"type": "Empty4Raycast", "fields": {"raycastTarget": True}}, {"type": "PassEventButton", "fields": {"passEvent": True}}])


def write(name, root):
    with open(os.path.join(OUT, name + ".prefab"), "w", encoding="utf-8") as f:
        json.dump(root, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---- the level point (inline in each chapter, and on its own as "LevelPointItem")

def level_point(name, pos):
    return node(name, rt((0.5, 0), pos=pos, size=(165, 138)), children=[
        node("Bg", rt(size=(165, 138)), [image("map_point_bg")]),
        node("BtnChoose", rt(size=(120, 120)), [image("map_point", raycast=True), {"type": "UIButton", "fields": {}}]),
        node("TxtLevel", rt(size=(120, 60)), [text("1", 44, "#3E2723FF", bold=True)]),
        node("Target", rt(pos=(0, -78), size=(150, 44)), children=[
            node("Door", rt(pos=(-48, 0), size=(44, 44)), [image("tu_chengjiu_3_0")]),
            node("Chest", rt(pos=(0, 0), size=(44, 44)), [image("tu_chengjiu_2_0")]),
            node("Elite", rt(pos=(48, 0), size=(44, 44)), [image("tu_chengjiu_1_0")]),
        ]),
    ])


def chapter(cid):
    dark, light = CHAPTER_COLOURS[cid]
    ground = [node("Ground_%d" % k, rt((0, 0), (1, 0), pos=(0, k * 1100), size=(0, 1100), pivot=(0.5, 0)),
                   [image("white", dark if k % 2 == 0 else light)]) for k in range((CHAPTER_HEIGHT + 1099) // 1100)]
    points = [level_point("Point_%d" % (i + 1), (POINT_X[i % len(POINT_X)], POINT_FIRST + i * POINT_STEP)) for i in range(30)]
    top = POINT_FIRST + 29 * POINT_STEP
    extra = [
        node("Door", rt((0.5, 0), pos=(0, top + 190), size=(260, 120)), [image("panel_bg", sliced=True)],
             [node("Text", FULL, [text("通关本章后开启", 36, "#FFD54FFF")])]),
        button("BtnNext", rt((0.5, 0), pos=(0, top + 190), size=(300, 110)), "下一章", "btn_green"),
        button("BtnLast", rt((0.5, 0), pos=(-300, 290), size=(300, 110)), "上一章", "btn_grey"),
    ]
    bg = node("BG", rt((0, 0), (1, 0), size=(0, CHAPTER_HEIGHT), pivot=(0.5, 0)), children=ground + extra + points)
    return node("Chapter_%d" % cid, rt((0, 0), (1, 0), size=(0, CHAPTER_HEIGHT), pivot=(0.5, 0)), children=[bg])


# ---- the level map

def card(name):
    base = "Content/Level/" + name
    return node(name, rt(pivot=(0.5, 0), size=(560, 430)), active=False, children=[
        catcher("BtnClose"),
        node("BG", {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, CARD_LIFT], "sizeDelta": [0, 0]},
             [image("panel_bg", raycast=True, sliced=True)]),
        node("TextLevel", rt((0.5, 1), pos=(0, -50 + CARD_LIFT), size=(500, 70)), [text("第1关", 52, "#FFD54FFF", bold=True)]),
        node("ImgGoalIcon", rt((0.5, 1), pos=(-70, -130 + CARD_LIFT), size=(67, 67)), [image()]),
        node("TextGoalNum", rt((0.5, 1), pos=(60, -130 + CARD_LIFT), size=(160, 70)), [text("0", 48, align="MiddleLeft")]),
        node("Marks", rt((0.5, 1), pos=(0, -205 + CARD_LIFT), size=(200, 56)), children=[
            node("Door", rt(pos=(-62, 0), size=(56, 56)), [image("tu_chengjiu_3_0")]),
            node("Chest", rt(pos=(0, 0), size=(56, 56)), [image("tu_chengjiu_2_0")]),
            node("Elite", rt(pos=(62, 0), size=(56, 56)), [image("tu_chengjiu_1_0")]),
        ]),
        node("Award", rt((0.5, 1), pos=(0, -280 + CARD_LIFT), size=(500, 80)),
             [{"type": "HorizontalLayoutGroup", "fields": {"spacing": 10, "childAlignment": "MiddleCenter"}}], [
            node("AwardItem", rt(size=(72, 72)), [{"type": "SourceItem", "fields": {
                "ImgIcon": {"$ref": base + "/Award/AwardItem/Icon", "component": "Image"}}}],
                 [node("Icon", FULL, [image()])], active=False),
        ]),
        button("BtnPlay", rt((0.5, 0), pos=(0, 30 + CARD_LIFT), size=(300, 100)), "开始", "btn_green"),
    ])


def level_ui():
    chapter_row = node("ChapterItem", rt(size=(280, 150)), [image("btn_grey", raycast=True), {"type": "UIButton", "fields": {}}], [
        node("ImgIcon", rt(pos=(0, 14), size=(240, 110)), [image("an_zhangjie_1")]),
        node("TxtChapter", rt((0.5, 0), pos=(0, 18), size=(280, 40)), [text("", 28)]),
        node("ObjLock", rt(size=(70, 70)), [image("icon_close")]),
    ], active=False)
    panel = node("Chapter", rt((1, 0.5), pos=(315, 72), size=(315, 980), pivot=(1, 0.5)), children=[
        button("CloseChapter", rt((0, 0.5), pos=(-50, 0), size=(90, 200)), "收起", "btn_blue", 34, children=[catcher("CloseChapterPassEvent")]),
        button("OpenChapter", rt((0, 0.5), pos=(-50, 0), size=(90, 200)), "章节", "btn_blue", 34),
        node("SVChapter", FULL, [image("panel_bg", raycast=True, sliced=True),
                                 {"type": "ScrollRect", "fields": {
                                     "content": {"$ref": "Content/Chapter/Chapter/SVChapter/Viewport/ContentChapter", "component": "RectTransform"},
                                     "viewport": {"$ref": "Content/Chapter/Chapter/SVChapter/Viewport", "component": "RectTransform"},
                                     "horizontal": False, "vertical": True, "movementType": "Clamped"}}], [
            node("Viewport", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20]}, [{"type": "RectMask2D", "fields": {}}], [
                node("ContentChapter", rt((0.5, 1), (0.5, 1), size=(280, 960), pivot=(0.5, 1)),
                     [{"type": "VerticalLayoutGroup", "fields": {"spacing": 16, "padding": [0, 0, 16, 0], "childAlignment": "UpperCenter"}}],
                     [chapter_row]),
            ]),
        ]),
    ])
    level = node("Level", FULL, children=[
        node("SVLevel", FULL, [{"type": "Empty4Raycast", "fields": {"raycastTarget": True}},
                               {"type": "ScrollRect", "fields": {
                                   "content": {"$ref": "Content/Level/SVLevel/Viewport/ContentChapterBG", "component": "RectTransform"},
                                   "viewport": {"$ref": "Content/Level/SVLevel/Viewport", "component": "RectTransform"},
                                   "horizontal": False, "vertical": True, "movementType": "Clamped"}}], [
            node("Viewport", FULL, [{"type": "RectMask2D", "fields": {}}], [
                node("ContentChapterBG", rt((0, 0), (1, 0), size=(0, CHAPTER_HEIGHT), pivot=(0.5, 0))),
            ]),
        ]),
        node("Head", rt(size=(64, 64)), [image("map_head")], active=False),
        button("CurPos", rt((1, 0), pos=(-90, 330), size=(140, 140)), "当前", "btn_blue", 40),
        card("ChooseLevelItem_Last"),
        card("ChooseLevelItem_Cur"),
    ])
    bottom = node("BGBtm", rt((0, 0), (1, 0), size=(0, 220), pivot=(0.5, 0)), [image("panel_bg", sliced=True, raycast=True)], [
        button("Close", rt((0.5, 0.5), pos=(-220, 0), size=(320, 130)), "返回", "btn_grey", 52),
        button("Bag", rt((0.5, 0.5), pos=(220, 0), size=(320, 130)), "背包", "btn_blue", 52),
    ])
    cloud = node("Cloud", FULL, [image("map_cloud", "#F5F5F5E6", raycast=True)], active=False)
    content = node("Content", FULL, children=[level, node("Chapter", FULL, children=[panel]), bottom, cloud])
    return node("LevelUI", FULL, children=[content])


# ---- the main menu

def menu_ui():
    def hub(name, label, x, dot=None):
        kids = [node(dot, rt((1, 1), pos=(-18, -18), size=(40, 40)), [image("red_point")], active=False)] if dot else []
        return button(name, rt((0.5, 0.5), pos=(x, 0), size=(300, 190)), label, "btn_blue", 56, children=kids)

    btm = node("Btm", rt((0.5, 0), pos=(0, 40), size=(1080, 240), pivot=(0.5, 0)), [image("panel_bg", sliced=True)], [
        hub("Chest", "宝箱阁", -340, "Redpoint_Chest"),
        hub("Inn", "客栈", 0, "Redpoint_Inn"),
        hub("Smithy", "铁匠铺", 340, "Redpoint_Smithy"),
    ])
    top = node("Top", rt((0, 1), (1, 1), size=(0, 200), pivot=(0.5, 1)), children=[
        button("Setting", rt((1, 1), pos=(-30, -40), size=(130, 130), pivot=(1, 1)), "设置", "btn_grey", 40),
        button("AgeTip", rt((1, 1), pos=(-180, -40), size=(130, 130), pivot=(1, 1)), "适龄", "btn_grey", 40,
               extra=[{"type": "AgeTip", "fields": {}}]),
    ])
    content = node("Content", FULL, children=[
        top,
        button("Level", rt((0.5, 0.5), pos=(0, -80), size=(520, 200)), "闯关", "btn_green", 84),
        button("Bag", rt((1, 0.5), pos=(-30, -420), size=(200, 160), pivot=(1, 0.5)), "背包", "btn_blue", 52),
    ])
    return node("MenuUI", FULL, children=[node("RawImage", FULL, [image("menu_bg", raycast=True)]), btm, content])


if __name__ == "__main__":
    write("MenuUI", menu_ui())
    write("LevelUI", level_ui())
    for c in (1, 2, 3):
        write("Chapter_%d" % c, chapter(c))
    write("LevelPointItem", level_point("LevelPointItem", (0, 0)))
