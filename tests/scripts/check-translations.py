#!/usr/bin/env python3
"""A translation cannot break a text: every message of a Qt .ts file is finished (none unfinished,
obsolete or vanished), keeps exactly the placeholders %1..%9 of its English, keeps the line breaks
that start and end it (the history's listing is put together from such pieces), keeps an access key
where the English has one and adds none where it has not, and no two entries of one menu share an
access key. QT_LAYOUT_DIRECTION, where a file has it, says LTR or RTL, and says RTL for the
languages written right to left.
Usage: check-translations.py [file.ts ...]   (default: translations/*.ts beside this script's repo)"""
import collections
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

# The menus of the main window, by their English entries (src/qt/FrmDominos.cpp builds them).
MENUS = {
    "the menu bar": ["&Game Conditions", "&Help"],
    "the Game Conditions menu": [
        "&Open a Previous Game",
        "&Save the Present Game",
        "&Restart The Game",
        "Game &History",
        "&Playing Conditions",
        "&Quit",
    ],
    "the Help menu": ["&Contents", "&About Dominos"],
}
RIGHT_TO_LEFT = {"ar", "fa", "he", "ur", "yi"}

PLACEHOLDER = re.compile(r"%%|%[1-9]")
ACCESS_KEY = re.compile(r"&&|&(.)", re.S)


def placeholders(text):
    return collections.Counter(p for p in PLACEHOLDER.findall(text) if p != "%%")


def access_keys(text):
    return [m.group(1) for m in ACCESS_KEY.finditer(text) if m.group(1) is not None]


def edges(text):
    """The line breaks that start the text and those that end it."""
    return re.match(r"[\r\n]*", text).group(0), re.search(r"[\r\n]*\Z", text).group(0)


def read(path):
    """The messages of a .ts file as (context, source, translation element)."""
    with open(path, encoding="utf-8") as f:
        raw = f.read()
    # Qt writes a control character as <byte value="xd"/>; as a character reference it parses.
    raw = re.sub(r'<byte value="x([0-9a-fA-F]+)"/>', r"&#x\1;", raw)
    root = ET.fromstring(raw)
    messages = []
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            messages.append((name, message.findtext("source", ""), message.find("translation")))
    return root.get("language", ""), messages


def check(path):
    problems = []
    language, messages = read(path)

    def problem(context, source, what):
        problems.append("%s: %s: %r: %s" % (path, context, source, what))

    translations = {}
    for context, source, element in messages:
        if element is None:
            problem(context, source, "no translation")
            continue
        kind = element.get("type")
        text = element.text or ""
        if kind in ("unfinished", "obsolete", "vanished"):
            problem(context, source, kind)
            continue
        if source and not text:
            problem(context, source, "empty translation")
            continue
        translations[(context, source)] = text
        if placeholders(source) != placeholders(text):
            problem(context, source, "placeholders %s, translation has %s"
                    % (sorted(placeholders(source).elements()), sorted(placeholders(text).elements())))
        if edges(source) != edges(text):
            problem(context, source, "line breaks at the start or end differ: %r" % text)
        keys = access_keys(text)
        if access_keys(source) and len(keys) != 1:
            problem(context, source, "needs one access key, translation has %d: %r" % (len(keys), text))
        if not access_keys(source) and keys:
            problem(context, source, "translation adds an access key (write && for a plain &): %r" % text)

    by_source = {source: text for (context, source), text in translations.items() if context == "Windows"}
    for menu, entries in MENUS.items():
        seen = {}
        for entry in entries:
            if entry not in by_source:
                if entry not in {s for c, s, e in messages}:
                    problem("Windows", entry, "is not in the file: the menu list of %s is out of date" % os.path.basename(__file__))
                continue
            keys = access_keys(by_source[entry])
            if not keys:
                continue
            key = keys[0].casefold()
            if key in seen:
                problem("Windows", entry, "access key %r also used by %r in %s" % (keys[0], seen[key], menu))
            seen.setdefault(key, entry)

    direction = translations.get(("QGuiApplication", "QT_LAYOUT_DIRECTION"))
    written_right_to_left = language.split("_")[0] in RIGHT_TO_LEFT
    if direction is not None and direction not in ("LTR", "RTL"):
        problem("QGuiApplication", "QT_LAYOUT_DIRECTION", "must be LTR or RTL, is %r" % direction)
    elif written_right_to_left and direction != "RTL":
        problem("QGuiApplication", "QT_LAYOUT_DIRECTION", "%s is written right to left: needs RTL" % language)
    return len(messages), problems


def main(arguments):
    paths = arguments or sorted(glob.glob(os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations", "*.ts")))
    if not paths:
        print("no .ts file to check")
        return 1
    problems = []
    for path in paths:
        try:
            count, found = check(path)
        except (OSError, ET.ParseError) as error:
            problems.append("%s: cannot be read: %s" % (path, error))
            continue
        problems += found
        print("%s: %d message(s), %d problem(s)" % (path, count, len(found)))
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
