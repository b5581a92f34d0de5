#!/usr/bin/env python3
"""Draws the US Presidents portraits: one simple bust per man from his row in traits.tsv.

Each portrait is an SVG (head, hair or wig, beard, moustache, sideburns, glasses, the collar of
his era, coat and backdrop), rendered by rsvg-convert and turned into a 226 x 306 GIF by
ImageMagick. No text is drawn: the picture is a clue to the name.

    tools/portraits/portraits.py [--out content] [--svg-dir DIR] [--sheet contact.png]

Writes presi002.gif to presi046.gif (the file number is the man's number + 1).
"""

import argparse
import csv
import os
import subprocess
import tempfile

W, H = 226, 306
CX, CY = 113, 128
INK = "#3b2b22"

SKIN = {"light": ("#f1cdb0", "#d9a585"), "brown": ("#8a5a3c", "#6b4229")}
HAIR = {
    "white": "#f3f2ee", "grey": "#a9a7a3", "ginger_grey": "#c7a383", "light_brown": "#9b6d43",
    "dark_brown": "#4b3324", "brown": "#6c4a2f", "black": "#221b17", "ginger": "#b9703f",
    "sandy": "#c9a56c", "blond": "#e2c67e",
}
BROW = {"white": "#9c958c", "grey": "#6f6a64", "ginger_grey": "#8c6a4c", "blond": "#a88a4e", "sandy": "#8e7044"}
COAT = {"navy": "#27365a", "black": "#2a2a2e", "brown": "#5a4131", "grey": "#6a6e76"}
TIE = {"white": "#fbfbf8", "black": "#1d1d1f", "blue": "#2f5fa8", "red": "#b3282d", "grey": "#808489",
       "navy": "#1f2f58", "brown": "#7a4d2c", "green": "#2f6b45", "gold": "#c99a2e"}
BACK = {"sky": ("#cfe3f2", "#e9f3fa"), "sand": ("#efe0c2", "#f8efdc"), "sage": ("#d5e4cf", "#ecf3e8"),
        "lilac": ("#e0d6ea", "#f1ebf6"), "rose": ("#f0d9d6", "#f9ecea")}
# Half width and half height of the head for each face.
FACE = {"broad": (50, 62), "round": (50, 58), "long": (43, 67), "narrow": (42, 62), "oval": (46, 62),
        "heavy": (53, 62)}


def el(tag, **attrs):
    text = " ".join(f'{k.rstrip("_").replace("_", "-")}="{v}"' for k, v in attrs.items())
    return f"<{tag} {text}/>"


def path(d, fill, stroke=INK, width=1.6, **extra):
    return el("path", d=d, fill=fill, stroke=stroke, stroke_width=width, stroke_linejoin="round", **extra)


