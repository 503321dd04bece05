#!/usr/bin/env python3
"""Writes a large web site for the benchmarks: FILES files of HTML, CSS, JS
and PHP (about SIZE_KB each on average) in nested folders under
<root>/Site/site/, a rare word in exactly HITS of them (once each), a common
word spread over a few thousand lines, a word of common letters on a few
hundred, both sometimes capitalised, and the project <root>/Site/Site.lwproj
whose only node is that folder.

    make-large-site.py ROOT [--files 100000] [--size-kb 25] [--hits 50]

The default is the full 100,000 files (2.5 GB); a smaller --files or
--size-kb makes a tree that fits a smaller disk. An existing tree of the same
shape is kept as it is."""
import argparse
import os
import random
import sys

WORD = "quillborough"
# A word with a few thousand hits all over the site, so that the results
# list has real work, and one made of the commonest letters with a few
# hundred, which a scan for a rare byte cannot skip past.
COMMON = "lantern"
COMMON_FILES = 2500
LETTERS = "tension"
LETTERS_FILES = 300
KINDS = (".html", ".css", ".js", ".php")
WORDS = ["<div", 'class="item">', "</div>", "<a", 'href="/page.html">', "</a>", "<span>", "</span>", "var",
         "function", "return", "load", "widget", "state", "const", "let", "color:", "#fff;", "margin:", "0",
         "auto;", "padding:", "4px;", "$value", "echo", "<?php", "?>", "if", "(x)", "{", "}", "=>", "null;",
         "document.getElementById('main')", "console.log(data);", "width:", "100%;", "font-family:",
         "sans-serif;", "<p>", "</p>", "<li>", "</li>", "render", "items", "map", "filter", "true", "false"]
ACCENTED = ["caf\u00e9", "na\u00efve", "Gr\u00fc\u00dfe", "r\u00e9sum\u00e9"]


def line_pool(rng):
    lines = []
    for _ in range(4096):
        length = rng.randint(10, 200)
        accented = rng.randrange(50) == 0
        parts = [" " * (rng.randrange(4) * 2)]
        size = len(parts[0])
        while size < length:
            word = rng.choice(ACCENTED) if accented and rng.randrange(4) == 0 else rng.choice(WORDS)
            parts.append(word)
            size += len(word) + 1
        lines.append(" ".join(parts).encode("utf-8") + b"\n")
    return lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("--files", type=int, default=100000)
    parser.add_argument("--size-kb", type=int, default=25)
    parser.add_argument("--hits", type=int, default=50)
    args = parser.parse_args()
    site = os.path.join(args.root, "Site")
    stamp = os.path.join(site, ".shape")
    shape = "%d %d %d %s %s %s\n" % (args.files, args.size_kb, args.hits, WORD, COMMON, LETTERS)
    if os.path.exists(stamp) and open(stamp).read() == shape:
        return 0
    rng = random.Random(67)
    lines = line_pool(rng)
    hit_files = set(rng.sample(range(args.files), min(args.hits, args.files)))
    # A stream of its own, so that the rest of the site stays as it was.
    extra_rng = random.Random(83)
    common_files = set(extra_rng.sample(range(args.files), min(COMMON_FILES, args.files)))
    letters_files = set(extra_rng.sample(range(args.files), min(LETTERS_FILES, args.files)))
    # 100 folders of 10 sub-folders of up to 100 files each.
    per_leaf = 100
    for index in range(args.files):
        leaf = index // per_leaf
        folder = os.path.join(site, "site", "part%02d" % (leaf // 10 % 100), "sub%04d" % leaf)
        if index % per_leaf == 0:
            os.makedirs(folder, exist_ok=True)
        target = rng.randint(args.size_kb * 512, args.size_kb * 1536)
        chunks = []
        size = 0
        while size < target:
            chunk = lines[rng.randrange(len(lines))]
            chunks.append(chunk)
            size += len(chunk)
        at = -1
        if index in hit_files:
            at = rng.randrange(len(chunks))
            chunks[at] = ("  <p>the %s estate</p>\n" % WORD).encode("utf-8")
        for word, files, most in ((COMMON, common_files, 2), (LETTERS, letters_files, 1)):
            if index in files:
                for _ in range(extra_rng.randint(1, most)):
                    shown = word.capitalize() if extra_rng.randrange(4) == 0 else word
                    place = extra_rng.randrange(len(chunks))
                    if place != at:
                        chunks[place] = ("  <li>a %s in the hall</li>\n" % shown).encode("utf-8")
        with open(os.path.join(folder, "file%06d%s" % (index, KINDS[index % 4])), "wb") as out:
            out.write(b"".join(chunks))
    project = ('<?xml version="1.0" ?>\n<LoomwrightProject>\n    <ProjectInformation>\n'
               "        <ProjectName>Site</ProjectName>\n        <ProjectVersion>2.0</ProjectVersion>\n"
               '        <ServerInfo ServerID="-1"></ServerInfo>\n        <VantryURL></VantryURL>\n'
               "    </ProjectInformation>\n    <ProjectTreeFirstLevel>\n"
               '        <Node Type="1" LinkName="">./site/</Node>\n'
               "    </ProjectTreeFirstLevel>\n    <ShowedFiles />\n</LoomwrightProject>\n")
    with open(os.path.join(site, "Site.lwproj"), "w") as out:
        out.write(project)
    with open(stamp, "w") as out:
        out.write(shape)
    return 0


if __name__ == "__main__":
    sys.exit(main())
