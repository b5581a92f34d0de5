#!/usr/bin/env python3
"""Writes the Lemonade Stand pictures as SVG into business/pictures/ (or another folder):
the sun, the lemon tree beside the stand, and four people who come to buy a cup, children
and grown-ups of varied looks. Each picture is drawn from simple shapes; the people share
one figure whose skin, hair, clothes and size change.

    python3 tools/genlemon/genlemon.py            # writes into business/pictures/
    python3 tools/genlemon/genlemon.py /tmp/out   # writes into another folder
"""
import math
import os
import sys

OUTLINE = "#3A2A20"


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def sun():
    rays = []
    for k in range(12):
        a = 2 * math.pi * k / 12
        x1, y1 = 32 + 21 * math.cos(a), 32 + 21 * math.sin(a)
        x2, y2 = 32 + 30 * math.cos(a), 32 + 30 * math.sin(a)
        rays.append(f'  <line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" '
                    f'stroke="#FFC107" stroke-width="3.5" stroke-linecap="round"/>\n')
    return svg(64, 64, "".join(rays)
               + '  <circle cx="32" cy="32" r="17" fill="#FFEB3B" stroke="#FFB300" stroke-width="2"/>\n'
               + '  <circle cx="27" cy="27" r="6" fill="#FFF59D"/>\n')