class Portrait:
    def __init__(self, row, neutral=False):
        # A neutral portrait has the same backdrop as every other, so that two men are compared
        # by their own features only.
        self.row = dict(row, backdrop="sky") if neutral else row
        self.rx, self.ry = FACE[row["face"]]
        self.skin, self.shade = SKIN[row["skin"]]
        self.hair = HAIR[row["hair_colour"]]
        self.brow = BROW.get(row["hair_colour"], self.darker(self.hair))
        self.parts = []

    @staticmethod
    def darker(colour, f=0.7):
        r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
        return "#%02x%02x%02x" % (int(r * f), int(g * f), int(b * f))

    def add(self, *items):
        self.parts.extend(items)

    # ------------------------------------------------------------ layers
    def backdrop(self):
        dark, light = BACK[self.row["backdrop"]]
        self.add(el("rect", x=0, y=0, width=W, height=H, fill=dark),
                 el("ellipse", cx=CX, cy=CY + 10, rx=100, ry=128, fill=light))

    def hair_behind(self):
        style, c = self.row["hair"], self.hair
        top, rx = CY - self.ry, self.rx
        if style in ("wig_queue", "queue"):
            # Hair tied at the back of the neck with a dark ribbon.
            self.add(path(f"M{CX - rx - 4},{CY} Q{CX - rx - 10},{top - 8} {CX},{top - 10} "
                          f"Q{CX + rx + 10},{top - 8} {CX + rx + 4},{CY} L{CX + rx - 2},{CY + 52} "
                          f"L{CX - rx + 2},{CY + 52} Z", c),
                     el("rect", x=CX + rx - 14, y=CY + 44, width=12, height=10, rx=3, fill="#222", stroke=INK))
        elif style == "long_back":
            self.add(path(f"M{CX - rx - 3},{CY - 10} Q{CX - rx - 6},{CY + 50} {CX - rx + 10},{CY + 60} "
                          f"L{CX + rx - 10},{CY + 60} Q{CX + rx + 6},{CY + 50} {CX + rx + 3},{CY - 10} Z", c))
        elif style in ("tall_swept", "tousled", "wavy_side", "curly_swept", "messy"):
            self.add(path(f"M{CX - rx - 2},{CY + 10} Q{CX - rx - 6},{CY + 40} {CX - rx + 12},{CY + 44} "
                          f"L{CX + rx - 12},{CY + 44} Q{CX + rx + 6},{CY + 40} {CX + rx + 2},{CY + 10} Z", c))

    def coat(self):
        coat = COAT[self.row["coat"]]
        sy = CY + self.ry + 22
        self.add(path(f"M-4,{H + 4} L-4,{sy + 48} Q6,{sy + 2} {CX - 46},{sy - 6} L{CX + 46},{sy - 6} "
                      f"Q{W - 6},{sy + 2} {W + 4},{sy + 48} L{W + 4},{H + 4} Z", coat))

    def neck(self):
        ny = CY + self.ry - 18
        self.add(path(f"M{CX - 22},{ny} L{CX - 24},{ny + 46} L{CX + 24},{ny + 46} L{CX + 22},{ny} Z", self.shade),
                 path(f"M{CX - 20},{ny} L{CX - 20},{ny + 30} Q{CX},{ny + 40} {CX + 20},{ny + 30} L{CX + 20},{ny} Z",
                      self.skin, stroke="none"))

    def collar(self):
        style = self.row["collar"]
        tie = TIE[self.row["tie"]]
        coat = COAT[self.row["coat"]]
        y = CY + self.ry + 8  # where the collar meets the neck
        white = "#fbfbf8"
        if style == "jabot":
            # A white neck cloth and a ruffle falling down the chest.
            self.add(path(f"M{CX - 26},{y - 6} Q{CX},{y + 8} {CX + 26},{y - 6} L{CX + 24},{y + 10} "
                          f"Q{CX},{y + 20} {CX - 24},{y + 10} Z", white))
            ruffle = f"M{CX - 10},{y + 10}"
            for i in range(5):
                ruffle += f" Q{CX - 24 - i},{y + 18 + 12 * i} {CX - 12 - i},{y + 22 + 12 * i}"
            ruffle += f" L{CX},{y + 86}"
            for i in reversed(range(5)):
                ruffle += f" L{CX + 12 + i},{y + 22 + 12 * i} Q{CX + 24 + i},{y + 18 + 12 * i} " \
                          f"{CX + 10 + (i and 2)},{y + 10 + 12 * i}"
            self.add(path(ruffle + " Z", white, width=1.3))
            for i in range(4):
                self.add(path(f"M{CX - 8},{y + 24 + 12 * i} Q{CX},{y + 28 + 12 * i} {CX + 8},{y + 24 + 12 * i}",
                              "none", width=1))
            self.lapels(coat, y + 6, open_=34)
        elif style in ("stock", "high"):
            # A high white collar whose points stand up by the jaw, a cloth wound round the neck.
            rise = 26 if style == "high" else 16
            self.add(path(f"M{CX - 30},{y + 10} L{CX - 34},{y - rise} L{CX - 12},{y - 2} Z", white),
                     path(f"M{CX + 30},{y + 10} L{CX + 34},{y - rise} L{CX + 12},{y - 2} Z", white),
                     path(f"M{CX - 26},{y - 2} Q{CX},{y + 8} {CX + 26},{y - 2} L{CX + 26},{y + 14} "
                          f"Q{CX},{y + 22} {CX - 26},{y + 14} Z", tie),
                     path(f"M{CX - 22},{y + 18} L{CX},{y + 62} L{CX + 22},{y + 18} Z", white))
            self.lapels(coat, y + 12, open_=30)
        elif style == "bow":
            # A wing collar with a black bow tie.
            self.add(path(f"M{CX - 26},{y + 4} L{CX},{y + 70} L{CX + 26},{y + 4} Z", white),
                     path(f"M{CX - 24},{y - 6} L{CX - 4},{y + 4} L{CX - 14},{y + 10} Z", white),
                     path(f"M{CX + 24},{y - 6} L{CX + 4},{y + 4} L{CX + 14},{y + 10} Z", white))
            self.bow(y + 10, TIE["black"])
            self.lapels(coat, y + 4, open_=26)
        elif style == "bow_modern":
            self.add(path(f"M{CX - 26},{y + 4} L{CX},{y + 70} L{CX + 26},{y + 4} Z", white),
                     path(f"M{CX - 22},{y - 4} L{CX - 2},{y + 10} L{CX - 20},{y + 14} Z", white),
                     path(f"M{CX + 22},{y - 4} L{CX + 2},{y + 10} L{CX + 20},{y + 14} Z", white))
            self.bow(y + 12, tie)
            self.lapels(coat, y + 4, open_=26)
        else:  # "tie": a shirt collar, a necktie and the lapels of a suit
            self.add(path(f"M{CX - 26},{y + 2} L{CX},{y + 80} L{CX + 26},{y + 2} Z", white),
                     path(f"M{CX - 7},{y + 10} L{CX + 7},{y + 10} L{CX + 5},{y + 18} L{CX - 5},{y + 18} Z", tie),
                     path(f"M{CX - 5},{y + 18} L{CX - 10},{y + 66} L{CX},{y + 78} L{CX + 10},{y + 66} "
                          f"L{CX + 5},{y + 18} Z", tie),
                     path(f"M{CX - 24},{y - 6} L{CX - 2},{y + 10} L{CX - 16},{y + 20} Z", white),
                     path(f"M{CX + 24},{y - 6} L{CX + 2},{y + 10} L{CX + 16},{y + 20} Z", white))
            self.lapels(coat, y + 2, open_=28)

    def bow(self, y, colour):
        self.add(path(f"M{CX},{y} L{CX - 16},{y - 7} L{CX - 16},{y + 7} Z", colour),
                 path(f"M{CX},{y} L{CX + 16},{y - 7} L{CX + 16},{y + 7} Z", colour),
                 el("circle", cx=CX, cy=y, r=3.5, fill=colour, stroke=INK, stroke_width=1.2))

    def lapels(self, coat, y, open_):
        lapel = self.darker(coat, 0.8)
        self.add(path(f"M{CX - open_},{y - 2} L{CX - 6},{y + 88} L{CX - 14},{H + 4} L{CX - 60},{H + 4} "
                      f"L{CX - 50},{y + 6} Z", lapel),
                 path(f"M{CX + open_},{y - 2} L{CX + 6},{y + 88} L{CX + 14},{H + 4} L{CX + 60},{H + 4} "
                      f"L{CX + 50},{y + 6} Z", lapel))

    def ears(self):
        # Large ears stand further out from the head and reach lower.
        out, rx, ry, dy = (3, 12, 20, 8) if self.row["ears"] == "large" else (-2, 9, 15, 6)
        for side in (-1, 1):
            self.add(el("ellipse", cx=CX + side * (self.rx + out), cy=CY + dy, rx=rx, ry=ry, fill=self.skin,
                        stroke=INK, stroke_width=1.5))
            if self.row["ears"] == "large":
                self.add(path(f"M{CX + side * (self.rx + out + 4)},{CY + dy - 10} "
                              f"Q{CX + side * (self.rx + out + 7)},{CY + dy} {CX + side * (self.rx + out + 3)},"
                              f"{CY + dy + 12}", "none", stroke=self.shade, width=1.4))

    def head(self):
        rx, ry = self.rx, self.ry
        jaw = 0.78 if self.row["face"] in ("long", "narrow") else 0.86
        d = (f"M{CX - rx},{CY} C{CX - rx},{CY - ry * 1.32} {CX + rx},{CY - ry * 1.32} {CX + rx},{CY} "
             f"C{CX + rx},{CY + ry * 0.55} {CX + rx * jaw},{CY + ry} {CX},{CY + ry} "
             f"C{CX - rx * jaw},{CY + ry} {CX - rx},{CY + ry * 0.55} {CX - rx},{CY} Z")
        self.add(path(d, self.skin, width=1.8))
        if self.row["face"] == "heavy":
            self.add(path(f"M{CX - 22},{CY + ry - 6} Q{CX},{CY + ry + 4} {CX + 22},{CY + ry - 6}", "none",
                          stroke=self.shade, width=2))

    def features(self):
        ey = CY + 2
        brow_y = ey - 13
        heavy = self.row["brows"] == "heavy"
        reach, lift, brow_width = (13, 2, 6) if heavy else (11, 4, 3.4)
        brow = self.darker(self.brow, 0.75) if heavy else self.brow
        for side in (-1, 1):
            ex = CX + side * 18
            self.add(path(f"M{ex - reach},{brow_y + 2} Q{ex},{brow_y - lift} {ex + reach},{brow_y + 2}", "none",
                          stroke=brow, width=brow_width, stroke_linecap="round"),
                     el("ellipse", cx=ex, cy=ey, rx=7.5, ry=4.2, fill="#ffffff", stroke=INK, stroke_width=1.2),
                     el("circle", cx=ex, cy=ey, r=3.2, fill="#4a3a30"),
                     el("circle", cx=ex + 1, cy=ey - 1, r=0.9, fill="#ffffff"))
        self.add(path(f"M{CX - 2},{ey + 2} Q{CX - 7},{ey + 20} {CX - 8},{ey + 23} Q{CX - 2},{ey + 27} "
                      f"{CX + 6},{ey + 24}", "none", stroke=self.shade, width=2))
        my = CY + self.ry * 0.56
        self.add(path(f"M{CX - 14},{my} Q{CX},{my + 7} {CX + 14},{my}", "none", stroke="#8e4a3e", width=2.4,
                      stroke_linecap="round"))
        for side in (-1, 1):
            self.add(el("ellipse", cx=CX + side * 28, cy=my - 8, rx=8, ry=5, fill="#e8a99a", opacity=0.35))

    def age_lines(self):
        """Lines of a face that has lived: folds from nose to mouth, then a lined brow and bags."""
        age = self.row["age"]
        if age == "young":
            return
        ey, my = CY + 2, CY + self.ry * 0.56
        # A beard covers the cheeks and their folds.
        for side in (-1, 1) if self.row["beard"] == "none" else ():
            self.add(path(f"M{CX + side * 12},{ey + 20} Q{CX + side * 22},{my - 4} {CX + side * 19},{my + 6}",
                          "none", stroke=self.shade, width=1.8, stroke_linecap="round"))
        if age != "old":
            return
        for side in (-1, 1):
            ex = CX + side * 18
            self.add(path(f"M{ex - 7},{ey + 8} Q{ex},{ey + 13} {ex + 7},{ey + 8}", "none", stroke=self.shade,
                          width=1.4))
        for i, dy in enumerate((0, 8, 16)):
            y = CY - self.ry * 0.5 + dy
            half = 20 - 4 * i
            self.add(path(f"M{CX - half},{y} Q{CX},{y - 4} {CX + half},{y}", "none", stroke=self.shade, width=1.5,
                          stroke_linecap="round"))

    def beard(self):
        style = self.row["beard"]
        if style == "none":
            return
        c, rx, ry = self.hair, self.rx, self.ry
        bottom = {"chin_curtain": 14, "short_full": 12, "full": 18, "long_full": 40, "pointed": 26}[style]
        mouth = CY + ry * 0.56
        if style == "chin_curtain":
            # Along the jaw and under the chin only: lip and cheeks stay bare.
            d = (f"M{CX - rx + 2},{CY + 14} C{CX - rx + 2},{CY + ry + 6} {CX - 24},{CY + ry + bottom} {CX},"
                 f"{CY + ry + bottom} C{CX + 24},{CY + ry + bottom} {CX + rx - 2},{CY + ry + 6} {CX + rx - 2},"
                 f"{CY + 14} L{CX + rx - 10},{CY + 20} C{CX + rx - 12},{CY + ry - 8} {CX + 18},{CY + ry - 4} "
                 f"{CX},{CY + ry - 6} C{CX - 18},{CY + ry - 4} {CX - rx + 12},{CY + ry - 8} {CX - rx + 10},"
                 f"{CY + 20} Z")
            self.add(path(d, c))
            return
        tip = CX if style != "pointed" else CX
        d = (f"M{CX - rx + 1},{CY + 8} C{CX - rx},{CY + ry + 10} {CX - 26},{CY + ry + bottom} {tip},"
             f"{CY + ry + bottom} C{CX + 26},{CY + ry + bottom} {CX + rx},{CY + ry + 10} {CX + rx - 1},{CY + 8} "
             f"L{CX + rx - 12},{CY + 14} Q{CX + 24},{mouth - 12} {CX},{mouth - 8} Q{CX - 24},{mouth - 12} "
             f"{CX - rx + 12},{CY + 14} Z")
        self.add(path(d, c))
        # The mouth shows through the beard.
        self.add(path(f"M{CX - 10},{mouth + 1} Q{CX},{mouth + 6} {CX + 10},{mouth + 1}", "#8e4a3e",
                      stroke="#6e3a30", width=1.5))

    def moustache(self):
        style = self.row["moustache"]
        if style == "none":
            return
        c = self.hair
        y = CY + self.ry * 0.56 - 7
        if style == "full":
            d = f"M{CX},{y - 3} Q{CX - 14},{y - 7} {CX - 20},{y + 5} Q{CX - 8},{y + 2} {CX},{y + 3} " \
                f"Q{CX + 8},{y + 2} {CX + 20},{y + 5} Q{CX + 14},{y - 7} {CX},{y - 3} Z"
        elif style == "walrus":
            d = f"M{CX},{y - 5} Q{CX - 18},{y - 9} {CX - 22},{y + 10} Q{CX - 10},{y + 5} {CX},{y + 5} " \
                f"Q{CX + 10},{y + 5} {CX + 22},{y + 10} Q{CX + 18},{y - 9} {CX},{y - 5} Z"
        else:  # handlebar: ends that turn up
            d = f"M{CX},{y - 3} Q{CX - 14},{y - 6} {CX - 20},{y + 2} Q{CX - 30},{y + 2} {CX - 30},{y - 8} " \
                f"Q{CX - 24},{y + 8} {CX - 8},{y + 4} L{CX},{y + 3} L{CX + 8},{y + 4} " \
                f"Q{CX + 24},{y + 8} {CX + 30},{y - 8} Q{CX + 30},{y + 2} {CX + 20},{y + 2} " \
                f"Q{CX + 14},{y - 6} {CX},{y - 3} Z"
        self.add(path(d, c))

    def sideburns(self):
        style = self.row["sideburns"]
        if style == "none":
            return
        c, rx = self.hair, self.rx
        for side in (-1, 1):
            x = CX + side * (rx - 1)
            if style == "short":
                self.add(path(f"M{x},{CY - 22} L{x - side * 8},{CY - 22} L{x - side * 8},{CY + 8} L{x},{CY + 12} Z",
                              c))
            else:  # mutton chops down to the jaw
                self.add(path(f"M{x},{CY - 22} L{x - side * 10},{CY - 22} L{x - side * 14},{CY + 30} "
                              f"Q{x - side * 26},{CY + 52} {x - side * 30},{CY + 44} "
                              f"Q{x - side * 2},{CY + 56} {x + side * 1},{CY + 20} Z", c))

    def hair_front(self):
        style, c, rx, ry = self.row["hair"], self.hair, self.rx, self.ry
        top = CY - ry * 0.99
        side_l, side_r = CX - rx - 2, CX + rx + 2

        def cap(hairline, lift=0, edge=None, sides_to=CY - 8):
            # Hair over the top of the head down the sides, cut at the hairline along `edge`.
            edge = edge or f"Q{CX},{hairline - 8} {side_l + 8},{sides_to}"
            return path(f"M{side_l},{sides_to} C{side_l - 2},{top - 30 - lift} {side_r + 2},{top - 30 - lift} "
                        f"{side_r},{sides_to} L{side_r - 8},{sides_to} Q{side_r - 8},{hairline} {CX + 10},{hairline} "
                        f"{edge} Z", c)

        if style == "wig_queue":
            self.add(cap(top + 22, lift=6))
            for side in (-1, 1):
                for dy in (-8, 8):
                    self.add(el("ellipse", cx=CX + side * (rx + 2), cy=CY + dy, rx=10, ry=7, fill=c,
                                stroke=INK, stroke_width=1.4))
        elif style == "queue":
            self.add(cap(top + 24, lift=2))
        elif style in ("bald_sides", "bald_top", "bald_fringe"):
            high = {"bald_sides": -4, "bald_top": -10, "bald_fringe": 0}[style]
            for side in (-1, 1):
                x = CX + side * (rx + 1)
                self.add(path(f"M{x},{CY + 10} Q{x + side * 6},{CY - 24 + high} {x - side * 18},{CY - 44 + high} "
                              f"Q{x - side * 8},{CY - 20} {x - side * 8},{CY + 10} Z", c))
        elif style == "tall_swept":
            self.add(cap(top + 20, lift=20, edge=f"Q{CX - 10},{top + 12} {side_l + 6},{CY - 10}"))
            for dx in (-20, -6, 8, 22):
                self.add(path(f"M{CX + dx},{top + 14} Q{CX + dx - 2},{top - 6} {CX + dx + 6},{top - 18}", "none",
                              stroke=self.darker(c, 0.8), width=1.2))
        elif style == "combed_forward":
            self.add(cap(top + 26, edge=f"L{CX - 6},{top + 30} L{CX - 16},{top + 24} L{CX - 26},{top + 30} "
                                        f"L{CX - 34},{top + 26} L{side_l + 8},{CY - 8}"))
        elif style == "thin_forward":
            self.add(cap(top + 22, lift=-6, edge=f"L{CX - 4},{top + 28} L{CX - 14},{top + 22} "
                                                 f"L{side_l + 8},{CY - 8}"))
        elif style in ("swept_back", "long_back", "slick_back", "thin_back"):
            hairline = top + {"swept_back": 16, "long_back": 16, "slick_back": 14, "thin_back": 22}[style]
            lift = {"swept_back": 8, "long_back": 4, "slick_back": 2, "thin_back": -4}[style]
            self.add(cap(hairline, lift=lift))
            for dx in (-16, 0, 16):
                self.add(path(f"M{CX + dx},{hairline - 2} Q{CX + dx + 3},{top - 2} {CX + dx + 8},{top - 8}",
                              "none", stroke=self.darker(c, 0.82), width=1.2))
        elif style == "messy":
            self.add(cap(top + 18, lift=6, edge=f"L{CX - 4},{top + 24} L{CX - 12},{top + 16} L{CX - 20},{top + 26} "
                                                f"L{CX - 30},{top + 18} L{side_l + 8},{CY - 8}"))
        elif style in ("wavy_side", "short_wavy"):
            self.add(cap(top + 20, lift=10 if style == "wavy_side" else 4,
                         edge=f"Q{CX - 14},{top + 8} {CX - 22},{top + 24} Q{CX - 32},{top + 12} "
                              f"{side_l + 8},{CY - 8}"))
        elif style == "curly_swept":
            self.add(cap(top + 18, lift=10))
            for i, dx in enumerate((-30, -14, 2, 18, 32)):
                self.add(el("circle", cx=CX + dx, cy=top + 4 - (i % 2) * 6, r=9, fill=c, stroke=INK, stroke_width=1.2))
        elif style == "tousled":
            self.add(cap(top + 18, lift=12, edge=f"Q{CX - 6},{top + 30} {CX - 20},{top + 18} "
                                                 f"Q{CX - 30},{top + 28} {side_l + 8},{CY - 8}"))
            for dx in (-14, 4, 20):
                self.add(path(f"M{CX + dx},{top + 10} Q{CX + dx + 8},{top - 4} {CX + dx + 2},{top - 14}", "none",
                              stroke="#4a3e36", width=1.3))
        elif style in ("side_part", "short_part", "full_part"):
            lift = {"side_part": 6, "short_part": 0, "full_part": 14}[style]
            self.add(cap(top + 18, lift=lift, edge=f"Q{CX - 20},{top + 8} {side_l + 8},{CY - 8}"),
                     path(f"M{CX - 22},{top - 6} Q{CX - 20},{top + 4} {CX - 18},{top + 14}", "none",
                          stroke=self.darker(c, 0.7), width=1.6))
        elif style == "middle_part":
            self.add(cap(top + 18, lift=2, edge=f"Q{CX - 16},{top + 8} {side_l + 8},{CY - 8}"),
                     path(f"M{CX},{top - 8} L{CX},{top + 12}", "none", stroke=self.darker(c, 0.6), width=1.8))
        elif style in ("receding", "thin_top"):
            self.add(cap(top + (10 if style == "receding" else 6), lift=-8,
                         edge=f"Q{CX - 20},{top + 2} {side_l + 8},{CY - 8}"))
        elif style == "widow_peak":
            self.add(cap(top + 14, lift=6, edge=f"L{CX},{top + 26} L{CX - 18},{top + 12} "
                                                f"Q{CX - 34},{top + 10} {side_l + 8},{CY - 8}"))
        elif style == "pompadour":
            self.add(cap(top + 18, lift=20, edge=f"Q{CX - 22},{top + 6} {side_l + 8},{CY - 8}"),
                     path(f"M{CX - 34},{top + 6} Q{CX - 30},{top - 34} {CX + 12},{top - 28} "
                          f"Q{CX - 12},{top - 18} {CX - 20},{top + 10} Z", c))
        elif style in ("short_crop", "close_crop"):
            lift = -10 if style == "close_crop" else -4
            self.add(cap(top + 18, lift=lift, edge=f"Q{CX - 16},{top + 14} {side_l + 8},{CY - 8}",
                         sides_to=CY - 14))
        elif style == "swept_over":
            self.add(cap(top + 16, lift=14, edge=f"Q{CX - 10},{top + 30} {CX - 40},{top + 22} "
                                                 f"Q{side_l},{top + 26} {side_l + 8},{CY - 8}"))
            for dy in (0, 10):
                self.add(path(f"M{CX + 38},{top - 4 + dy} Q{CX},{top - 16 + dy} {CX - 38},{top + 16 + dy}", "none",
                              stroke=self.darker(c, 0.78), width=1.4))
        else:
            raise SystemExit(f"unknown hair style {style}")

    def glasses(self):
        style = self.row["glasses"]
        if style == "none":
            return
        ey = CY + 2
        frame = {"round": "#3a3a3a", "rimless": "#9aa0a6", "pince_nez": "#5a4a3a"}[style]
        r = {"round": 11, "rimless": 11, "pince_nez": 9}[style]
        for side in (-1, 1):
            self.add(el("ellipse", cx=CX + side * 18, cy=ey, rx=r + 1, ry=r - 1, fill="#ffffff", fill_opacity=0.15,
                        stroke=frame, stroke_width=1.8 if style != "rimless" else 1.2))
            if style != "pince_nez":
                self.add(path(f"M{CX + side * (18 + r + 1)},{ey - 2} L{CX + side * (self.rx - 2)},{ey - 4}", "none",
                              stroke=frame, width=1.6))
        self.add(path(f"M{CX - 18 + r + 1},{ey - 1} Q{CX},{ey - 6} {CX + 18 - r - 1},{ey - 1}", "none",
                      stroke=frame, width=1.6))

    def svg(self):
        self.backdrop()
        self.hair_behind()
        self.coat()
        self.neck()
        self.collar()
        self.ears()
        self.head()
        self.sideburns()
        self.beard()
        self.features()
        self.age_lines()
        self.moustache()
        self.hair_front()
        self.glasses()
        body = "\n  ".join(self.parts)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
                f"  {body}\n</svg>\n")


