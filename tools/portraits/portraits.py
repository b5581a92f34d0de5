#!/usr/bin/env python3
"""Draws the US Presidents portraits: one simple bust per man from his row in traits.tsv.

Each portrait is an SVG (head, hair or wig, beard, moustache, sideburns, glasses, the collar of
his era, coat and backdrop), rendered by rsvg-convert and turned into a 226 x 306 GIF by
ImageMagick. No text is drawn: the picture is a clue to the name.

    tools/portraits/portraits.py [--out content] [--svg-dir DIR] [--sheet contact.png] [--closest N]

Writes presi002.gif to presi046.gif (the file number is the man's number + 1). Before it writes
anything it compares every two men who can be offered together in one question (their records
in content/uspres.dat at most OFFERED_APART apart) at the size the window shows them, and refuses
the set when two look too alike (FEWEST_DISTANCE). --sheet also writes every portrait at that
size, with its number and name, for a person to look over; --closest lists the pairs most alike.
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
    "white": "#f3f2ee", "silver": "#d3d2ce", "grey": "#a9a7a3", "dark_grey": "#5d5a55", "black_grey": "#3c3a38",
    "black": "#221b17", "dark_brown": "#4b3324", "brown": "#6c4a2f", "light_brown": "#9b6d43",
    "grey_brown": "#857463", "auburn": "#8c4a2b", "red": "#b4532b", "red_grey": "#c2835a", "sandy": "#c9a56c",
    "grey_blond": "#c2b089", "gold": "#e6b54a",
}
BROW = {"white": "#9c958c", "silver": "#8c8780", "grey": "#6f6a64", "grey_brown": "#5e5044", "sandy": "#8e7044",
        "grey_blond": "#8a7a58", "gold": "#a88a4e"}
COAT = {"navy": "#27365a", "black": "#2a2a2e", "brown": "#5a4131", "grey": "#6a6e76"}
# Dress that is a feature of the man keeps its own colours: the uniforms and Roosevelt's cape.
UNIFORM = {"union": "#1f2a4e", "epaulettes": "#22305c", "ike": "#5b5a36", "cardigan": "#c9ab76"}
BROWN_SUIT = "#5e4330"
GOLD = "#d6ad3a"
CAPE = "#1a2340"
TIE = {"white": "#fbfbf8", "black": "#1d1d1f", "blue": "#2f5fa8", "red": "#b3282d", "grey": "#808489",
       "navy": "#1f2f58", "brown": "#7a4d2c", "green": "#2f6b45", "gold": "#c99a2e"}
BACK = {"sky": ("#cfe3f2", "#e9f3fa"), "sand": ("#efe0c2", "#f8efdc"), "sage": ("#d5e4cf", "#ecf3e8"),
        "lilac": ("#e0d6ea", "#f1ebf6"), "rose": ("#f0d9d6", "#f9ecea")}
# Half width and half height of the head for each face.
# The drawing is enlarged by ZOOM about the point (CX, ZOOM_AT): the top of the tallest hair stays
# in the picture and the coat below the chest is cut off.
ZOOM, ZOOM_AT = 1.25, 60
FACE = {"broad": (50, 62), "round": (50, 58), "long": (43, 67), "narrow": (42, 62), "oval": (46, 62),
        "heavy": (53, 62), "square": (51, 63)}


def el(tag, **attrs):
    text = " ".join(f'{k.rstrip("_").replace("_", "-")}="{v}"' for k, v in attrs.items())
    return f"<{tag} {text}/>"


def path(d, fill, stroke=INK, width=1.6, **extra):
    return el("path", d=d, fill=fill, stroke=stroke, stroke_width=width, stroke_linejoin="round", **extra)


class Portrait:
    def __init__(self, row, neutral=False):
        # A neutral portrait has the same backdrop, coat and tie colours as every other (they tell
        # nothing true about the man), so that two men are compared by their own features only.
        self.row = dict(row, backdrop="sky", coat="black", tie="grey") if neutral else row
        self.rx, self.ry = FACE[row["face"]]
        self.skin, self.shade = SKIN[row["skin"]]
        self.hair = HAIR[row["hair_colour"]]
        self.beard_colour = HAIR[row["beard_colour"]] if row["beard_colour"] != "-" else self.hair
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

    def coat_colour(self):
        if self.row["extra"] == "brown_suit":
            return BROWN_SUIT
        return UNIFORM.get(self.row["collar"], COAT[self.row["coat"]])

    def coat(self):
        coat = self.coat_colour()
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
        coat = self.coat_colour()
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
        elif style in UNIFORM:
            self.uniform(style, y, coat)
        else:  # "tie": a shirt collar, a necktie and the lapels of a suit; "tie_high" a tall stiff collar
            if style == "tie_high":
                self.add(path(f"M{CX - 27},{y - 22} Q{CX},{y - 14} {CX + 27},{y - 22} L{CX + 27},{y + 2} "
                              f"L{CX + 4},{y + 8} L{CX - 4},{y + 8} L{CX - 27},{y + 2} Z", white))
            self.add(path(f"M{CX - 26},{y + 2} L{CX},{y + 80} L{CX + 26},{y + 2} Z", white),
                     path(f"M{CX - 7},{y + 10} L{CX + 7},{y + 10} L{CX + 5},{y + 18} L{CX - 5},{y + 18} Z", tie),
                     path(f"M{CX - 5},{y + 18} L{CX - 10},{y + 66} L{CX},{y + 78} L{CX + 10},{y + 66} "
                          f"L{CX + 5},{y + 18} Z", tie),
                     path(f"M{CX - 24},{y - 6} L{CX - 2},{y + 10} L{CX - 16},{y + 20} Z", white),
                     path(f"M{CX + 24},{y - 6} L{CX + 2},{y + 10} L{CX + 16},{y + 20} Z", white))
            self.lapels(coat, y + 2, open_=28)

    def uniform(self, style, y, coat):
        sy = CY + self.ry + 22  # the top of the shoulders
        white = "#fbfbf8"
        if style == "cardigan":
            # A buttoned wool cardigan over a shirt and tie, its ribbed edge along the V of the neck.
            self.add(path(f"M{CX - 26},{y + 2} L{CX},{y + 70} L{CX + 26},{y + 2} Z", white),
                     path(f"M{CX - 6},{y + 10} L{CX + 6},{y + 10} L{CX + 8},{y + 60} L{CX},{y + 68} "
                          f"L{CX - 8},{y + 60} Z", TIE[self.row["tie"]]),
                     path(f"M{CX - 24},{y - 6} L{CX - 2},{y + 10} L{CX - 16},{y + 20} Z", white),
                     path(f"M{CX + 24},{y - 6} L{CX + 2},{y + 10} L{CX + 16},{y + 20} Z", white))
            for side in (-1, 1):
                self.add(path(f"M{CX + side * 30},{y - 2} L{CX + side * 4},{y + 76} L{CX + side * 4},{H + 4}", "none",
                              stroke=self.darker(coat, 0.75), width=7))
            for row in range(3):
                self.add(el("circle", cx=CX, cy=y + 90 + 16 * row, r=3, fill="#7a5a36", stroke=INK, stroke_width=1))
            return
        if style == "ike":
            # A short army jacket over a shirt and tie of the same olive, its collar points open.
            shirt, tie = "#b7a878", "#4c4a2c"
            self.add(path(f"M{CX - 26},{y + 2} L{CX},{y + 76} L{CX + 26},{y + 2} Z", shirt),
                     path(f"M{CX - 6},{y + 10} L{CX + 6},{y + 10} L{CX + 9},{y + 70} L{CX},{y + 80} "
                          f"L{CX - 9},{y + 70} Z", tie),
                     path(f"M{CX - 24},{y - 6} L{CX - 2},{y + 10} L{CX - 16},{y + 22} Z", shirt),
                     path(f"M{CX + 24},{y - 6} L{CX + 2},{y + 10} L{CX + 16},{y + 22} Z", shirt))
            self.lapels(coat, y + 2, open_=28)
            for side in (-1, 1):
                self.add(el("rect", x=CX + side * 52 - 16, y=y + 56, width=32, height=12, rx=2,
                            fill=self.darker(coat, 0.85), stroke=INK, stroke_width=1.2))
            return
        # A coat buttoned to the throat with a standing collar; the shirt's white shows above it.
        self.add(path(f"M{CX - 24},{y - 10} Q{CX},{y - 2} {CX + 24},{y - 10} L{CX + 24},{y - 4} "
                      f"Q{CX},{y + 4} {CX - 24},{y - 4} Z", white),
                 path(f"M{CX - 30},{y - 6} Q{CX},{y + 6} {CX + 30},{y - 6} L{CX + 32},{y + 12} "
                      f"Q{CX},{y + 26} {CX - 32},{y + 12} Z", self.darker(coat, 0.8)),
                 path(f"M{CX},{y + 22} L{CX},{H + 4}", "none", stroke=self.darker(coat, 0.55), width=1.6))
        if style == "union":
            # A general's coat: two rows of brass buttons and a strap on each shoulder.
            for row in range(5):
                for side in (-1, 1):
                    self.add(el("circle", cx=CX + side * 16, cy=y + 36 + 18 * row, r=3.6, fill=GOLD, stroke=INK,
                                stroke_width=1))
            for side in (-1, 1):
                x0 = CX + side * 50
                self.add(path(f"M{x0},{sy - 8} L{x0 + side * 42},{sy + 4} L{x0 + side * 40},{sy + 18} "
                              f"L{x0 - side * 2},{sy + 6} Z", "#151c36", stroke=GOLD, width=2.4),
                         el("circle", cx=x0 + side * 20, cy=sy + 6, r=3, fill=GOLD))
        else:
            # An officer of the older army: gold epaulettes fringed at the shoulders, gold edging
            # on the collar and one row of gilt buttons.
            self.add(path(f"M{CX - 32},{y + 12} Q{CX},{y + 26} {CX + 32},{y + 12}", "none", stroke=GOLD, width=3))
            for row in range(5):
                self.add(el("circle", cx=CX, cy=y + 34 + 18 * row, r=3.4, fill=GOLD, stroke=INK, stroke_width=1))
            for side in (-1, 1):
                ex = CX + side * 70
                for k in range(7):
                    fx = ex - 20 + k * 6.5
                    self.add(path(f"M{fx},{sy + 6} L{fx + side * 1},{sy + 30}", "none", stroke=GOLD, width=3.2))
                self.add(el("ellipse", cx=ex, cy=sy + 4, rx=24, ry=10, fill=GOLD, stroke=INK, stroke_width=1.3))

    def cape(self):
        """A navy cloak over both shoulders, open in front and held at the throat by a chain."""
        y = CY + self.ry + 8
        for side in (-1, 1):
            self.add(path(f"M{CX + side * 30},{y - 2} Q{CX + side * 80},{y - 2} {CX + side * 120},{y + 50} "
                          f"L{CX + side * 120},{H + 4} L{CX + side * 40},{H + 4} Q{CX + side * 34},{y + 40} "
                          f"{CX + side * 28},{y + 12} Z", CAPE, width=1.8))
        self.add(path(f"M{CX - 28},{y + 8} Q{CX},{y + 16} {CX + 28},{y + 8}", "none", stroke=GOLD, width=2.4),
                 el("circle", cx=CX - 28, cy=y + 8, r=4, fill=GOLD, stroke=INK, stroke_width=1),
                 el("circle", cx=CX + 28, cy=y + 8, r=4, fill=GOLD, stroke=INK, stroke_width=1))

    def carnation(self):
        """A red carnation in the buttonhole of the left lapel."""
        x, y = CX + 40, CY + self.ry + 46
        self.add(path(f"M{x},{y + 6} Q{x - 2},{y + 16} {x - 6},{y + 22}", "none", stroke="#2f6b2f", width=2.4))
        for dx, dy in ((-5, -2), (5, -2), (0, -7), (-3, 4), (4, 4)):
            self.add(el("circle", cx=x + dx, cy=y + dy, r=6, fill="#d0202e", stroke="#7e1018", stroke_width=1))

    def stubble(self):
        """The shadow of a beard shaved that morning, on the jaw and chin."""
        rx, ry = self.rx, self.ry
        self.add(path(f"M{CX - rx + 3},{CY + 14} C{CX - rx + 3},{CY + ry * 0.9} {CX - 22},{CY + ry} {CX},{CY + ry} "
                      f"C{CX + 22},{CY + ry} {CX + rx - 3},{CY + ry * 0.9} {CX + rx - 3},{CY + 14} "
                      f"Q{CX},{CY + 34} {CX - rx + 3},{CY + 14} Z", "#55606e", stroke="none", opacity=0.3))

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
        jaw = {"long": 0.78, "narrow": 0.78, "square": 0.98}.get(self.row["face"], 0.86)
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
        heavy = self.row["brows"] in ("heavy", "dark")
        reach, lift, brow_width = (13, 2, 6) if heavy else (11, 4, 3.4)
        brow = self.darker(self.brow, 0.75) if heavy else self.brow
        if self.row["brows"] == "dark":
            brow = "#2a2420"  # dark brows under light hair
        for side in (-1, 1):
            ex = CX + side * 18
            self.add(path(f"M{ex - reach},{brow_y + 2} Q{ex},{brow_y - lift} {ex + reach},{brow_y + 2}", "none",
                          stroke=brow, width=brow_width, stroke_linecap="round"),
                     el("ellipse", cx=ex, cy=ey, rx=7.5, ry=4.2, fill="#ffffff", stroke=INK, stroke_width=1.2),
                     el("circle", cx=ex, cy=ey, r=3.2, fill="#4a3a30"),
                     el("circle", cx=ex + 1, cy=ey - 1, r=0.9, fill="#ffffff"))
        if self.row["nose"] == "big":
            # A broad, round-tipped nose.
            self.add(path(f"M{CX - 2},{ey + 4} Q{CX - 7},{ey + 18} {CX - 11},{ey + 24} Q{CX - 11},{ey + 31} "
                          f"{CX},{ey + 30} Q{CX + 11},{ey + 31} {CX + 11},{ey + 24} Q{CX + 7},{ey + 18} {CX + 2},{ey + 4}",
                          self.shade, stroke=self.darker(self.shade, 0.8), width=1.6, fill_opacity=0.35))
        elif self.row["nose"] == "long":
            # A long, high-bridged nose that stands out from the face.
            self.add(path(f"M{CX - 1},{ey} Q{CX - 9},{ey + 20} {CX - 11},{ey + 28} Q{CX - 3},{ey + 33} "
                          f"{CX + 6},{ey + 29} Q{CX + 3},{ey + 14} {CX + 2},{ey}", self.shade,
                          stroke=self.darker(self.shade, 0.8), width=1.6, fill_opacity=0.35))
        else:
            self.add(path(f"M{CX - 2},{ey + 2} Q{CX - 7},{ey + 20} {CX - 8},{ey + 23} Q{CX - 2},{ey + 27} "
                          f"{CX + 6},{ey + 24}", "none", stroke=self.shade, width=2))
        my = CY + self.ry * 0.56
        for side in (-1, 1):
            self.add(el("ellipse", cx=CX + side * 28, cy=my - 8, rx=8, ry=5, fill="#e8a99a", opacity=0.35))

    def mouth(self):
        style = self.row["mouth"]
        my = CY + self.ry * 0.56
        lip = "#8e4a3e"
        if style in ("smile", "grin"):
            # An open smile that shows the teeth; a grin is wider and deeper.
            half, deep = (15, 9) if style == "smile" else (19, 13)
            self.add(path(f"M{CX - half},{my - 2} Q{CX},{my + deep * 1.6} {CX + half},{my - 2} "
                          f"Q{CX},{my + 2} {CX - half},{my - 2} Z", "#fbfbf8", stroke=lip, width=2.2),
                     path(f"M{CX - half + 3},{my + 1} Q{CX},{my + deep * 0.55} {CX + half - 3},{my + 1}", "none",
                          stroke="#c9b8b0", width=1))
        elif style == "smirk":
            # A smile drawn up on one side only.
            self.add(path(f"M{CX - 13},{my + 2} Q{CX + 2},{my + 5} {CX + 14},{my - 4}", "none", stroke=lip, width=2.6,
                          stroke_linecap="round"))
        elif style == "stern":
            self.add(path(f"M{CX - 13},{my + 1} L{CX + 13},{my + 1}", "none", stroke=lip, width=2.6,
                          stroke_linecap="round"))
        elif style == "frown":
            self.add(path(f"M{CX - 14},{my + 4} Q{CX},{my - 3} {CX + 14},{my + 4}", "none", stroke=lip, width=2.6,
                          stroke_linecap="round"))
        else:
            self.add(path(f"M{CX - 14},{my} Q{CX},{my + 7} {CX + 14},{my}", "none", stroke=lip, width=2.4,
                          stroke_linecap="round"))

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
        c, rx, ry = self.beard_colour, self.rx, self.ry
        bottom = {"chin_curtain": 14, "short_full": 12, "full": 18, "long_full": 40}[style]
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
        d = (f"M{CX - rx + 1},{CY + 8} C{CX - rx},{CY + ry + 10} {CX - 26},{CY + ry + bottom} {CX},"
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
            d = f"M{CX},{y - 5} Q{CX - 16},{y - 9} {CX - 24},{y + 1} Q{CX - 36},{y + 2} {CX - 38},{y - 12} " \
                f"Q{CX - 30},{y + 12} {CX - 8},{y + 6} L{CX},{y + 4} L{CX + 8},{y + 6} " \
                f"Q{CX + 30},{y + 12} {CX + 38},{y - 12} Q{CX + 36},{y + 2} {CX + 24},{y + 1} " \
                f"Q{CX + 16},{y - 9} {CX},{y - 5} Z"
        self.add(path(d, c))

    def sideburns(self):
        style = self.row["sideburns"]
        if style == "none":
            return
        c, rx = self.hair, self.rx
        for side in (-1, 1):
            x = CX + side * (rx - 1)
            if style == "big_chops":
                # Whiskers that puff out over the cheeks and past the jaw, curled at their edge.
                self.add(path(f"M{x - side * 8},{CY - 20} Q{x + side * 10},{CY - 20} {x + side * 17},{CY + 2} "
                              f"Q{x + side * 22},{CY + 30} {x + side * 8},{CY + 48} "
                              f"Q{x - side * 8},{CY + 60} {x - side * 22},{CY + 44} "
                              f"Q{x - side * 26},{CY + 30} {x - side * 16},{CY + 16} "
                              f"Q{x - side * 12},{CY} {x - side * 8},{CY - 20} Z", c))
                for dy in (0, 14, 28):
                    self.add(path(f"M{x + side * 6},{CY + dy} q{side * 6},{4} {side * 2},{10}", "none",
                                  stroke=self.darker(c, 0.7), width=1.3))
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
                # A rounded tuft above each ear, the crown bare.
                self.add(path(f"M{x},{CY + 10} Q{x + side * 7},{CY - 22 + high} {x - side * 8},{CY - 36 + high} "
                              f"Q{x - side * 18},{CY - 36 + high} {x - side * 12},{CY - 20} "
                              f"Q{x - side * 8},{CY - 6} {x - side * 8},{CY + 10} Z", c))
        elif style == "tall_swept":
            self.add(cap(top + 20, lift=30, edge=f"Q{CX - 10},{top + 12} {side_l + 6},{CY - 10}"))
            for dx in (-20, -6, 8, 22):
                self.add(path(f"M{CX + dx},{top + 14} Q{CX + dx - 2},{top - 6} {CX + dx + 6},{top - 18}", "none",
                              stroke=self.darker(c, 0.8), width=1.2))
        elif style == "full_over_ears":
            # Powdered hair dressed full over the ears and brought to a point above the forehead.
            for side in (-1, 1):
                x = CX + side * (rx + 2)
                self.add(path(f"M{x - side * 6},{CY - 24} Q{x + side * 14},{CY - 10} {x + side * 12},{CY + 14} "
                              f"Q{x + side * 8},{CY + 30} {x - side * 4},{CY + 26} Q{x - side * 8},{CY + 4} "
                              f"{x - side * 10},{CY - 14} Z", c))
            self.add(cap(top + 26, lift=6, edge=f"L{CX - 6},{top + 34} L{CX - 16},{top + 24} L{CX - 34},{top + 26} "
                                                f"L{side_l + 8},{CY - 8}"))
        elif style in ("swept_back", "long_back", "slick_back", "thin_back"):
            hairline = top + {"swept_back": 16, "long_back": 16, "slick_back": 14, "thin_back": 22}[style]
            lift = {"swept_back": 8, "long_back": 4, "slick_back": 2, "thin_back": -4}[style]
            self.add(cap(hairline, lift=lift))
            for dx in (-16, 0, 16):
                self.add(path(f"M{CX + dx},{hairline - 2} Q{CX + dx + 3},{top - 2} {CX + dx + 8},{top - 8}",
                              "none", stroke=self.darker(c, 0.82), width=1.2))
        elif style == "thinning":
            # Thin hair combed straight back over a high forehead: the scalp shows through on top,
            # the sides are full.
            hairline = top + 26
            thin = cap(hairline, lift=-6).replace("/>", ' fill-opacity="0.45"/>')
            self.add(thin)
            for side in (-1, 1):
                x = CX + side * (rx + 1)
                self.add(path(f"M{x},{CY + 6} Q{x + side * 5},{CY - 24} {x - side * 16},{CY - 42} "
                              f"Q{x - side * 8},{CY - 20} {x - side * 8},{CY + 6} Z", c))
            for dx in (-20, -8, 4, 16):
                self.add(path(f"M{CX + dx},{hairline - 2} Q{CX + dx + 2},{top} {CX + dx + 6},{top - 10}", "none",
                              stroke=self.darker(c, 0.75), width=1.3))
        elif style == "messy":
            self.add(cap(top + 18, lift=6, edge=f"L{CX - 4},{top + 24} L{CX - 12},{top + 16} L{CX - 20},{top + 26} "
                                                f"L{CX - 30},{top + 18} L{side_l + 8},{CY - 8}"))
        elif style == "wavy_side":
            self.add(cap(top + 20, lift=10,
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
        elif style in ("side_part", "short_part", "full_part", "thick_part"):
            lift = {"side_part": 6, "short_part": 0, "full_part": 14, "thick_part": 14}[style]
            self.add(cap(top + 18, lift=lift, edge=f"Q{CX - 20},{top + 8} {side_l + 8},{CY - 8}"),
                     path(f"M{CX - 22},{top - 6} Q{CX - 20},{top + 4} {CX - 18},{top + 14}", "none",
                          stroke=self.darker(c, 0.7), width=1.6))
            if style == "thick_part":
                # A thick forelock swept across from the parting and over the top.
                self.add(path(f"M{CX - 20},{top - 8} Q{CX + 10},{top - 34} {CX + rx + 6},{top + 4} "
                              f"Q{CX + 20},{top - 12} {CX - 6},{top + 10} Q{CX - 14},{top + 4} {CX - 20},{top - 8} Z", c))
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
        if style == "aviator":
            # Dark teardrop lenses in a thin gold frame.
            for side in (-1, 1):
                x = CX + side * 20
                self.add(path(f"M{x - side * 14},{ey - 10} L{x + side * 14},{ey - 10} Q{x + side * 17},{ey + 8} "
                              f"{x + side * 4},{ey + 14} Q{x - side * 12},{ey + 13} {x - side * 14},{ey - 10} Z",
                              "#2b3036", stroke=GOLD, width=1.8),
                         path(f"M{x + side * 14},{ey - 9} L{CX + side * (self.rx - 1)},{ey - 9}", "none", stroke=GOLD,
                              width=1.8))
            self.add(path(f"M{CX - 7},{ey - 8} L{CX + 7},{ey - 8}", "none", stroke=GOLD, width=1.6))
            return
        if style == "pince_nez_chain":
            # A safety chain from the glasses down to the coat.
            self.add(path(f"M{CX + 27},{ey + 2} Q{CX + 44},{ey + 60} {CX + 30},{ey + 96}", "none", stroke="#2b2b2b",
                          width=1.6))
            style = "pince_nez"
        frame = {"round": "#3a3a3a", "rimless": "#9aa0a6", "pince_nez": "#3e3328"}[style]
        r = {"round": 11, "rimless": 11, "pince_nez": 10}[style]
        for side in (-1, 1):
            self.add(el("ellipse", cx=CX + side * 18, cy=ey, rx=r + 1, ry=r - 1, fill="#ffffff", fill_opacity=0.15,
                        stroke=frame, stroke_width=1.8 if style != "rimless" else 1.2))
            if style != "pince_nez":
                self.add(path(f"M{CX + side * (18 + r + 1)},{ey - 2} L{CX + side * (self.rx - 2)},{ey - 4}", "none",
                              stroke=frame, width=1.6))
        self.add(path(f"M{CX - 18 + r + 1},{ey - 1} Q{CX},{ey - 6} {CX + 18 - r - 1},{ey - 1}", "none",
                      stroke=frame, width=1.6))

    def tricorn(self):
        """A black three-cornered hat with a white edge, worn low over powdered hair."""
        top = CY - self.ry * 0.99
        hat = "#1e1c1f"
        # Seen from the front: one corner points down over the brow, the other two up at the sides.
        self.add(path(f"M{CX - 66},{top + 2} Q{CX - 36},{top + 12} {CX},{top + 22} Q{CX + 36},{top + 12} "
                      f"{CX + 66},{top + 2} Q{CX + 48},{top - 20} {CX + 24},{top - 24} Q{CX},{top - 36} "
                      f"{CX - 24},{top - 24} Q{CX - 48},{top - 20} {CX - 66},{top + 2} Z", hat, width=1.8),
                 path(f"M{CX - 62},{top + 2} Q{CX - 34},{top + 11} {CX},{top + 19} Q{CX + 34},{top + 11} {CX + 62},{top + 2}",
                      "none", stroke="#e9e4d8", width=2.4))

    def tilt(self, start):
        """Turns the parts drawn since start as a head held to one side, as by a stiff neck."""
        if self.row["extra"] == "tilt":
            self.parts[start:] = [f'<g transform="rotate(-9 {CX} {CY + self.ry + 10})">', *self.parts[start:], "</g>"]

    def svg(self):
        extra = self.row["extra"]
        self.backdrop()
        start = len(self.parts)
        self.hair_behind()
        self.tilt(start)
        self.coat()
        self.neck()
        self.collar()
        if extra == "cape":
            self.cape()
        if extra == "carnation":
            self.carnation()
        start = len(self.parts)
        self.ears()
        self.head()
        if extra == "stubble":
            self.stubble()
        self.sideburns()
        self.beard()
        self.features()
        self.mouth()
        self.age_lines()
        self.moustache()
        self.hair_front()
        if extra == "tricorn":
            self.tricorn()
        self.glasses()
        self.tilt(start)
        # The man fills more of the picture than the bust as drawn, so that what tells him apart is
        # large enough to see at the size the window shows him.
        self.parts[2:] = [f'<g transform="translate({CX} {ZOOM_AT}) scale({ZOOM}) translate({-CX} {-ZOOM_AT})">',
                          *self.parts[2:], "</g>"]
        body = "\n  ".join(self.parts)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
                f"  {body}\n</svg>\n")


# The window shows a portrait at 113 x 153 pixels (Review Presidents and Name the President); two
# portraits are compared at that size, as a child sees them.
SHOWN = (113, 153)
# The names offered with a question lie within eight records in a row (the six around the row of
# Who Is Missing? and the one past them that stands in for a man who served twice), so two men
# can be offered together when two of their records are at most this far apart.
OFFERED_APART = 7
# How alike two portraits look: the mean difference of their outlines (the edges of the
# lightness, softened by a pixel so that a stroke drawn a pixel aside counts little) plus a quarter
# of the mean difference of their colours (CIE L*a*b*, softened the same way), the head counting
# three times as much as the dress (WEIGHTS). Both are taken on neutral portraits (one backdrop,
# coat and tie colour for all), so only the man's own features count. Men this close or closer are
# too alike for a child to tell apart. Chosen on 2026-12-16 from the set as a play test saw it,
# before each man was given features of his own: the pairs it found to be near twins measured
# 0.2 (Harding and Clinton) to 1.81 (Grant and Garfield, brown full beards). In the set drawn
# since, the two closest men who can be offered together (Tyler and Polk) measure 1.98.
FEWEST_DISTANCE = 1.85


def srgb_to_linear(c):
    c /= 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


LINEAR = [srgb_to_linear(i) for i in range(256)]


def lab_channels(rgb):
    """The L*, a* and b* planes of 8-bit RGB pixels (D65 white)."""
    def f(t):
        return t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
    planes = ([], [], [])
    for i in range(0, len(rgb), 3):
        r, g, b = LINEAR[rgb[i]], LINEAR[rgb[i + 1]], LINEAR[rgb[i + 2]]
        fx = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.9505)
        fy = f(0.2126 * r + 0.7152 * g + 0.0722 * b)
        fz = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.089)
        planes[0].append(116 * fy - 16)
        planes[1].append(500 * (fx - fy))
        planes[2].append(200 * (fy - fz))
    return planes


def soften(plane, width, height):
    """Each pixel the mean of its 3 x 3 neighbourhood, twice over."""
    for _ in range(2):
        rows = []
        for y in range(height):
            row = plane[y * width:(y + 1) * width]
            rows.extend(sum(row[max(0, x - 1):x + 2]) / len(row[max(0, x - 1):x + 2]) for x in range(width))
        out = [0.0] * len(rows)
        for x in range(width):
            column = rows[x::width]
            for y in range(height):
                near = column[max(0, y - 1):y + 2]
                out[y * width + x] = sum(near) / len(near)
        plane = out
    return plane


def edges(plane, width, height):
    """The strength of the Sobel gradient at each pixel (0 on the border)."""
    out = [0.0] * len(plane)
    for y in range(1, height - 1):
        for x in range(1, width - 1):
            i = y * width + x
            a, b, c = plane[i - width - 1], plane[i - width], plane[i - width + 1]
            d, e = plane[i - 1], plane[i + 1]
            f, g, h = plane[i + width - 1], plane[i + width], plane[i + width + 1]
            out[i] = (((c + 2 * e + h) - (a + 2 * d + f)) ** 2 + ((f + 2 * g + h) - (a + 2 * b + c)) ** 2) ** 0.5 / 8
    return out


# A child knows a man by his head first: the rows down to the chin count three times as much as
# the dress below them.
HEAD_ROWS = 116
WEIGHTS = [1.0 if i // SHOWN[0] < HEAD_ROWS else 1 / 3 for i in range(SHOWN[0] * SHOWN[1])]


class Look:
    """What a child sees of a neutral portrait at the size the window shows it."""

    def __init__(self, row, work):
        width, height = SHOWN
        svg = os.path.join(work, "neutral.svg")
        png = os.path.join(work, "neutral.png")
        with open(svg, "w") as f:
            f.write(Portrait(row, neutral=True).svg())
        subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", png, svg], check=True)
        rgb = subprocess.run(["convert", png, "-background", "white", "-flatten", "-depth", "8", "rgb:-"],
                             check=True, capture_output=True).stdout
        lab = lab_channels(rgb)
        self.colour = [soften(plane, width, height) for plane in lab]
        self.outline = soften(edges(soften(lab[0], width, height), width, height), width, height)

    def distance(self, other):
        weights = WEIGHTS
        n = sum(weights)
        outline = sum(w * abs(a - b) for w, a, b in zip(weights, self.outline, other.outline)) / n
        colour = sum(w * ((l1 - l2) ** 2 + (a1 - a2) ** 2 + (b1 - b2) ** 2) ** 0.5
                     for w, l1, a1, b1, l2, a2, b2 in zip(weights, *self.colour, *other.colour)) / n
        return outline + colour / 4


def records_of_men(rows, content):
    """For each man of the traits table, the numbers of his records in uspres.dat."""
    with open(os.path.join(content, "uspres.dat"), newline="", encoding="cp1252") as f:
        values = [value for line in csv.reader(f) for value in line]
    names = [f"{values[i]} {values[i + 1]}" for i in range(0, len(values) - 10, 11)]
    records = {row["name"]: [r for r, name in enumerate(names, 1) if name == row["name"]] for row in rows}
    strangers = sorted(set(names) - set(records))
    if strangers or not all(records.values()):
        missing = [name for name, found in records.items() if not found]
        raise SystemExit(f"traits.tsv and uspres.dat name different men: {missing + strangers}")
    return records


def pairs_offered_together(rows, content):
    records = records_of_men(rows, content)
    return [(a, b) for i, a in enumerate(rows) for b in rows[i + 1:]
            if any(abs(ra - rb) <= OFFERED_APART for ra in records[a["name"]] for rb in records[b["name"]])]


def closest_pairs(rows, content, work):
    """Every two men who can be offered together, with how alike they look, closest first."""
    looks = {row["name"]: Look(row, work) for row in rows}
    pairs = [(looks[a["name"]].distance(looks[b["name"]]), a["name"], b["name"])
             for a, b in pairs_offered_together(rows, content)]
    return sorted(pairs)


def check_apart(rows, content, work):
    too_close = [p for p in closest_pairs(rows, content, work) if p[0] <= FEWEST_DISTANCE]
    if too_close:
        lines = "\n".join(f"  {d:.2f}  {a} / {b}" for d, a, b in too_close)
        raise SystemExit(f"portraits too alike for men offered together (at most {FEWEST_DISTANCE}):\n{lines}")


def read_traits(path):
    with open(path, newline="") as f:
        lines = [line for line in f if not line.startswith("#")]
    names = ["number", "name", "skin", "face", "hair", "hair_colour", "beard", "moustache", "sideburns",
             "glasses", "collar", "coat", "tie", "backdrop", "ears", "brows", "age", "beard_colour", "mouth",
             "extra", "nose"]
    return [dict(zip(names, row)) for row in csv.reader(lines, delimiter="\t") if row]


def contact_sheet(made, rows, sheet):
    """Every portrait at the size the window shows it, with the man's number and name under it."""
    font = subprocess.run(["fc-match", "-f", "%{file}", "Liberation Sans"], check=True, capture_output=True,
                          text=True).stdout
    tiles = []
    for gif, row in zip(made, rows):
        tiles += ["-label", f"{row['number']} {row['name'].split()[-1]}", gif]
    subprocess.run(["montage", "-font", font, "-pointsize", "11", *tiles, "-tile", "9x",
                    "-geometry", "%dx%d+6+4" % SHOWN, "-background", "#9a9a9a", sheet], check=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "content"))
    parser.add_argument("--svg-dir")
    parser.add_argument("--sheet", help="also write a contact sheet of every portrait, at the size shown, to this PNG")
    parser.add_argument("--closest", type=int, metavar="N",
                        help="only list the N pairs of men offered together whose portraits are most alike")
    args = parser.parse_args()

    rows = read_traits(os.path.join(here, "traits.tsv"))
    content = os.path.join(here, "..", "..", "content")
    with tempfile.TemporaryDirectory() as work:
        if args.closest:
            for d, a, b in closest_pairs(rows, content, work)[:args.closest]:
                print(f"{d:5.2f}  {a} / {b}")
            return
        check_apart(rows, content, work)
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
            made.append(gif)
        if args.sheet:
            contact_sheet(made, rows, args.sheet)


if __name__ == "__main__":
    main()
