#!/usr/bin/env python3
"""Sets the quick-start guide, kept as text, as a PDF.

Usage: guide-pdf.py OUTPUT.pdf TEXT...

The text is read in the order given. A line "# Title" is the guide's title,
"## Heading" starts a section, "- item" is a bullet, and a blank line ends a
paragraph. The PDF uses the standard Helvetica fonts, which every viewer
has, so nothing is embedded. The output is the same for the same text, and
it is written to a temporary file that replaces the old one only when whole.
"""

import os
import sys
import tempfile

PAGE_WIDTH, PAGE_HEIGHT = 595, 842  # A4, in points
MARGIN = 64
TEXT_WIDTH = PAGE_WIDTH - 2 * MARGIN
BULLET_INDENT = 14

# Helvetica's advance widths (per 1000 points of font size) for ASCII 32..126.
HELVETICA_WIDTHS = [
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,
]

# (font resource, size, leading, space before)
STYLES = {
    "title": ("F2", 22, 28, 0),
    "heading": ("F2", 14, 19, 14),
    "body": ("F1", 10.5, 14.5, 6),
    "bullet": ("F1", 10.5, 14.5, 3),
}


def text_width(text, size, bold):
    total = 0
    for ch in text:
        code = ord(ch)
        total += HELVETICA_WIDTHS[code - 32] if 32 <= code <= 126 else 556
    # The bold face runs a little wider; this keeps lines inside the margin.
    return total * size / 1000.0 * (1.06 if bold else 1.0)


def wrap(text, width, size, bold):
    lines, line = [], ""
    for word in text.split():
        candidate = word if not line else line + " " + word
        if line and text_width(candidate, size, bold) > width:
            lines.append(line)
            line = word
        else:
            line = candidate
    if line:
        lines.append(line)
    return lines


def pdf_string(text):
    # Latin-1 as the fonts' encoding has it; other characters become "?".
    data = text.encode("latin-1", "replace")
    out = bytearray(b"(")
    for byte in data:
        if byte in (0x28, 0x29, 0x5C):
            out += b"\\" + bytes([byte])
        elif byte < 32 or byte > 126:
            out += b"\\%03o" % byte
        else:
            out.append(byte)
    return bytes(out + b")")


def blocks(text):
    """The guide's blocks: (style, text) in reading order."""
    result, paragraph = [], []

    def flush():
        if paragraph:
            result.append(("body", " ".join(paragraph)))
            paragraph.clear()

    for raw in text.splitlines():
        line = raw.strip()
        if not line:
            flush()
        elif line.startswith("## "):
            flush()
            result.append(("heading", line[3:]))
        elif line.startswith("# "):
            flush()
            result.append(("title", line[2:]))
        elif line.startswith("- "):
            flush()
            result.append(("bullet", line[2:]))
        else:
            paragraph.append(line)
    flush()
    return result


def layout(all_blocks):
    """Pages of drawing commands."""
    pages, commands = [], []
    y = PAGE_HEIGHT - MARGIN
    for style, text in all_blocks:
        font, size, leading, before = STYLES[style]
        bold = font == "F2"
        indent = BULLET_INDENT if style == "bullet" else 0
        lines = wrap(text, TEXT_WIDTH - indent, size, bold)
        needed = before + leading * max(1, len(lines))
        if commands and y - needed < MARGIN:
            pages.append(commands)
            commands, y = [], PAGE_HEIGHT - MARGIN
        elif commands:
            y -= before
        for index, line in enumerate(lines):
            y -= leading
            if style == "bullet" and index == 0:
                commands.append(b"BT /F1 %g Tf %g %g Td %s Tj ET" % (size, MARGIN + 2, y, pdf_string("\x95")))
            commands.append(b"BT /%s %g Tf %g %g Td %s Tj ET" % (font.encode(), size, MARGIN + indent, y,
                                                                  pdf_string(line)))
    if commands or not pages:
        pages.append(commands)
    return pages


def document(pages):
    objects = []

    def add(body):
        objects.append(body)
        return len(objects)

    catalog = add(None)
    page_tree = add(None)
    regular = add(b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>")
    bold = add(b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>")
    kids = []
    for number, commands in enumerate(pages, start=1):
        footer = b"BT /F1 9 Tf %g %g Td %s Tj ET" % (PAGE_WIDTH / 2 - 4, MARGIN / 2, pdf_string(str(number)))
        stream = b"\n".join(commands + [footer])
        content = add(b"<< /Length %d >>\nstream\n%s\nendstream" % (len(stream), stream))
        kids.append(add(b"<< /Type /Page /Parent %d 0 R /MediaBox [0 0 %d %d] "
                        b"/Resources << /Font << /F1 %d 0 R /F2 %d 0 R >> >> /Contents %d 0 R >>"
                        % (page_tree, PAGE_WIDTH, PAGE_HEIGHT, regular, bold, content)))
    objects[catalog - 1] = b"<< /Type /Catalog /Pages %d 0 R >>" % page_tree
    objects[page_tree - 1] = b"<< /Type /Pages /Kids [%s] /Count %d >>" % (
        b" ".join(b"%d 0 R" % kid for kid in kids), len(kids))

    out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += b"%d 0 obj\n%s\nendobj\n" % (number, body)
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root %d 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, catalog, xref)
    return bytes(out)


def write_atomically(path, data):
    folder = os.path.dirname(os.path.abspath(path))
    handle, temporary = tempfile.mkstemp(dir=folder, prefix=".guide-")
    try:
        with os.fdopen(handle, "wb") as out:
            out.write(data)
            out.flush()
            os.fsync(out.fileno())
        os.chmod(temporary, 0o644)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def main(argv):
    if len(argv) < 3:
        sys.stderr.write("usage: guide-pdf.py OUTPUT.pdf TEXT...\n")
        return 2
    text = ""
    for source in argv[2:]:
        with open(source, encoding="utf-8") as handle:
            text += handle.read() + "\n"
    write_atomically(argv[1], document(layout(blocks(text))))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
