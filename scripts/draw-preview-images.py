#!/usr/bin/env python3
"""Draws the preview toolbar's pictures into Resources/images (the mode notices
come from tools/draw-artwork, which draws text)."""
import math
import os
import struct
import sys
import zlib


def write_png(path, width, height, pixel):
    rows = b""
    for y in range(height):
        rows += b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        out.write(chunk(b"IEND", b""))


CLEAR = (0, 0, 0, 0)


def eye(colour):
    def pixel(x, y):
        cx, cy = 7.5, 7.5
        # Almond outline: two arcs.
        inside = abs(y - cy) < 5.2 * (1 - ((x - cx) / 7.5) ** 2)
        r = math.hypot(x - cx, y - cy)
        if r < 1.6:
            return (20, 20, 20, 255)
        if r < 3.2:
            return colour
        if inside:
            return (255, 255, 255, 255) if abs(abs(y - cy) - 5.2 * (1 - ((x - cx) / 7.5) ** 2)) > 1 else (60, 60, 60, 255)
        return CLEAR
    return pixel


def pencil(colour):
    def pixel(x, y):
        # A diagonal bar from the lower left to the upper right with a dark tip.
        d = (x + y) - 15
        along = x - y
        if abs(d) <= 2 and -11 <= along <= 13:
            if along < -8:
                return (40, 40, 40, 255)
            return colour
        return CLEAR
    return pixel


def arrow(left):
    def pixel(x, y):
        px = 15 - x if left else x
        if abs(y - 7.5) <= px - 3 and px <= 12 and px >= 4 + abs(y - 7.5) * 0:
            if px >= 8 or abs(y - 7.5) <= 1.5:
                return (70, 70, 70, 255)
        if 3 <= px <= 8 and abs(y - 7.5) <= 1.5:
            return (70, 70, 70, 255)
        return CLEAR
    return pixel


def box_out(x, y):
    if (x in (1, 10) and 5 <= y <= 14) or (y in (5, 14) and 1 <= x <= 10):
        return (70, 70, 70, 255)
    if (x == y + 1 - 0 and 6 <= x <= 14) or (y == 1 and 10 <= x <= 14) or (x == 14 and 1 <= y <= 5):
        return (40, 90, 180, 255)
    return CLEAR


def gear(x, y):
    r = math.hypot(x - 7.5, y - 7.5)
    angle = math.atan2(y - 7.5, x - 7.5)
    outer = 6.5 if math.cos(angle * 8) > 0 else 5.0
    if r < 2:
        return CLEAR
    return (90, 90, 90, 255) if r <= outer else CLEAR


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "Resources", "images")
    grey = (150, 150, 150, 255)
    pictures = {
        "eye_on_16.png": (16, 16, eye((40, 110, 200, 255))),
        "eye_off_16.png": (16, 16, eye(grey)),
        "pencil_grey_on_16.png": (16, 16, pencil((220, 150, 40, 255))),
        "pencil_grey_off_16.png": (16, 16, pencil(grey)),
        "preview_back_16.png": (16, 16, arrow(True)),
        "preview_forward_16.png": (16, 16, arrow(False)),
        "preview_window_out_16.png": (16, 16, box_out),
        "preview_settings_16.png": (16, 16, gear),
    }
    for name, (width, height, pixel) in pictures.items():
        write_png(os.path.join(folder, name), width, height, pixel)


if __name__ == "__main__":
    main()