# The part of a portrait that shows the man himself: the head, hair and face down to the collar.
FACE_BOX = (30, 0, W - 60, 220)  # left, top, width, height
# At this scale the comparison sees the shapes of hair and face, not the strokes of the pen.
COMPARE_SCALE = "25%"
# Two portraits closer than this (mean difference of their grey faces, 0 to 255) are too alike
# for a child to tell apart. Chosen from the set of 2026-12-15, before ears, brows and age were
# drawn: the two pairs a play test found nearly the same (Andrew Johnson and McKinley, Lyndon B.
# Johnson and George H. W. Bush) measured 2.4 and 3.6, five more pairs 3.8 to 4.7 (Grant and
# Hayes, and Roosevelt, Carter and George W. Bush, all oval faces without a mark of their own),
# and every other pair 5.1 or more.
FEWEST_DIFFERENCE = 5.0


def face_pixels(row, work):
    """The grey face of a neutral portrait, shrunk, as a bytes object."""
    svg = os.path.join(work, "neutral.svg")
    png = os.path.join(work, "neutral.png")
    with open(svg, "w") as f:
        f.write(Portrait(row, neutral=True).svg())
    subprocess.run(["rsvg-convert", "-w", str(W), "-h", str(H), "-o", png, svg], check=True)
    left, top, width, height = FACE_BOX
    crop = f"{width}x{height}+{left}+{top}"
    return subprocess.run(["convert", png, "-crop", crop, "+repage", "-resize", COMPARE_SCALE, "-colorspace",
                           "Gray", "-depth", "8", "gray:-"], check=True, capture_output=True).stdout


