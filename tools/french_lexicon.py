#!/usr/bin/env python3
"""Looks French spellings up in Grammalecte's lexicon (Debian python3-grammalecte).

    python3 french_lexicon.py PACKAGES_DIR < words > analyses

PACKAGES_DIR is the folder holding the `grammalecte` Python package (the
package's usr/lib/python3/dist-packages). Reads one spelling per line and
writes one line per spelling, in the same order: the spelling, then each of
the lexicon's analyses of it, tab-separated (none when the lexicon does not
know it). An analysis reads ">lemma/tags/subdictionary", e.g. ">g/:N:m:i;S/*"
for "kg" (a noun, masculine, invariable, a unit symbol).

Run by make_wordlists.sh; see tools/README.md.
"""

import sys


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: french_lexicon.py PACKAGES_DIR < words > analyses\n")
        return 2
    sys.path.insert(0, sys.argv[1])
    from grammalecte.graphspell import ibdawg

    lexicon = ibdawg.IBDAWG("fr-allvars.json")
    sys.stderr.write("French lexicon: {0.sDicName} of {0.sDate}\n".format(lexicon))
    sys.stdin.reconfigure(encoding="utf-8")
    sys.stdout.reconfigure(encoding="utf-8", newline="\n")
    out = sys.stdout
    for line in sys.stdin:
        word = line.rstrip("\r\n")
        if not word:
            continue
        out.write("\t".join([word] + lexicon.getMorph(word)) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
