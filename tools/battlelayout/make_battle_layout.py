#!/usr/bin/env python3
"""Writes the battle screen's subtree "BattleDialog" into Scene/MainScene.lyb.

The 18 cells of the field repeat one pattern, so the subtree is generated.
The text between the two marker comments of the main scene's layout is
replaced; the rest of the file is left as it is. Run it again after moving
anything here; the build does not run it.

    python3 tools/battlelayout/make_battle_layout.py [assets/Scene/MainScene.lyb]

Pictures under Image/battle/ that do not exist yet get a plain colour panel
in their place (the generator looks at assets/Image/battle/), so the field
reads before the pictures are drawn; run it again once they are.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
BEGIN = "// BEGIN BattleDialog: written by tools/battlelayout/make_battle_layout.py"
END = "// END BattleDialog"

W, H = 1920, 1080
FIELD_Y, FIELD_H = 130, 820  # the field between the message bar and the header
ROW_H = FIELD_H // 3
COL_W = W // 6
ICON = 150
INFO_W, INFO_H = 150, 150

INK = [24, 20, 16]
PAPER = [236, 226, 204]


def picture(path):
    return os.path.exists(os.path.join(ASSETS, path))


def image(name, path, size, pos, stand_in, **extra):
    node = {"kind": "Image", "name": name, "pos": pos, "size": size, "image": path}
    node.update(extra)
    if not picture(path) and stand_in[3] > 0:
        node["children"] = [{"kind": "Panel", "size": size, "bg": {"color": stand_in}}]
    return node


def text(name, pos, font, value="", box=None, align=None, color=None, **extra):
    node = {"kind": "Text", "name": name, "pos": pos, "font": font, "text": value}
    if box:
        node["box"] = box
    if align:
        node["align"] = align
    node["textColor"] = color or [255, 255, 255]
    node.update(extra)
    return node


def gauge(name, y, colour):
    return {"kind": "Node", "name": name, "pos": [0, y], "size": [ICON, 18], "children": [
        {"kind": "Panel", "size": [104, 16], "pos": [0, 1], "bg": {"color": [20, 20, 20, 200]}},
        {"kind": "LoadingBar", "name": "LoadingBar", "pos": [52, 9], "size": [100, 12],
         "color": colour, "percent": 100},
        text("Text", [108, 9], 18, "0", box=[44, 20], align=["right", "middle"],
             anchor=[0, 0.5]),
    ]}


def unit(n):
    row, col = divmod(n, 6)
    left_half = col <= 2
    x = col * COL_W + 6
    y = (2 - row) * ROW_H + 64
    teams = []
    for folder, colour in (("Blue", [38, 52, 96, 255]), ("Red", [178, 42, 32, 255])):
        pictures = []
        for k in range(6):
            rotation = 0 if k == 5 else (90 if left_half else 270)
            stand_in = list(colour)
            if k < 5:
                stand_in[3] = 110 + 29 * k  # denser for more soldiers
            path = "Image/battle/%s%d.png" % (folder.lower(), k)
            pictures.append(image("Image%d" % k, path, [ICON - 10, ICON - 10], [ICON // 2, ICON // 2],
                                  stand_in, rotation=rotation, visible=False))
        teams.append({"kind": "Node", "name": folder, "size": [ICON, ICON], "children": pictures})
    selectable = {"kind": "Panel", "name": "Selectable", "size": [ICON, ICON], "touch": True,
                  "bg": {"color": [255, 255, 255, 36]}, "children": [
                      image("Mark", "Image/battle/selectable.png", [ICON, ICON],
                            [ICON // 2, ICON // 2], [255, 255, 255, 0])]}
    return {"kind": "Node", "name": "Unit%d" % n, "pos": [x, y], "size": [ICON, ICON],
            "children": [{"kind": "Node", "name": "Panel", "size": [ICON, ICON], "children": [
                teams[0], teams[1],
                image("Fire", "Image/battle/fire.png", [120, 120], [ICON // 2, ICON // 2],
                      [255, 120, 0, 150], visible=False),
                gauge("SoldierBar", -22, [120, 200, 90]),
                gauge("FightingSpritBar", -44, [240, 170, 60]),
                selectable,
            ]}]}


def unit_info(n):
    row, col = divmod(n, 6)
    x = col * COL_W + 6 + ICON + 6
    y = (2 - row) * ROW_H + 64
    castle = n == 10
    return {"kind": "Node", "name": "UnitInfo%d" % n, "pos": [x, y], "size": [INFO_W, INFO_H],
            "children": [{"kind": "Panel", "name": "Panel", "size": [INFO_W, INFO_H],
                          "touch": True, "bg": {"color": INK + [170]}, "children": [
                {"kind": "Node", "name": "HumanTypeIcon", "pos": [6, 104], "size": [40, 40]},
                {"kind": "Node", "name": "EquipTypeIcon", "pos": [50, 104], "size": [40, 40]},
                text("Level", [128, 124], 24, "1"),
                text("Name", [75, 80], 24, "", box=[144, 30], align=["center", "middle"]),
                text("Status", [75, 46], 20, "", box=[144, 26], align=["center", "middle"]),
                text("CastleName", [75, 90], 28, "", box=[144, 60], align=["center", "middle"],
                     visible=castle),
                {"kind": "Panel", "name": "Attackable", "size": [INFO_W, INFO_H], "touch": True,
                 "visible": False, "bg": {"color": [255, 214, 0, 60]}, "children": [
                     image("Mark", "Image/battle/attackable.png", [64, 64], [INFO_W // 2, 64],
                           [255, 214, 0, 200])]},
                image("EndIcon", "Image/battle/end.png", [48, 48], [122, 26], [90, 90, 90, 230],
                      visible=False),
                image("ConfusionIcon", "Image/battle/confusion.png", [48, 48], [28, 26],
                      [160, 60, 200, 230], visible=False),
            ]}]}


def button(name, pos, title, size=(200, 96)):
    return {"kind": "Button", "name": name, "pos": pos, "size": list(size),
            "title": {"text": title, "font": 32}}


def battle_dialog():
    menu_titles = ["攻撃", "突撃", "城攻め", "包囲", "計略", "配置換え", "閉じる"]
    menu_buttons = [button("Button%d" % (i + 1), [150 + i * 270, 64], t, (250, 96))
                    for i, t in enumerate(menu_titles)]
    return {"kind": "Node", "name": "BattleDialog", "size": [W, H], "visible": False,
            "children": [{"kind": "Panel", "name": "Panel", "size": [W, H], "touch": True,
                          "bg": {"color": [70, 84, 52, 255]}, "children": [
        image("Field", "Image/battle/field.png", [W, FIELD_H], [W // 2, FIELD_Y + FIELD_H // 2],
              [0, 0, 0, 0]),
        {"kind": "Panel", "name": "Front", "pos": [W // 2 - 2, FIELD_Y], "size": [4, FIELD_H],
         "bg": {"color": PAPER + [120]}},
        {"kind": "Node", "name": "Info", "pos": [0, H - 124], "size": [W, 124], "children": [
            {"kind": "Panel", "name": "Panel", "size": [W, 124], "bg": {"color": INK + [235]},
             "children": [
                text("Title", [W // 2, 92], 36, "%s攻防戦"),
                text("Text", [W // 2, 38], 28, "", box=[1560, 40], align=["center", "middle"]),
                text("Date", [W - 110, 92], 32, ""),
            ]}]},
        {"kind": "Node", "name": "FieldPanel", "pos": [0, FIELD_Y], "size": [W, FIELD_H],
         "children": [
            {"kind": "Node", "name": "UnitPanel", "size": [W, FIELD_H],
             "children": [unit(n) for n in range(18)]},
            {"kind": "Node", "name": "UnitInfoPanel", "size": [W, FIELD_H],
             "children": [unit_info(n) for n in range(18)]},
        ]},
        {"kind": "Panel", "name": "MessageBar", "size": [1330, 124], "bg": {"color": INK + [235]},
         "children": [text("Text", [24, 62], 30, "", box=[1290, 110],
                           align=["left", "middle"], anchor=[0, 0.5])]},
        {"kind": "Panel", "name": "BattleMenuSub", "pos": [1330, 0], "size": [590, 124],
         "bg": {"color": INK + [235]}, "children": [
            button("Button1", [100, 62], "全員待機", (180, 96)),
            button("Button2", [292, 62], "退却", (180, 96)),
            button("Button3", [484, 62], "指南書", (180, 96)),
        ]},
        {"kind": "Node", "name": "BattleMenu", "size": [W, H], "visible": False, "children": [
            {"kind": "Panel", "name": "Panel", "size": [W, H], "touch": True,
             "bg": {"color": [0, 0, 0, 60]}, "children": [
                {"kind": "Panel", "name": "Strip", "size": [W, 128],
                 "bg": {"color": INK + [245]}}] + menu_buttons}]},
        {"kind": "Node", "name": "LogDialog", "size": [W, H], "visible": False, "children": [
            {"kind": "Panel", "name": "Panel", "size": [W, H], "touch": True,
             "bg": {"color": [0, 0, 0, 150]}, "children": [
                {"kind": "Panel", "name": "Dialog", "pos": [W // 2, H // 2], "anchor": [0.5, 0.5],
                 "size": [1200, 820], "bg": {"color": INK + [250]}, "children": [
                    {"kind": "Node", "name": "NamePlate", "pos": [600, 760], "children": [
                        text("Name", [0, 0], 40, "一年の出来事"),
                        text("Name2", [0, 0], 40, "記録", visible=False),
                        text("Name3", [0, 0], 40, "勝利", visible=False),
                        text("Name4", [0, 0], 40, "敗北", visible=False),
                    ]},
                    {"kind": "ListView", "name": "ListView", "pos": [50, 150],
                     "size": [1100, 560], "margin": 6},
                    button("ButtonOK", [600, 76], "OK", (260, 96)),
                ]}]}]},
    ]}]}


def dump(node, indent):
    """One line per node; children indented beneath it."""
    fields = {k: v for k, v in node.items() if k != "children"}
    head = json.dumps(fields, ensure_ascii=False, separators=(", ", ": "))[:-1]
    children = node.get("children")
    if not children:
        return indent + head + "}"
    lines = [indent + head + ', "children": [']
    lines += [dump(child, indent + "  ") + "," for child in children]
    lines.append(indent + "]}")
    return "\n".join(lines)


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ASSETS, "Scene", "MainScene.lyb")
    with open(target, encoding="utf-8") as f:
        source = f.read()
    begin = source.find(BEGIN)
    end = source.find(END)
    if begin < 0 or end < begin:
        sys.exit("%s: the markers %r and %r are missing" % (target, BEGIN, END))
    line_start = source.rfind("\n", 0, begin) + 1
    indent = source[line_start:begin]
    body = dump(battle_dialog(), indent)
    out = source[:begin] + BEGIN + "\n" + body + ",\n" + indent + source[end:]
    with open(target, "w", encoding="utf-8") as f:
        f.write(out)


if __name__ == "__main__":
    main()
