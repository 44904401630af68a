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
INFO_W, INFO_H = 150, 202  # beside the icon and its two gauges

INK = [24, 20, 16]
PAPER = [236, 226, 204]


def picture(path):
    return os.path.exists(os.path.join(ASSETS, path))


def image(name, path, size, pos, stand_in, **extra):
    """An Image of the picture; until the picture is drawn, an empty Image
    holding a panel of a plain colour."""
    node = {"kind": "Image", "name": name, "pos": pos, "size": size}
    if picture(path):
        node["image"] = path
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


def gauge(name, y, fill):
    """A kit gauge: the fill in front of a track 12 units larger, the value
    beside it."""
    return {"kind": "Node", "name": name, "pos": [0, y], "size": [ICON, 22], "children": [
        {"kind": "Panel", "name": "Track", "size": [100, 22],
         "bg": {"image": "Image/ui/gauge_track.png", "slice": [12, 12, 12, 12]}},
        {"kind": "LoadingBar", "name": "LoadingBar", "pos": [50, 11], "size": [88, 10],
         "image": "Image/ui/gauge_%s.png" % fill, "percent": 100},
        text("Text", [104, 11], 20, "0", box=[48, 22], align=["left", "middle"],
             anchor=[0, 0.5]),
    ]}


def unit(n):
    row, col = divmod(n, 6)
    left_half = col <= 2
    x = col * COL_W + 6
    y = (2 - row) * ROW_H + 80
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
                gauge("SoldierBar", -26, "durability" if n == 10 else "soldiers"),
                gauge("FightingSpritBar", -52, "food" if n == 10 else "spirit"),
                selectable,
            ]}]}


