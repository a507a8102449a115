"""The messages of a .ts file, for the translation tests."""

import xml.etree.ElementTree as ElementTree


def text_of(translation):
    """A translation's text; a count's plural forms one per line, empty when one of them is."""
    if translation is None:
        return ""
    forms = [form.text or "" for form in translation.iter("numerusform")]
    if forms:
        return "" if not all(f.strip() for f in forms) else "\n".join(forms)
    return translation.text or ""


def messages(path):
    """{(context, source): (translation text, its type or None)} of the .ts file at `path`."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            found[(name, message.findtext("source"))] = (
                text_of(translation),
                translation.get("type") if translation is not None else None,
            )
    return found
