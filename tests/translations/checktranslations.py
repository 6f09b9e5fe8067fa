#!/usr/bin/env python3
"""The committed translations against the sources.

usage: checktranslations.py LUPDATE SOURCE_DIR TS_FILE...

Fails when lupdate, run over SOURCE_DIR into a temporary copy of each file, would add an entry
(a text of the sources that a file lacks), and on any entry of a file that is unfinished, empty
or whose placeholders (%1, %2, %L1 ...) differ from its source text. Entries the sources no
longer hold are named, without failing.
"""
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(\d+)")


def element_text(element):
    """The whole text of an element of a Linguist file: a character that XML cannot carry (a
    carriage return) stands in it as <byte value="xd"/>."""
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            text += chr(int(value[1:], 16) if value.startswith("x") else int(value))
        text += child.tail or ""
    return text


def entries(path):
    """(context, source, comment) -> (translation element, kind) of every message."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            key = (name, element_text(message.find("source")),
                   element_text(message.find("comment")))
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "missing"
            found[key] = (translation, kind)
    return found


def translated_texts(translation):
    forms = translation.findall("numerusform")
    if forms:
        return [element_text(form) for form in forms]
    return [element_text(translation)]


def placeholders(text):
    return collections.Counter(PLACEHOLDER.findall(text))


def describe(key):
    context, source, comment = key
    text = f"{context}: {source!r}"
    return text + (f" ({comment})" if comment else "")


def check_file(lupdate, sources, path):
    problems = []
    language = ET.parse(path).getroot().get("language", "")
    expected = os.path.basename(path)[len("velmora_"):-len(".ts")]
    if language != expected:
        problems.append(f"language {language!r}, the file's name says {expected!r}")
    committed = entries(path)
    for key, (translation, kind) in committed.items():
        if kind in ("vanished", "obsolete"):
            continue
        if kind == "unfinished" or kind == "missing":
            problems.append(f"unfinished: {describe(key)}")
            continue
        for text in translated_texts(translation):
            if not text:
                problems.append(f"empty translation: {describe(key)}")
            elif placeholders(text) != placeholders(key[1]):
                problems.append(f"placeholders differ: {describe(key)} -> {text!r}")

    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, os.path.basename(path))
        shutil.copyfile(path, copy)
        run = subprocess.run([lupdate, "-recursive", sources, "-locations", "none",
                              "-target-language", language, "-ts", copy],
                             capture_output=True, text=True)
        if run.returncode != 0:
            problems.append(f"lupdate failed: {run.stdout}{run.stderr}")
            return problems
        updated = entries(copy)
    for key, (_, kind) in updated.items():
        if kind not in ("vanished", "obsolete") and key not in committed:
            problems.append(f"not in the file: {describe(key)}")
    for key, (_, kind) in updated.items():
        if kind in ("vanished", "obsolete") and committed.get(key, (None, ""))[1] not in (
                "vanished", "obsolete"):
            print(f"{path}: no longer in the sources: {describe(key)}")
    return problems


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    lupdate, sources, files = argv[1], argv[2], argv[3:]
    failed = False
    for path in files:
        for problem in check_file(lupdate, sources, path):
            print(f"{path}: {problem}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
