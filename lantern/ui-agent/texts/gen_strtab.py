#!/usr/bin/env python3
"""Everything about lantern's texts is made from one source, strtab.tsv.

  gen_strtab.py code SOURCE OUTDIR
      writes OUTDIR/strtab_ids.h (the StringID enumeration) and OUTDIR/strtab_rows.cpp (the
      keys and English texts as string literals); run by the build.
  gen_strtab.py ts SOURCE TSDIR [--import CODE FILE]
      refreshes the translation files TSDIR/<code>.ts of every language: one message per
      distinct English text, in table order, in the context "global". A translation already in
      a file is kept (looked up by its English text); a text without one keeps the English
      text, so every file stays complete. --import takes translations from FILE, lines of
      "key<TAB>translated text" ("<NBSP>" stands for U+00A0), for the language CODE.
"""

import os
import re
import sys
import xml.etree.ElementTree as ElementTree
from xml.sax.saxutils import escape

CONTEXT = "global"
NBSP_TOKEN = "<NBSP>"

# Program code -> Qt language name, in the order the resource lists them.
LANGUAGES = {
    "chs": "zh_CN", "cht": "zh_TW", "csy": "cs_CZ", "dan": "da_DK", "enu": "en_US",
    "fre": "fr_FR", "ger": "de_DE", "hun": "hu_HU", "ita": "it_IT", "jpn": "ja_JP",
    "krn": "ko_KR", "nld": "nl_NL", "nor": "nb_NO", "plk": "pl_PL", "ptb": "pt_BR",
    "ptg": "pt_PT", "rus": "ru_RU", "spn": "es_ES", "sve": "sv_SE", "tha": "th_TH",
    "trk": "tr_TR",
}
IDENTITY_LANGUAGE = "enu"

KEY_PATTERN = re.compile(r"^[a-z][a-z0-9_]*$")
MARKER_PATTERN = re.compile(r"\{[a-z_]+\}")


def read_rows(path):
    rows = []
    seen = set()
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            key, sep, text = line.partition("\t")
            if not sep or not KEY_PATTERN.match(key) or key in seen or not text or "\t" in text:
                sys.exit(f"{path}:{number}: bad row")
            seen.add(key)
            rows.append((key, text))
    return rows


def c_literal(text):
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\':
            out.append("\\" + char)
        elif 0x20 <= byte < 0x7F:
            out.append(char)
        else:
            out.append("\\%03o" % byte)  # octal stops after three digits, whatever follows
    return '"' + "".join(out) + '"'


def write_if_changed(path, content):
    if os.path.exists(path):
        with open(path, encoding="utf-8") as old:
            if old.read() == content:
                return
    with open(path, "w", encoding="utf-8") as out:
        out.write(content)


def generate_code(rows, outdir):
    enumerators = "".join(f"  {key} = {index},\n" for index, (key, _) in enumerate(rows))
    header = (
        "// Generated from strtab.tsv by gen_strtab.py: do not edit.\n"
        "#pragma once\n\n#include <cstdint>\n\nnamespace StrTable {\n\n"
        "// One enumerator per row of the text table, numbered in table order.\n"
        "enum StringID : uint32_t {\n" + enumerators + "};\n\n"
        f"constexpr uint32_t NUM_STRING_IDS = {len(rows)};\n\n}}  // namespace StrTable\n")
    keys = "".join(f"    {c_literal(key)},\n" for key, _ in rows)
    texts = "".join(f"    {c_literal(text)},\n" for _, text in rows)
    source = (
        "// Generated from strtab.tsv by gen_strtab.py: do not edit.\n"
        '#include "lantern/ui-agent/texts/strtab_rows.h"\n\nnamespace StrTable {\n\n'
        "const char* const kRowKeys[NUM_STRING_IDS] = {\n" + keys + "};\n\n"
        "const char* const kRowTexts[NUM_STRING_IDS] = {\n" + texts + "};\n\n"
        "}  // namespace StrTable\n")
    os.makedirs(outdir, exist_ok=True)
    write_if_changed(os.path.join(outdir, "strtab_ids.h"), header)
    write_if_changed(os.path.join(outdir, "strtab_rows.cpp"), source)


def read_ts(path):
    translations = {}
    if not os.path.exists(path):
        return translations
    for message in ElementTree.parse(path).getroot().iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        if source is not None and translation is not None and translation.text:
            translations[source] = translation.text
    return translations


def read_import(path, rows):
    by_key = dict(rows)
    translations = {}
    with open(path, encoding="utf-8") as source:
        for line in source:
            line = line.rstrip("\n")
            if not line:
                continue
            key, _, text = line.partition("\t")
            if key not in by_key:
                sys.exit(f"{path}: unknown key {key}")
            translations[by_key[key]] = text.replace(NBSP_TOKEN, "\u00a0")
    return translations


def write_ts(path, language, texts, translations):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             f'<TS version="2.1" language="{language}" sourcelanguage="en_US">',
             "<context>", f"    <name>{CONTEXT}</name>"]
    for text in texts:
        lines += ["    <message>", f"        <source>{escape(text)}</source>",
                  f"        <translation>{escape(translations.get(text, text))}</translation>",
                  "    </message>"]
    lines += ["</context>", "</TS>", ""]
    write_if_changed(path, "\n".join(lines))


def check_markers(code, texts, translations):
    for text in texts:
        wanted = sorted(MARKER_PATTERN.findall(text))
        if sorted(MARKER_PATTERN.findall(translations.get(text, text))) != wanted:
            sys.exit(f"{code}: the translation of '{text}' does not keep its markers")


def refresh_ts(rows, tsdir, imports):
    texts = list(dict.fromkeys(text for _, text in rows))
    for code, language in LANGUAGES.items():
        path = os.path.join(tsdir, code + ".ts")
        translations = {} if code == IDENTITY_LANGUAGE else read_ts(path)
        if code in imports:
            translations.update(read_import(imports[code], rows))
        check_markers(code, texts, translations)
        write_ts(path, language, texts, translations)


def main(argv):
    if len(argv) >= 4 and argv[1] == "code":
        generate_code(read_rows(argv[2]), argv[3])
    elif len(argv) >= 4 and argv[1] == "ts":
        imports = {}
        rest = argv[4:]
        while len(rest) >= 3 and rest[0] == "--import":
            imports[rest[1]] = rest[2]
            rest = rest[3:]
        if rest:
            sys.exit(__doc__)
        refresh_ts(read_rows(argv[2]), argv[3], imports)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
