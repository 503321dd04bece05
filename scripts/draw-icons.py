#!/usr/bin/env python3
"""draw-icons.py ICON.svg OUTPUT_DIR SIZE...: draws the program's icon as
OUTPUT_DIR/loomwright-SIZE.png for each size, from the scalable icon.

The icon is a rounded square with straight round-capped strokes; this reads
exactly those (rect, and paths of M/H/V moves) so that the SVG stays the one
source of the picture, and samples each pixel 4x4 times for smooth edges."""
import os
import re
import struct
import sys
import xml.etree.ElementTree as ET
import zlib

SAMPLES = 4


def colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def rounded_rect(x, y, w, h, r):
    def inside(px, py):
        cx = min(max(px, x + r), x + w - r)
        cy = min(max(py, y + r), y + h - r)
        return x <= px <= x + w and y <= py <= y + h and (px - cx) ** 2 + (py - cy) ** 2 <= r * r
    return inside


def capsule(x1, y1, x2, y2, half):
    def inside(px, py):
        dx, dy = x2 - x1, y2 - y1
        length = dx * dx + dy * dy
        t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy) / length))
        qx, qy = x1 + t * dx, y1 + t * dy
        return (px - qx) ** 2 + (py - qy) ** 2 <= half * half
    return inside


def segments(d):
    tokens = re.findall(r"[MHV]|-?[0-9.]+", d)
    x = y = 0.0
    out = []
    i = 0
    while i < len(tokens):
        command = tokens[i]
        if command == "M":
            x, y = float(tokens[i + 1]), float(tokens[i + 2])
            i += 3
        elif command == "H":
            nx = float(tokens[i + 1])
            out.append((x, y, nx, y))
            x = nx
            i += 2
        elif command == "V":
            ny = float(tokens[i + 1])
            out.append((x, y, x, ny))
            y = ny
            i += 2
        else:
            raise SystemExit("draw-icons: unsupported path command " + command)
    return out


def shapes(svg):
    root = ET.parse(svg).getroot()
    view = [float(v) for v in root.get("viewBox").split()]
    found = []
    ns = "{http://www.w3.org/2000/svg}"

    def walk(node, inherited):
        style = dict(inherited)
        for key in ("fill", "stroke", "stroke-width"):
            if node.get(key) is not None:
                style[key] = node.get(key)
        if node.tag == ns + "rect":
            found.append((colour(style["fill"]), rounded_rect(float(node.get("x")), float(node.get("y")),
                                                               float(node.get("width")), float(node.get("height")),
                                                               float(node.get("rx", "0")))))
        elif node.tag == ns + "path":
            half = float(style.get("stroke-width", "1")) / 2
            for x1, y1, x2, y2 in segments(node.get("d")):
                found.append((colour(style["stroke"]), capsule(x1, y1, x2, y2, half)))
        for child in node:
            walk(child, style)

    walk(root, {})
    return view, found


def write_png(path, size, pixels):
    rows = b"".join(b"\0" + bytes(pixels[y * size * 4:(y + 1) * size * 4]) for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    temporary = path + ".tmp"
    with open(temporary, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        out.write(chunk(b"IEND", b""))
    os.replace(temporary, path)


def draw(view, found, size):
    scale = view[2] / size
    pixels = bytearray(size * size * 4)
    for y in range(size):
        for x in range(size):
            r = g = b = a = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    px = view[0] + (x + (sx + 0.5) / SAMPLES) * scale
                    py = view[1] + (y + (sy + 0.5) / SAMPLES) * scale
                    hit = None
                    for rgb, inside in found:
                        if inside(px, py):
                            hit = rgb
                    if hit is not None:
                        r, g, b, a = r + hit[0], g + hit[1], b + hit[2], a + 1
            offset = (y * size + x) * 4
            if a:
                pixels[offset:offset + 4] = bytes((r // a, g // a, b // a, a * 255 // (SAMPLES * SAMPLES)))
    return pixels


def main():
    if len(sys.argv) < 4:
        raise SystemExit("usage: draw-icons.py ICON.svg OUTPUT_DIR SIZE...")
    view, found = shapes(sys.argv[1])
    os.makedirs(sys.argv[2], exist_ok=True)
    for size in (int(s) for s in sys.argv[3:]):
        write_png(os.path.join(sys.argv[2], "loomwright-%d.png" % size), size, draw(view, found, size))


main()
