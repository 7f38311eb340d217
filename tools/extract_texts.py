#!/usr/bin/env python3
"""The game's message catalog: every text it shows, in Chinese as the source writes it.

    tools/extract_texts.py            # rewrites po/burger.pot, merges it into po/en.po
    tools/extract_texts.py --check    # fails when the template or the English is behind

The texts come from the scene files (labels, `set ... Text.text`, the few other shown
fields), the XML tables (the unlock pop-ups), the desktop host's settings (the privacy
text and its sample advert) and the code (literals marked `N_("...")`). A text with
figures writes "{}" for each, filled in order; its English keeps the same figures in
the same order. The check also fails on a Chinese literal in the code that is neither
marked nor a log line, so that a new text cannot slip past the catalog.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))  # --root DIR: another tree
CODE_FOLDERS = ["engine", "state", "kitchen", "clocks", "characters", "menus", "channel", "game"]
# Scene fields that hold a shown text (the rest name objects, sprites, states).
SHOWN_FIELDS = {"text", "Text.text", "restLeftText"}
# The desktop host's settings: these strings are shown.
HOST_FIELDS = {"privacyText", "title", "desc", "source", "clickBtnTxt"}
# Calls whose Chinese is a log line, never shown.
LOG_CALLS = re.compile(r"\b(Debug|Log::Line|Log::Warning|ShowMessage)\s*\(")
CJK = re.compile(r"[\u2e80-\u9fff\uf900-\ufaff\uff00-\uffef]")

HEADER = '''# The texts of Burger Kitchen, in Chinese, the language the game is written in.
# Made by tools/extract_texts.py from the scenes, the tables and the code: do not edit.
msgid ""
msgstr ""
"Project-Id-Version: burger-kitchen\\n"
"Language: zh\\n"
"MIME-Version: 1.0\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
"Content-Transfer-Encoding: 8bit\\n"
'''


def po_quote(text):
    text = text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
    if "\n" not in text:
        return '"' + text + '"'
    parts = text.split("\n")
    lines = [p + "\\n" for p in parts[:-1]] + ([parts[-1]] if parts[-1] else [])
    return '""\n' + "\n".join('"' + l + '"' for l in lines)


def scene_value(raw):
    # As the game reads a text field: "\n" stands for a line break.
    return raw.replace("\\n", "\n")


def kept_as_is(lines, at):
    # "translate = false" among the fields of the same component.
    indent = len(lines[at]) - len(lines[at].lstrip())
    for step in (-1, 1):
        i = at + step
        while 0 <= i < len(lines):
            line = lines[i]
            depth = len(line) - len(line.lstrip())
            if not line.strip() or line.strip().startswith("#"):
                i += step
                continue
            if depth != indent or line.strip().startswith(("+", "object", "use", "set ")):
                break
            if line.strip() == "translate = false":
                return True
            i += step
    return False


def from_scenes(found):
    base = os.path.join(ROOT, "assets", "scenes")
    for folder, _, files in sorted(os.walk(base)):
        for name in sorted(files):
            if not name.endswith(".scene"):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, ROOT)
            with open(path, encoding="utf-8") as f:
                lines = f.read().split("\n")
            for number, line in enumerate(lines, 1):
                stripped = line.strip()
                if stripped.startswith("#") or " = " not in stripped:
                    continue
                key, value = stripped.split(" = ", 1)
                if key.startswith("set "):
                    key = key.split()[-1]
                if key in SHOWN_FIELDS and not kept_as_is(lines, number - 1):
                    add(found, scene_value(value.rstrip("\r")), rel, number)


def from_tables(found):
    # The XML tables' element texts in Chinese (the unlock pop-ups, the orders,
    # the achievements, the rush's upgrades); attributes are names and figures, never shown.
    base = os.path.join(ROOT, "assets")
    for folder in ("Levels", "Characters", "Rush"):
        if not os.path.isdir(os.path.join(base, folder)):
            continue
        for name in sorted(os.listdir(os.path.join(base, folder))):
            if not name.endswith(".xml"):
                continue
            path = os.path.join(base, folder, name)
            for element in ET.parse(path).iter():
                if element.text and CJK.search(element.text):
                    add(found, element.text.strip(), os.path.relpath(path, ROOT), 0)


def from_host(found):
    path = os.path.join(ROOT, "assets", "channel", "desktop_host.json")
    rel = os.path.relpath(path, ROOT)
    lines = open(path, encoding="utf-8").read().split("\n")

    def walk(node):
        if isinstance(node, dict):
            for key, value in node.items():
                if key in HOST_FIELDS and isinstance(value, str):
                    quoted = json.dumps(value, ensure_ascii=False)
                    number = next((i + 1 for i, l in enumerate(lines) if quoted in l), 0)
                    add(found, value, rel, number)
                else:
                    walk(value)
        elif isinstance(node, list):
            for item in node:
                walk(item)

    walk(json.load(open(path, encoding="utf-8")))


STRING = r'"(?:[^"\\\n]|\\.)*"'
MARKED = re.compile(r"\bN_\(\s*((?:" + STRING + r"\s*)+)\)")
LITERAL = re.compile(STRING)


def unescape_c(body):
    out, i = [], 0
    simple = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'"}
    while i < len(body):
        c = body[i]
        if c == "\\" and i + 1 < len(body) and body[i + 1] in simple:
            out.append(simple[body[i + 1]])
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def without_comments(text):
    # Comments become blanks (line breaks kept, so line numbers hold); strings stay.
    out, i, n = [], 0, len(text)
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif text[i] == '"':
            m = LITERAL.match(text, i)
            j = m.end() if m else i + 1
            out.append(text[i:j])
            i = j
        elif text[i] == "'":
            m = re.compile(r"'(?:[^'\\\n]|\\.)*'").match(text, i)
            j = m.end() if m else i + 1
            out.append(text[i:j])
            i = j
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def code_files():
    for folder in CODE_FOLDERS:
        for base, _, files in sorted(os.walk(os.path.join(ROOT, folder))):
            for name in sorted(files):
                if name.endswith((".cpp", ".hpp")):
                    yield os.path.join(base, name)


def from_code(found, unmarked):
    for path in code_files():
        rel = os.path.relpath(path, ROOT)
        text = open(path, encoding="utf-8").read()
        source = text.split("\n")
        code = without_comments(text)
        marked_spans = []
        for m in MARKED.finditer(code):
            text = "".join(unescape_c(s[1:-1]) for s in LITERAL.findall(m.group(1)))
            add(found, text, rel, code.count("\n", 0, m.start()) + 1)
            marked_spans.append((m.start(), m.end()))
        lines = code.split("\n")
        for m in LITERAL.finditer(code):
            if not CJK.search(m.group(0)) or any(a <= m.start() < b for a, b in marked_spans):
                continue
            number = code.count("\n", 0, m.start()) + 1
            if LOG_CALLS.search(lines[number - 1]) or "// logged" in source[number - 1]:
                continue
            unmarked.append("%s:%d: Chinese text neither marked N_(...) nor a log line: %s" % (rel, number, m.group(0)))


def add(found, text, file, line):
    # Places name the file only (as xgettext --add-location=file): the template
    # changes with the texts, not with every edit above one.
    # A text without Chinese (figures, key caps, a studio's name) reads the
    # same in English.
    if not text or not CJK.search(text):
        return
    places = found.setdefault(text, [])
    if file not in places:
        places.append(file)


def extract():
    found, unmarked = {}, []
    from_scenes(found)
    from_tables(found)
    from_host(found)
    from_code(found, unmarked)
    return found, unmarked


def template(found):
    out = [HEADER]
    for text in sorted(found, key=lambda t: (found[t][0], t)):
        entry = ["#: " + " ".join(found[text])]
        if "{}" in text:
            entry.append("#, python-brace-format")
        entry.append("msgid " + po_quote(text))
        entry.append('msgstr ""')
        out.append("\n".join(entry) + "\n")
    return "\n".join(out)


def read_po(path):
    """Every active entry of a PO file: msgid -> (msgstr, fuzzy, line)."""
    entries, msgid, msgstr, fuzzy, line, field = {}, None, None, False, 0, None

    def close():
        if msgid is not None:
            entries[msgid] = (msgstr or "", fuzzy, line)

    def literal(text):
        return unescape_c(text.strip()[1:-1])

    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            s = raw.strip()
            if s.startswith("#~"):
                continue
            if s.startswith("#,"):
                close()
                msgid, msgstr, field, fuzzy = None, None, None, "fuzzy" in s
            elif s.startswith("msgid "):
                if field == "msgstr":
                    close()
                    fuzzy = False
                msgid, msgstr, field, line = literal(s[6:]), None, "msgid", number
            elif s.startswith("msgstr "):
                msgstr, field = literal(s[7:]), "msgstr"
            elif s.startswith('"') and field:
                if field == "msgid":
                    msgid += literal(s)
                else:
                    msgstr += literal(s)
            elif not s:
                close()
                msgid, msgstr, field, fuzzy = None, None, None, False
    close()
    entries.pop("", None)
    return entries


def figures(text):
    return text.count("{}")


def check(pot_path, po_path):
    problems = []
    found, unmarked = extract()
    problems += unmarked
    for text in found:
        if "{}" in text and not text.replace("{}", "").strip():
            problems.append("%s: a text with figures needs words around them: %r" % (found[text][0], text))
    with open(pot_path, encoding="utf-8") as f:
        if f.read() != template(found):
            problems.append("po/burger.pot is not what the scenes, tables and code hold now: run tools/extract_texts.py")
    english = read_po(po_path)
    for text, places in found.items():
        if text not in english:
            problems.append("%s: no entry in po/en.po for %r" % (places[0], text))
            continue
        msgstr, fuzzy, line = english[text]
        if fuzzy:
            problems.append("po/en.po:%d: the English of %r is marked fuzzy: check it, then drop the mark" % (line, text))
        elif not msgstr:
            problems.append("po/en.po:%d: no English for %r" % (line, text))
        elif figures(msgstr) != figures(text):
            problems.append("po/en.po:%d: %r has %d figures, its English %d" % (line, text, figures(text), figures(msgstr)))
        elif CJK.search(msgstr):
            problems.append("po/en.po:%d: the English of %r still holds Chinese: %r" % (line, text, msgstr))
    for text, (_, _, line) in english.items():
        if text not in found:
            problems.append("po/en.po:%d: %r is no longer a text of the game: run tools/extract_texts.py" % (line, text))
    for command in (["msgfmt", "--check", "-o", os.devnull, po_path], ["msgcmp", po_path, pot_path]):
        run = subprocess.run(command, capture_output=True, text=True)
        if run.returncode != 0:
            problems.append(" ".join(command[:2]) + " failed:\n" + run.stderr.strip())
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="check the catalog, change nothing")
    parser.add_argument("--root", help="the source tree (default: this script's)")
    args = parser.parse_args()
    global ROOT
    if args.root:
        ROOT = os.path.abspath(args.root)
    args.pot = os.path.join(ROOT, "po", "burger.pot")
    args.po = os.path.join(ROOT, "po", "en.po")
    if args.check:
        problems = check(args.pot, args.po)
        for p in problems:
            print(p)
        print("catalog: %s" % ("%d problems" % len(problems) if problems else "every text has its English"))
        return 1 if problems else 0
    found, unmarked = extract()
    for u in unmarked:
        print(u, file=sys.stderr)
    os.makedirs(os.path.dirname(args.pot), exist_ok=True)
    with open(args.pot, "w", encoding="utf-8") as f:
        f.write(template(found))
    if os.path.exists(args.po):
        subprocess.run(["msgmerge", "--quiet", "--update", "--backup=none", "--no-wrap", "--sort-by-file",
                        args.po, args.pot], check=True)
        # A text the game no longer shows leaves the catalog (git keeps its English).
        subprocess.run(["msgattrib", "--no-obsolete", "--no-wrap", "--sort-by-file", "-o", args.po, args.po],
                       check=True)
    print("po/burger.pot: %d texts; translate the empty and fuzzy entries of po/en.po" % len(found))
    return 0


if __name__ == "__main__":
    sys.exit(main())
