#!/usr/bin/env python3
"""What the desktop shows of Korvel before it starts speaks each shipped language too.

usage: packaging_translated.py PACKAGING_DIR TS_DIR
For each language with a translations/korvel_LANG.ts: the loan file type's comment and the desktop
entry's GenericName, Comment and Keywords have an entry of that language, other than the English."""

import glob
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

MIME = "{http://www.freedesktop.org/standards/shared-mime-info}"
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
DESKTOP_KEYS = ("GenericName", "Comment", "Keywords")


def mime_problems(path, languages):
    problems = []
    for kind in ElementTree.parse(path).getroot().iter(MIME + "mime-type"):
        comments = {c.get(LANG): (c.text or "").strip() for c in kind.iter(MIME + "comment")}
        for language in languages:
            if not comments.get(language) or comments[language] == comments.get(None):
                problems.append(f"{kind.get('type')} has no {language} comment")
    return problems


def desktop_problems(path, languages):
    entries = {}
    with open(path, encoding="utf-8") as desktop:
        for line in desktop:
            found = re.match(r"([A-Za-z]+)(?:\[([^]]+)\])?=(.*)", line.rstrip("\n"))
            if found:
                entries[(found[1], found[2])] = found[3].strip()
    problems = []
    for key in DESKTOP_KEYS:
        for language in languages:
            text = entries.get((key, language))
            if not text or text == entries.get((key, None)):
                problems.append(f"{os.path.basename(path)} has no {key}[{language}]")
    return problems


def main():
    packaging, translations = sys.argv[1], sys.argv[2]
    languages = sorted(re.sub(r"^korvel_(.+)\.ts$", r"\1", os.path.basename(ts))
                       for ts in glob.glob(os.path.join(translations, "korvel_*.ts")))
    problems = []
    for path in glob.glob(os.path.join(packaging, "*.mime.xml")):
        problems += mime_problems(path, languages)
    for path in glob.glob(os.path.join(packaging, "*.desktop")):
        problems += desktop_problems(path, languages)
    if not languages:
        problems.append(f"no translation in {translations}")
    print("\n".join(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
