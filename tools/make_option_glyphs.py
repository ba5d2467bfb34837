#!/usr/bin/env python3
"""Draws the option glyph strip: four 16 x 15 cells (unchecked, unchecked
disabled, checked, checked disabled) on the olive transparent colour, and the
same strip at twice the resolution for high-density screens (the tick sampled
finer, not the small strip scaled up).

Run from the project root: python3 tools/make_option_glyphs.py
"""
import math
import struct
import zlib

W, H, CELL = 64, 15, 16
OLIVE = (128, 128, 0)
BOX_DARK, BOX_LIGHT, BOX_INSIDE = (62, 82, 98), (159, 179, 196), (218, 226, 232)
TICK = {"light": (0, 255, 0), "body": (0, 128, 0), "dark": (0, 0, 128)}
PALE_TICK = {"light": (122, 255, 122), "body": (122, 189, 122), "dark": (122, 122, 189)}
GREY_FRAME = (92, 92, 92)

# The tick: a short arm from the cell's left edge at row 8 down to the point on
# the bottom row (columns 4-5), and a long arm up to the top-right corner.
TICK_PATH = [(0.5, 8.5), (4.75, 14.0), (15.5, 0.5)]


def segment_distance(px, py, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    cx, cy = ax + t * dx, ay + t * dy
    # Positive on the upper-left side of the stroke, negative on the lower-right.
    side = dx * (py - ay) - dy * (px - ax)
    return math.hypot(px - cx, py - cy), side


def tick_part(x, y, scale=1):
    best = None
    for a, b in zip(TICK_PATH, TICK_PATH[1:]):
        d, side = segment_distance((x + 0.5) / scale, (y + 0.5) / scale, a, b)
        if best is None or d < best[0]:
            best = (d, side)
    d, side = best
    if d <= 1.0:
        return "body"
    if d <= 1.75:
        return "light" if side < 0 else "dark"
    return None


def box(x, y, scale=1, frame_dark=BOX_DARK, frame_light=BOX_LIGHT):
    # Logical pixel (x // scale, y // scale): the frame stays one logical pixel wide.
    lx, ly = x // scale, y // scale
    if not (2 <= lx <= 13 and 2 <= ly <= 13):
        return None
    if ly == 2 or lx == 2:
        return frame_dark
    if ly == 13 or lx == 13:
        return frame_light
    return BOX_INSIDE


def cell_pixel(cell, x, y, scale=1):
    if cell == 3:
        return box(x, y, scale, GREY_FRAME, GREY_FRAME) or OLIVE
    if cell in (1, 2):
        part = tick_part(x, y, scale)
        if part:
            return (PALE_TICK if cell == 1 else TICK)[part]
    return box(x, y, scale) or OLIVE


def png(width, height, rows):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


for scale, name in ((1, "optionglyphs.png"), (2, "optionglyphs@2x.png")):
    cell = CELL * scale
    rows = [[cell_pixel(x // cell, x % cell, y, scale) for x in range(W * scale)]
            for y in range(H * scale)]
    with open("assets/questions/" + name, "wb") as out:
        out.write(png(W * scale, H * scale, rows))
