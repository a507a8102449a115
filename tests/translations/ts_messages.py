"""The messages of a .ts file, for the translation tests."""

import xml.etree.ElementTree as ElementTree


def messages(path):
    """{(context, source): (translation text, its type or None)} of the .ts file at `path`."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            found[(name, message.findtext("source"))] = (
                translation.text or "" if translation is not None else "",
                translation.get("type") if translation is not None else None,
            )
    return found
