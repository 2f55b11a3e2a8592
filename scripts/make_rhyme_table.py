#!/usr/bin/env python3
"""Writes a made-up rhyme-word table for timing `kestrun-cli count`.

Usage: scripts/make_rhyme_table.py ROWS CATEGORIES FILE [--utf8]

The shape bench/bench_rhymetable.cpp counts: segments of 4 to 7 words, every other
pair of segments interleaved line by line, 40 groups, categories drawn with a bias
towards a segment's first one; GB18030 like a table saved on a Chinese system, or
with --utf8 UTF-8 with the byte-order mark, as other programs save it.
"""
import random
import sys


def main():
    rows, categories, path = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    if sys.argv[4:] not in ([], ["--utf8"]):
        sys.exit("usage: scripts/make_rhyme_table.py ROWS CATEGORIES FILE [--utf8]")
    utf8 = sys.argv[4:] == ["--utf8"]
    rng = random.Random(12345)
    out = ["韵段\t韵字\t韵\t组\t诗题\n"]
    written = 0
    segment = 0
    while written < rows:
        lengths = [rng.randrange(4, 8), rng.randrange(4, 8)]
        bases = [rng.randrange(categories), rng.randrange(categories)]
        group = str(segment % 40)
        order = []
        if segment % 4 == 0:
            for i in range(7):
                order += [w for w in (0, 1) if i < lengths[w]]
        else:
            order = [0] * lengths[0] + [1] * lengths[1]
        for which in order:
            if written >= rows:
                break
            category = rng.randrange(categories) if rng.randrange(4) == 0 else bases[which]
            out.append("S%d\t%s\t%s\t%s\t诗\n" % (segment + which, chr(0x4E00 + rng.randrange(20000)),
                                                 chr(0x5E00 + category), group))
            written += 1
        segment += 2
    with open(path, "wb") as f:
        text = "".join(out)
        f.write(b"\xef\xbb\xbf" + text.encode("utf-8") if utf8 else text.encode("gb18030"))


if __name__ == "__main__":
    main()
