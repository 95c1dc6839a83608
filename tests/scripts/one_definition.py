#!/usr/bin/env python3
"""Fails when two files define a class, struct, union or enum of one name in one namespace.

One program holds one definition of each type. Two of one name link without a word and one of them
silently takes the other's place: its members, its size and its destructor. Types in an unnamed
namespace belong to one file and are left out.

    one_definition.py FOLDER...    every .h and .cpp below the folders, but for those of test
                                   fixtures; prints each name defined in two of them
"""

import pathlib
import re
import sys

TOKEN = re.compile(r"[A-Za-z_]\w*|::|\S")
KEYWORDS = {"class", "struct", "union", "enum"}
BRACKETS = {"[": 1, "(": 1, "]": -1, ")": -1}


def code_of(text):
    """The text without comments, literals and preprocessor lines; a literal becomes ""."""
    out, i, n = [], 0, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if at_line_start and c == "#":
            # A directive runs to the end of the line, and on past a line that ends in "\".
            while i < n and text[i] != "\n":
                i += 2 if text[i] == "\\" else 1
            continue
        if c == "\n":
            at_line_start = True
            out.append(c)
            i += 1
            continue
        if c in " \t":
            out.append(c)
            i += 1
            continue
        at_line_start = False
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
            out.append(" ")
        elif c == "R" and i + 1 < n and text[i + 1] == '"':
            opening = text.find("(", i + 2)
            closing = ")" + text[i + 2 : opening] + '"'
            end = text.find(closing, opening)
            i = n if end < 0 else end + len(closing)
            out.append('""')
        elif c in "\"'":
            i += 1
            while i < n and text[i] != c:
                i += 2 if text[i] == "\\" else 1
            i += 1
            out.append('""')
        else:
            out.append(c)
            i += 1
    return "".join(out)


def past_group(tokens, i):
    """The index just past the bracketed group that opens at tokens[i]."""
    depth = 0
    while i < len(tokens):
        depth += BRACKETS.get(tokens[i], 0)
        i += 1
        if depth == 0:
            break
    return i


def definitions(text):
    """(namespace, name) of each type defined at namespace scope, outside unnamed namespaces."""
    tokens = TOKEN.findall(code_of(text))
    # Each open brace: the namespace that it opens, "" for an unnamed one, or None for any other.
    frames = []
    i = 0
    while i < len(tokens):
        token = tokens[i]
        if token == "namespace":
            j, name = i + 1, []
            while j < len(tokens) and tokens[j] not in ("{", "=", ";"):
                if tokens[j] != "inline":
                    name.append(tokens[j])
                j += 1
            if j < len(tokens) and tokens[j] == "{":
                frames.append("".join(name))
            i = j + 1
            continue
        if token == "extern" and tokens[i + 1 : i + 3] == ['"', '"'] and i + 3 < len(tokens):
            # The literal came out as two quote tokens; extern "C" { opens no scope of its own.
            if tokens[i + 3] == "{":
                frames.append("::")
                i += 4
                continue
        if token == "{":
            frames.append(None)
        elif token == "}":
            if frames:
                frames.pop()
        elif token in KEYWORDS and all(frame is not None for frame in frames):
            j = i + 1
            if token == "enum" and j < len(tokens) and tokens[j] in ("class", "struct"):
                j += 1
            while j < len(tokens) and tokens[j] in ("[", "alignas"):
                # Attributes: [[...]] or alignas(...).
                j = past_group(tokens, j + 1 if tokens[j] == "alignas" else j)
            if j < len(tokens) and re.match(r"[A-Za-z_]", tokens[j]):
                name, j = tokens[j], j + 1
                if j < len(tokens) and tokens[j] == "final":
                    j += 1
                if j < len(tokens) and tokens[j] == ":":
                    while j < len(tokens) and tokens[j] not in ("{", ";"):
                        j += 1
                if j < len(tokens) and tokens[j] == "{":
                    if "" not in frames:
                        namespace = "::".join(frame for frame in frames if frame != "::")
                        yield namespace, name
                    frames.append(None)
                    i = j + 1
                    continue
        i += 1


def main(folders):
    defined = {}
    for folder in folders:
        root = pathlib.Path(folder)
        files = [*root.rglob("*.h"), *root.rglob("*.cpp")]
        for file in sorted(files):
            if "fixtures" in file.relative_to(root).parts:
                continue
            text = file.read_text(encoding="utf-8", errors="replace")
            for key in set(definitions(text)):
                defined.setdefault(key, []).append(str(file))
    twice = {key: files for key, files in defined.items() if len(files) > 1}
    for (namespace, name), files in sorted(twice.items()):
        print(f"{namespace or '(global)'}::{name} is defined in {' and '.join(files)}")
    return 1 if twice else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:] or ["."]))
