"""Text as outlines: the glyphs of a TrueType font turned into SVG paths.

A picture whose captions are paths looks the same on every machine, whatever fonts it has, and
draws without the font being found, loaded and laid out when the program opens the window that
shows it. Reads the tables of a TrueType (glyf) font with the standard library alone.
"""

import struct


class Font:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        self.tables = {}
        count = struct.unpack_from(">H", self.data, 4)[0]
        for i in range(count):
            tag, _, offset, length = struct.unpack_from(">4sIII", self.data, 12 + 16 * i)
            self.tables[tag.decode("ascii")] = (offset, length)
        head = self.tables["head"][0]
        self.units_per_em = struct.unpack_from(">H", self.data, head + 18)[0]
        long_loca = struct.unpack_from(">h", self.data, head + 50)[0] == 1
        glyph_count = struct.unpack_from(">H", self.data, self.tables["maxp"][0] + 4)[0]
        loca = self.tables["loca"][0]
        if long_loca:
            self.loca = struct.unpack_from(f">{glyph_count + 1}I", self.data, loca)
        else:
            self.loca = [2 * v for v in struct.unpack_from(f">{glyph_count + 1}H", self.data, loca)]
        metrics = struct.unpack_from(">H", self.data, self.tables["hhea"][0] + 34)[0]
        hmtx = self.tables["hmtx"][0]
        self.advances = [struct.unpack_from(">H", self.data, hmtx + 4 * i)[0] for i in range(metrics)]
        self.cmap = self._read_cmap()

    def _read_cmap(self):
        """The Unicode (BMP) character map, from its format 4 subtable."""
        cmap = self.tables["cmap"][0]
        count = struct.unpack_from(">H", self.data, cmap + 2)[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", self.data, cmap + 4 + 8 * i)
            table = cmap + offset
            if (platform, encoding) in ((3, 1), (0, 3)) and struct.unpack_from(">H", self.data, table)[0] == 4:
                return self._read_format4(table)
        raise ValueError("the font has no Unicode character map")

    def _read_format4(self, table):
        segments = struct.unpack_from(">H", self.data, table + 6)[0] // 2
        ends = struct.unpack_from(f">{segments}H", self.data, table + 14)
        starts_at = table + 16 + 2 * segments
        starts = struct.unpack_from(f">{segments}H", self.data, starts_at)
        deltas = struct.unpack_from(f">{segments}h", self.data, starts_at + 2 * segments)
        range_at = starts_at + 4 * segments
        ranges = struct.unpack_from(f">{segments}H", self.data, range_at)
        mapping = {}
        for s in range(segments):
            for code in range(starts[s], ends[s] + 1):
                if code == 0xFFFF:
                    continue
                if ranges[s] == 0:
                    glyph = (code + deltas[s]) & 0xFFFF
                else:
                    at = range_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                    glyph = struct.unpack_from(">H", self.data, at)[0]
                    if glyph:
                        glyph = (glyph + deltas[s]) & 0xFFFF
                if glyph:
                    mapping[code] = glyph
        return mapping

    def advance(self, glyph):
        return self.advances[min(glyph, len(self.advances) - 1)]

    def contours(self, glyph):
        """The glyph's contours, each a list of (x, y, on_curve) in font units."""
        start, end = self.loca[glyph], self.loca[glyph + 1]
        if start == end:
            return []
        at = self.tables["glyf"][0] + start
        contour_count = struct.unpack_from(">h", self.data, at)[0]
        if contour_count >= 0:
            return self._simple(at + 10, contour_count)
        return self._composite(at + 10)

    def _simple(self, at, contour_count):
        ends = struct.unpack_from(f">{contour_count}H", self.data, at)
        at += 2 * contour_count
        at += 2 + struct.unpack_from(">H", self.data, at)[0]  # the hinting instructions
        point_count = ends[-1] + 1 if ends else 0
        flags = []
        while len(flags) < point_count:
            flag = self.data[at]
            at += 1
            repeat = 0
            if flag & 8:
                repeat = self.data[at]
                at += 1
            flags += [flag] * (repeat + 1)

        def coordinates(short_bit, same_bit):
            nonlocal at
            values, value = [], 0
            for flag in flags:
                if flag & short_bit:
                    delta = self.data[at]
                    at += 1
                    value += delta if flag & same_bit else -delta
                elif not flag & same_bit:
                    value += struct.unpack_from(">h", self.data, at)[0]
                    at += 2
                values.append(value)
            return values

        xs = coordinates(2, 16)
        ys = coordinates(4, 32)
        contours, first = [], 0
        for last in ends:
            contours.append([(xs[i], ys[i], bool(flags[i] & 1)) for i in range(first, last + 1)])
            first = last + 1
        return contours

    def _composite(self, at):
        contours = []
        while True:
            flags, glyph = struct.unpack_from(">HH", self.data, at)
            at += 4
            if flags & 1:
                dx, dy = struct.unpack_from(">hh", self.data, at)
                at += 4
            else:
                dx, dy = struct.unpack_from(">bb", self.data, at)
                at += 2
            if not flags & 2:
                raise ValueError("composite glyphs placed by points are not read")
            scale_x = scale_y = 1.0
            if flags & 8:
                scale_x = scale_y = struct.unpack_from(">h", self.data, at)[0] / 16384
                at += 2
            elif flags & 0x40:
                scale_x, scale_y = (v / 16384 for v in struct.unpack_from(">hh", self.data, at))
                at += 4
            elif flags & 0x80:
                raise ValueError("composite glyphs with a 2 x 2 transform are not read")
            for contour in self.contours(glyph):
                contours.append([(x * scale_x + dx, y * scale_y + dy, on) for x, y, on in contour])
            if not flags & 0x20:
                return contours


def _number(value):
    return f"{value:.1f}".rstrip("0").rstrip(".")


def _contour_path(points, x0):
    """One closed contour as SVG path commands; off-curve points are quadratic controls, and
    two in a row have an on-curve point halfway between them."""
    points = [(x + x0, y, on) for x, y, on in points]
    start = next((i for i, p in enumerate(points) if p[2]), None)
    if start is None:  # every point off the curve: begin halfway between the first two
        a, b = points[0], points[1 % len(points)]
        points.insert(0, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, True))
        start = 0
    points = points[start:] + points[:start]
    commands = [f"M{_number(points[0][0])} {_number(points[0][1])}"]
    control = None
    for x, y, on in points[1:] + [points[0]]:
        if on:
            if control:
                commands.append(f"Q{_number(control[0])} {_number(control[1])} {_number(x)} {_number(y)}")
            else:
                commands.append(f"L{_number(x)} {_number(y)}")
            control = None
        elif control:
            mid = ((control[0] + x) / 2, (control[1] + y) / 2)
            commands.append(f"Q{_number(control[0])} {_number(control[1])} {_number(mid[0])} {_number(mid[1])}")
            control = (x, y)
        else:
            control = (x, y)
    return "".join(commands) + "Z"


def text_path(font, text, x, y, size, fill, anchor="middle"):
    """An SVG path element drawing the text in the font with its baseline at y, centred on x
    (anchor "middle") or starting at x (anchor "start")."""
    glyphs = [font.cmap[ord(c)] for c in text]
    width = sum(font.advance(g) for g in glyphs)
    pen = -width / 2 if anchor == "middle" else 0
    parts = []
    for glyph in glyphs:
        parts += [_contour_path(contour, pen) for contour in font.contours(glyph)]
        pen += font.advance(glyph)
    scale = size / font.units_per_em
    return (f'<path transform="translate({_number(x)} {_number(y)}) scale({scale:.6g} {-scale:.6g})" '
            f'd="{"".join(parts)}" fill="{fill}"/>')
