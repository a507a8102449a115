#!/usr/bin/env python3
"""Each shipped language is complete and speaks the field's own words.

usage: translations_complete.py TS_DIR
For each language of the table: no translation unfinished or empty, none that equals its source
but the texts that read the same in every language, and the glossary's words in the entries."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ts_messages import messages  # noqa: E402

# Texts a translation may keep as they are: the program's name, numbers and signs.
SAME_IN_EVERY_LANGUAGE = {"Korvel", "OK", "&OK", "%", "MM/DD/YY"}

# language: the field's words, each to be found in at least one translation.
GLOSSARY = {
    "de": ["Tilgungsplan", "Sondertilgung", "Zinssatz", "Restschuld", "Laufzeit"],
    "fr": ["tableau d'amortissement", "remboursement anticipé", "taux d'intérêt",
           "capital restant dû", "durée"],
    "es": ["cuadro de amortización", "amortización anticipada", "tipo de interés",
           "capital pendiente", "plazo"],
}


def check(language, path):
    problems = []
    found = messages(path)
    for (context, source), (text, kind) in sorted(found.items()):
        if kind in ("unfinished", "vanished", "obsolete") or not text.strip():
            problems.append(f"unfinished [{context}] {source!r}")
        elif text == source and source not in SAME_IN_EVERY_LANGUAGE and any(
                c.isalpha() for c in source):
            problems.append(f"not translated [{context}] {source!r}")
    texts = " ".join(text.lower() for text, _ in found.values())
    for word in GLOSSARY[language]:
        if word.lower() not in texts:
            problems.append(f"the glossary's {word!r} is in no entry")
    return [f"korvel_{language}.ts: {p}" for p in problems]


def main():
    problems = []
    for language in GLOSSARY:
        problems += check(language, os.path.join(sys.argv[1], f"korvel_{language}.ts"))
    print("\n".join(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