def unit_info(n):
    row, col = divmod(n, 6)
    x = col * COL_W + 6 + ICON + 6
    y = (2 - row) * ROW_H + 80 - 52
    castle = n == 10
    return {"kind": "Node", "name": "UnitInfo%d" % n, "pos": [x, y], "size": [INFO_W, INFO_H],
            "children": [{"kind": "Panel", "name": "Panel", "size": [INFO_W, INFO_H],
                          "touch": True, "bg": {"color": INK + [170]}, "children": [
                {"kind": "Node", "name": "HumanTypeIcon", "pos": [8, 152], "size": [40, 40]},
                {"kind": "Node", "name": "EquipTypeIcon", "pos": [52, 152], "size": [40, 40]},
                text("Level", [128, 174], 24, "1"),
                text("Name", [75, 122], 24, "", box=[144, 30], align=["center", "middle"]),
                text("Status", [75, 88], 22, "", box=[144, 26], align=["center", "middle"]),
                text("CastleName", [75, 110], 30, "", box=[144, 80], align=["center", "middle"],
                     visible=castle),
                {"kind": "Panel", "name": "Attackable", "size": [INFO_W, INFO_H], "touch": True,
                 "visible": False, "bg": {"color": [255, 214, 0, 60]}, "children": [
                     image("Mark", "Image/battle/attackable.png", [64, 64], [INFO_W // 2, 40],
                           [255, 214, 0, 200])]},
                image("EndIcon", "Image/battle/end.png", [48, 48], [120, 34], [90, 90, 90, 230],
                      visible=False),
                image("ConfusionIcon", "Image/battle/confusion.png", [48, 48], [30, 34],
                      [160, 60, 200, 230], visible=False),
            ]}]}


def button(name, pos, title, size=(200, 96), quiet=False):
    """A kit button: vermilion for actions, black lacquer for the quiet ones."""
    kind = "button2" if quiet else "button"
    return {"kind": "Button", "name": name, "pos": pos, "size": list(size),
            "images": {"normal": "Image/ui/%s_normal.png" % kind,
                       "pressed": "Image/ui/%s_pressed.png" % kind,
                       "disabled": "Image/ui/%s_disabled.png" % kind},
            "slice": [32, 32, 24, 24], "title": {"text": title, "font": 32}}


def plate(name, pos, size, children, **extra):
    node = {"kind": "Panel", "name": name, "pos": pos, "size": size,
            "bg": {"image": "Image/ui/plate_dark.png", "slice": [24, 24, 24, 24]},
            "children": children}
    node.update(extra)
    return node


def battle_dialog():
    menu_titles = ["攻撃", "突撃", "城攻め", "包囲", "計略", "配置換え", "閉じる"]
    menu_buttons = [button("Button%d" % (i + 1), [150 + i * 270, 64], t, (250, 96), quiet=i == 6)
                    for i, t in enumerate(menu_titles)]
    return {"kind": "Node", "name": "BattleDialog", "size": [W, H], "visible": False,
            "children": [{"kind": "Panel", "name": "Panel", "size": [W, H], "touch": True,
                          "bg": {"color": [70, 84, 52, 255]}, "children": [
        image("Field", "Image/battle/field.png", [W, FIELD_H], [W // 2, FIELD_Y + FIELD_H // 2],
              [0, 0, 0, 0]),
        {"kind": "Panel", "name": "Front", "pos": [W // 2 - 2, FIELD_Y], "size": [4, FIELD_H],
         "bg": {"color": PAPER + [120]}},
        {"kind": "Node", "name": "Info", "pos": [0, H - 124], "size": [W, 124], "children": [
            plate("Panel", [0, 0], [W, 124], [
                text("Title", [W // 2, 90], 36, "%s攻防戦"),
                text("Text", [W // 2, 38], 28, "", box=[1560, 40], align=["center", "middle"]),
                text("Date", [W - 110, 90], 32, ""),
            ])]},
        {"kind": "Node", "name": "FieldPanel", "pos": [0, FIELD_Y], "size": [W, FIELD_H],
         "children": [
            {"kind": "Node", "name": "UnitPanel", "size": [W, FIELD_H],
             "children": [unit(n) for n in range(18)]},
            {"kind": "Node", "name": "UnitInfoPanel", "size": [W, FIELD_H],
             "children": [unit_info(n) for n in range(18)]},
        ]},
        plate("MessageBar", [0, 0], [1330, 124], [
            text("Text", [24, 62], 30, "", box=[1290, 110], align=["left", "middle"],
                 anchor=[0, 0.5])]),
        plate("BattleMenuSub", [1330, 0], [590, 124], [
            button("Button1", [100, 62], "全員待機", (184, 96)),
            button("Button2", [294, 62], "退却", (184, 96), quiet=True),
            button("Button3", [488, 62], "指南書", (184, 96), quiet=True),
        ]),
        {"kind": "Node", "name": "BattleMenu", "size": [W, H], "visible": False, "children": [
            {"kind": "Panel", "name": "Panel", "size": [W, H], "touch": True,
             "bg": {"color": [0, 0, 0, 60]}, "children": [
                plate("Strip", [0, 0], [W, 128], [])] + menu_buttons}]},
        {"kind": "Node", "name": "LogDialog", "size": [W, H], "visible": False, "children": [
            {"kind": "Panel", "name": "Panel", "size": [W, H], "touch": True,
             "bg": {"color": [0, 0, 0, 140]}, "children": [
                {"kind": "Panel", "name": "Dialog", "pos": [W // 2, H // 2], "anchor": [0.5, 0.5],
                 "size": [1240, 860],
                 "bg": {"image": "Image/ui/window.png", "slice": [64, 64, 64, 64]}, "children": [
                    plate("ListBack", [40, 140], [1160, 610], []),
                    {"kind": "Node", "name": "NamePlate", "pos": [620, 800], "children": [
                        text("Name", [0, 0], 40, "一年の出来事", color=[32, 28, 26]),
                        text("Name2", [0, 0], 40, "記録", color=[32, 28, 26], visible=False),
                        text("Name3", [0, 0], 40, "勝利", color=[32, 28, 26], visible=False),
                        text("Name4", [0, 0], 40, "敗北", color=[32, 28, 26], visible=False),
                    ]},
                    {"kind": "ListView", "name": "ListView", "pos": [56, 150],
                     "size": [1128, 590], "margin": 4, "bar": {"color": [255, 255, 255]}},
                    button("ButtonOK", [620, 76], "OK", (260, 96)),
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