def lemon_tree():
    body = ['  <path d="M54,178 Q57,140 55,110 L48,92 L53,90 L60,104 L66,84 L72,86 L66,110 '
            'Q64,140 68,178 Z" fill="#8D6E63" stroke="#5D4037" stroke-width="1.5" stroke-linejoin="round"/>\n']
    leaves = [(60, 62, 38, "#2E7D32"), (32, 76, 26, "#388E3C"), (90, 74, 27, "#388E3C"),
              (44, 44, 26, "#43A047"), (78, 40, 28, "#43A047"), (60, 26, 22, "#4CAF50"),
              (60, 86, 24, "#2E7D32")]
    for cx, cy, r, colour in leaves:
        body.append(f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{colour}" stroke="#1B5E20" stroke-width="1"/>\n')
    for cx, cy, angle in [(30, 70, -20), (52, 50, 15), (84, 60, -10), (96, 84, 25), (66, 88, 0),
                          (40, 92, 10), (74, 30, -25), (46, 28, 20), (22, 88, -5), (86, 100, 12)]:
        body.append(f'  <ellipse cx="{cx}" cy="{cy}" rx="6.5" ry="4.6" transform="rotate({angle} {cx} {cy})" '
                    f'fill="#FFEB3B" stroke="#F9A825" stroke-width="1.2"/>\n')
    body.append('  <ellipse cx="61" cy="178" rx="24" ry="3" fill="#2E7D32" opacity="0.5"/>\n')
    return svg(120, 180, "".join(body))


def person(skin, hair, hair_style, shirt, lower, lower_style, shoes, scale, extras=()):
    """One figure 48 by 120, feet on the bottom edge; scale under 1 makes a child."""
    p = []
    if hair_style == "long":
        p.append(f'<path d="M13,22 Q12,8 24,8 Q36,8 35,22 L37,46 Q24,50 11,46 Z" fill="{hair}" '
                 f'stroke="{OUTLINE}" stroke-width="0.8"/>')
    # legs, or legs under a skirt or shorts
    if lower_style == "trousers":
        p.append(f'<path d="M15,66 H33 L33,112 H25.5 L24,76 L22.5,112 H15 Z" fill="{lower}" '
                 f'stroke="{OUTLINE}" stroke-width="0.8" stroke-linejoin="round"/>')
    else:
        p.append(f'<rect x="17" y="80" width="5.5" height="32" fill="{skin}" stroke="{OUTLINE}" stroke-width="0.8"/>')
        p.append(f'<rect x="25.5" y="80" width="5.5" height="32" fill="{skin}" stroke="{OUTLINE}" stroke-width="0.8"/>')
        if lower_style == "skirt":
            p.append(f'<path d="M15,64 H33 L38,92 H10 Z" fill="{lower}" stroke="{OUTLINE}" '
                     f'stroke-width="0.8" stroke-linejoin="round"/>')
        else:  # shorts
            p.append(f'<path d="M15,64 H33 L34,86 H25 L24,78 L23,86 H14 Z" fill="{lower}" '
                     f'stroke="{OUTLINE}" stroke-width="0.8" stroke-linejoin="round"/>')
    for x in (18.5, 29.5):
        p.append(f'<ellipse cx="{x}" cy="113.5" rx="6" ry="3.5" fill="{shoes}" stroke="{OUTLINE}" stroke-width="0.8"/>')
    # arms with hands, then the body and the neck
    p.append(f'<rect x="7.5" y="35" width="7" height="32" rx="3.5" fill="{shirt}" stroke="{OUTLINE}" stroke-width="0.8"/>')
    p.append(f'<rect x="33.5" y="35" width="7" height="32" rx="3.5" fill="{shirt}" stroke="{OUTLINE}" stroke-width="0.8"/>')
    p.append(f'<circle cx="11" cy="69" r="3.6" fill="{skin}" stroke="{OUTLINE}" stroke-width="0.8"/>')
    p.append(f'<circle cx="37" cy="69" r="3.6" fill="{skin}" stroke="{OUTLINE}" stroke-width="0.8"/>')
    p.append(f'<rect x="21" y="28" width="6" height="7" fill="{skin}" stroke="{OUTLINE}" stroke-width="0.8"/>')
    p.append(f'<path d="M14,40 Q14,33 21,33 H27 Q34,33 34,40 V68 H14 Z" fill="{shirt}" stroke="{OUTLINE}" '
             f'stroke-width="0.8" stroke-linejoin="round"/>')
    p.append(f'<path d="M21,33 L24,37 L27,33" fill="none" stroke="{OUTLINE}" stroke-width="0.8"/>')
    # head and face
    p.append(f'<circle cx="24" cy="21" r="9" fill="{skin}" stroke="{OUTLINE}" stroke-width="0.8"/>')
    p.append(f'<circle cx="20.6" cy="20.5" r="1.2" fill="{OUTLINE}"/>')
    p.append(f'<circle cx="27.4" cy="20.5" r="1.2" fill="{OUTLINE}"/>')
    p.append(f'<path d="M20.5,25 Q24,28.2 27.5,25" fill="none" stroke="{OUTLINE}" stroke-width="1" stroke-linecap="round"/>')
    p.append('<circle cx="18.6" cy="24" r="1.6" fill="#E57373" opacity="0.45"/>')
    p.append('<circle cx="29.4" cy="24" r="1.6" fill="#E57373" opacity="0.45"/>')
    # hair on top
    cap = f'<path d="M15,20 Q14.5,10.5 24,10.5 Q33.5,10.5 33,20 Q30,14.5 24,14.5 Q18,14.5 15,20 Z" fill="{hair}" stroke="{OUTLINE}" stroke-width="0.8"/>'
    if hair_style == "puffs":
        p.append(f'<circle cx="14" cy="13" r="5.5" fill="{hair}" stroke="{OUTLINE}" stroke-width="0.8"/>')
        p.append(f'<circle cx="34" cy="13" r="5.5" fill="{hair}" stroke="{OUTLINE}" stroke-width="0.8"/>')
    if hair_style == "bun":
        p.append(f'<circle cx="24" cy="9" r="4.5" fill="{hair}" stroke="{OUTLINE}" stroke-width="0.8"/>')
    p.append(cap)
    if "bows" in extras:
        for x in (14, 34):
            p.append(f'<path d="M{x-3},7 L{x+3},11 L{x+3},7 L{x-3},11 Z" fill="#E91E63" stroke="{OUTLINE}" stroke-width="0.6"/>')
    if "beard" in extras:
        p.append(f'<path d="M15.5,22 Q16,31 24,31.5 Q32,31 32.5,22 Q30,27 24,27.5 Q18,27 15.5,22 Z" fill="{hair}" '
                 f'stroke="{OUTLINE}" stroke-width="0.6"/>')
        p.append(f'<path d="M21,26 Q24,27.5 27,26" fill="none" stroke="{OUTLINE}" stroke-width="0.9"/>')
    if "glasses" in extras:
        for x in (20.6, 27.4):
            p.append(f'<circle cx="{x}" cy="20.5" r="2.8" fill="#FFFFFF" fill-opacity="0.25" stroke="#263238" stroke-width="0.9"/>')
        p.append('<path d="M23.4,20.3 H24.6" stroke="#263238" stroke-width="0.9"/>')
    if "cap" in extras:
        p.append(f'<path d="M14.5,17 Q14.5,8.5 24,8.5 Q33.5,8.5 33.5,17 Z" fill="#E53935" stroke="{OUTLINE}" stroke-width="0.8"/>')
        p.append(f'<path d="M26,16.5 H40 Q40,19 36,19 H26 Z" fill="#C62828" stroke="{OUTLINE}" stroke-width="0.8"/>')
    inner = "\n    ".join(p)
    transform = f"translate(24 118) scale({scale}) translate(-24 -118)"
    return svg(48, 120, f'  <g transform="{transform}">\n    {inner}\n  </g>\n')


PICTURES = {
    "sun.svg": sun(),
    "lemontree.svg": lemon_tree(),
    # a girl with two puffs of hair and a yellow dress
    "person1.svg": person("#8D5524", "#1B1B1B", "puffs", "#FFCA28", "#FFCA28", "skirt", "#D32F2F", 0.72, ("bows",)),
    # a grown-up with a beard, a blue shirt and grey trousers
    "person2.svg": person("#F1C27D", "#6D4C41", "short", "#1E88E5", "#607D8B", "trousers", "#4E342E", 1.0, ("beard",)),
    # a boy in a red cap, a green shirt and shorts
    "person3.svg": person("#C68642", "#212121", "short", "#43A047", "#283593", "shorts", "#ECEFF1", 0.68, ("cap",)),
    # a grandmother with grey hair in a bun, glasses and a purple cardigan
    "person4.svg": person("#E0AC69", "#BDBDBD", "bun", "#8E24AA", "#6D4C41", "skirt", "#212121", 0.94, ("glasses",)),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "business", "pictures")
    os.makedirs(out, exist_ok=True)
    for name, text in PICTURES.items():
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
