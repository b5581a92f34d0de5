#!/usr/bin/env python3
"""Draws the Keyboarding pictures as SVG into words/pictures/.

  keyboard.svg          the Choices screen's picture: a keyboard on the window's dark red,
                        9465 x 6690 twips (631 x 446 pixels)
  keyface.svg           the face of a lit key: light yellow, dark enough at the rim to read
                        as a key, light enough in the middle for a black caption
  handl0..handl6.svg,   the left and the right hand seen from above, 855 x 735 twips:
  handr0..handr6.svg    0 no finger marked, 1 little, 2 ring, 3 middle, 4 index finger marked,
                        5 all four fingers on the home keys, 6 the thumb on the space bar
  arrow.svg             the arrow that points at a row, 735 x 645 twips
  typehelp.svg          the small picture of the Help buttons (a question mark)
  typestop.svg          the Stop buttons' picture (a stop sign)
  typeprev.svg,         the page buttons' pictures (left and right arrows), 615 x 495 twips
  typenext.svg

Usage: python3 make_keypics.py [folder]   (default: the project's words/pictures)
"""

import os
import sys

from glyphs import Font, text_path

HERE = os.path.dirname(os.path.abspath(__file__))
# The captions are drawn as outlines of this font, so that the pictures need no font to show.
BOLD = Font("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf")
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "words", "pictures")

SKIN = "#f3c9a0"
SKIN_EDGE = "#7a4a2a"
MARK = "#e8202a"       # the finger to use
HOME = "#36c24a"       # fingers resting on the home keys


def write(name, width, height, body, view=None):
    view = view or f"0 0 {width} {height}"
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{view}">\n'
            f'{body}</svg>\n')
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        f.write(text)


def keyboard():
    w, h = 631, 446
    parts = [f'<rect width="{w}" height="{h}" fill="#c00000"/>']
    # The keyboard body, tilted towards the child: a lighter top edge and a dark front.
    parts.append('<rect x="18" y="40" width="595" height="258" rx="22" fill="#3a3a44"/>')
    parts.append('<rect x="24" y="34" width="583" height="250" rx="18" fill="#d9d6cc" stroke="#6d6a60" stroke-width="2"/>')
    rows = [
        ("1234567890-=", 44),
        ("QWERTYUIOP[]", 60),
        ("ASDFGHJKL;'", 72),
        ("ZXCVBNM,./", 88),
    ]
    key, step, top = 38, 42, 60
    for r, (chars, left) in enumerate(rows):
        y = top + r * step
        for i, c in enumerate(chars):
            x = left + i * step
            parts.append(f'<rect x="{x}" y="{y}" width="{key}" height="{key}" rx="5" fill="#f7f5ee" '
                         f'stroke="#8c897e" stroke-width="1.5"/>')
            parts.append(text_path(BOLD, c, x + key / 2, y + 26, 18, "#30302c"))
    # Enter, the two Shift keys and the space bar.
    specials = [(72 + 11 * step, top + 2 * step, 66, "Enter"), (28, top + 3 * step, 56, "Shift"),
                (88 + 10 * step, top + 3 * step, 86, "Shift")]
    for x, y, width, label in specials:
        parts.append(f'<rect x="{x}" y="{y}" width="{width}" height="{key}" rx="5" fill="#ebe8de" '
                     f'stroke="#8c897e" stroke-width="1.5"/>')
        parts.append(text_path(BOLD, label, x + width / 2, y + 24, 13, "#30302c"))
    parts.append(f'<rect x="176" y="{top + 4 * step}" width="280" height="{key}" rx="6" fill="#f7f5ee" '
                 f'stroke="#8c897e" stroke-width="1.5"/>')
    # A cable leading off the top edge.
    parts.append('<path d="M 316 34 C 316 12 360 20 372 0" fill="none" stroke="#3a3a44" stroke-width="6"/>')
    write("keyboard.svg", w, h, "\n".join(parts) + "\n")