def difference(a, b):
    return sum(abs(x - y) for x, y in zip(a, b)) / len(a)


def closest_pairs(rows, work):
    """Every pair of men with the difference of their faces, closest first."""
    faces = [(row["name"], face_pixels(row, work)) for row in rows]
    pairs = [(difference(fa, fb), na, nb) for i, (na, fa) in enumerate(faces) for nb, fb in faces[i + 1:]]
    return sorted(pairs)


def check_apart(rows, work):
    too_close = [p for p in closest_pairs(rows, work) if p[0] < FEWEST_DIFFERENCE]
    if too_close:
        lines = "\n".join(f"  {d:.1f}  {a} / {b}" for d, a, b in too_close)
        raise SystemExit(f"portraits too alike (fewest difference {FEWEST_DIFFERENCE}):\n{lines}")


def read_traits(path):
    with open(path, newline="") as f:
        lines = [line for line in f if not line.startswith("#")]
    names = ["number", "name", "skin", "face", "hair", "hair_colour", "beard", "moustache", "sideburns",
             "glasses", "collar", "coat", "tie", "backdrop", "ears", "brows", "age"]
    return [dict(zip(names, row)) for row in csv.reader(lines, delimiter="\t") if row]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "content"))
    parser.add_argument("--svg-dir")
    parser.add_argument("--sheet", help="also write a contact sheet of every portrait to this PNG")
    parser.add_argument("--closest", type=int, metavar="N",
                        help="only list the N pairs of portraits most alike, with their differences")
    args = parser.parse_args()

    rows = read_traits(os.path.join(here, "traits.tsv"))
    with tempfile.TemporaryDirectory() as work:
        if args.closest:
            for d, a, b in closest_pairs(rows, work)[:args.closest]:
                print(f"{d:5.1f}  {a} / {b}")
            return
        check_apart(rows, work)
        svg_dir = args.svg_dir or work
        os.makedirs(svg_dir, exist_ok=True)
        made = []
        for row in rows:
            stem = "presi%03d" % (int(row["number"]) + 1)
            svg = os.path.join(svg_dir, stem + ".svg")
            png = os.path.join(work, stem + ".png")
            gif = os.path.join(args.out, stem + ".gif")
            with open(svg, "w") as f:
                f.write(Portrait(row).svg())
            subprocess.run(["rsvg-convert", "-w", str(W), "-h", str(H), "-o", png, svg], check=True)
            subprocess.run(["convert", png, "-background", "white", "-flatten", "-dither", "None", "-colors", "128",
                            "+set", "date:create", "+set", "date:modify", gif], check=True)
            made.append((gif, row["number"]))
        if args.sheet:
            subprocess.run(["montage", *[g for g, _ in made], "-tile", "9x", "-geometry", "+4+4",
                            "-background", "#777777", args.sheet], check=True)


if __name__ == "__main__":
    main()