def keyface():
    body = ('<defs><radialGradient id="g" cx="50%" cy="45%" r="70%">'
            '<stop offset="0" stop-color="#ffffb0"/><stop offset="0.7" stop-color="#ffff40"/>'
            '<stop offset="1" stop-color="#e0c000"/></radialGradient></defs>\n'
            '<rect width="92" height="41" fill="url(#g)"/>\n')
    write("keyface.svg", 92, 41, body)


# A left hand seen from above, fingers up, little finger on the left, thumb on the right.
# Fingers: (centre x, top y, width) in a 114 x 98 box; the palm below them, the thumb
# leaning out to the right.
FINGERS = {1: (17, 26, 15), 2: (35, 12, 16), 3: (53, 6, 16), 4: (71, 14, 16)}


def hand_body(marked):
    parts = []
    palm = (f'<path d="M 9 50 Q 9 92 43 94 L 63 94 Q 85 92 85 62 L 85 48 Z" fill="{SKIN}" '
            f'stroke="{SKIN_EDGE}" stroke-width="2.5"/>')
    for f, (cx, top, width) in FINGERS.items():
        fill = SKIN
        if marked == f:
            fill = MARK
        elif marked == 5:
            fill = HOME
        parts.append(f'<rect x="{cx - width / 2}" y="{top}" width="{width}" height="{62 - top}" rx="{width / 2}" '
                     f'fill="{fill}" stroke="{SKIN_EDGE}" stroke-width="2.5"/>')
    thumb_fill = MARK if marked == 6 else SKIN
    thumb = (f'<rect x="74" y="44" width="15" height="38" rx="7.5" transform="rotate(42 81 80)" '
             f'fill="{thumb_fill}" stroke="{SKIN_EDGE}" stroke-width="2.5"/>')
    return "\n".join([thumb, palm] + parts) + "\n"


def hands():
    for p in range(7):
        body = hand_body(p)
        write(f"handl{p}.svg", 114, 98, body)
        write(f"handr{p}.svg", 114, 98, f'<g transform="translate(114 0) scale(-1 1)">\n{body}</g>\n')


def arrow():
    body = ('<path d="M 4 30 L 56 30 L 56 10 L 94 43 L 56 76 L 56 56 L 4 56 Z" fill="#ffe600" '
            'stroke="#202020" stroke-width="4" stroke-linejoin="round"/>\n')
    write("arrow.svg", 98, 86, body)


def buttons():
    write("typehelp.svg", 32, 32,
          '<circle cx="16" cy="16" r="14" fill="#1565c0" stroke="#0b2f66" stroke-width="2"/>\n'
          + text_path(BOLD, "?", 16, 23, 21, "#ffffff") + "\n")
    write("typestop.svg", 40, 40,
          '<path d="M 12 2 L 28 2 L 38 12 L 38 28 L 28 38 L 12 38 L 2 28 L 2 12 Z" fill="#d01010" '
          'stroke="#ffffff" stroke-width="2"/>\n'
          + text_path(BOLD, "STOP", 20, 24.5, 11.5, "#ffffff") + "\n")
    arrow_path = 'M 4 16 L 18 4 L 18 11 L 36 11 L 36 21 L 18 21 L 18 28 Z'
    write("typeprev.svg", 40, 32, f'<path d="{arrow_path}" fill="#1e8e3e" stroke="#0b3d18" stroke-width="2" '
                                  'stroke-linejoin="round"/>\n')
    write("typenext.svg", 40, 32, f'<g transform="translate(40 0) scale(-1 1)"><path d="{arrow_path}" '
                                  'fill="#1e8e3e" stroke="#0b3d18" stroke-width="2" stroke-linejoin="round"/></g>\n')


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    keyboard()
    keyface()
    hands()
    arrow()
    buttons()
    print(f"wrote the Keyboarding pictures into {os.path.normpath(OUT)}")
