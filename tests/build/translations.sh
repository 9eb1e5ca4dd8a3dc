#!/usr/bin/env bash
# The translations are in step with the program and sound:
#   - no .ts file is stale: lupdate run afresh over the sources into a copy
#     finds the same messages with the same translator comments;
#   - every translation keeps the %1, %2 ... and %n of its source, and brings
#     none of its own;
#   - a text with an access key keeps one, and no two texts that share a
#     window or menu (the "keys" field of their translator notes) share one,
#     in English or in any language;
#   - in a right-to-left language a translation whose first word is a Latin
#     one (the product's name, a web address) starts with a right-to-left
#     mark, so that it reads right to left;
#   - in a finished language nothing is untranslated. The finished languages
#     are those named in HX_FINISHED_TRANSLATIONS ("de fr ...", or "all") and
#     those listed below as they are completed.
#
# Usage: translations.sh SOURCE_FOLDER LUPDATE [TRANSLATIONS_FOLDER]
# The last argument checks .ts files kept elsewhere against the sources.
set -uo pipefail
source_folder=${1:?usage: $0 SOURCE_FOLDER LUPDATE [TRANSLATIONS_FOLDER]}
lupdate=${2:?usage: $0 SOURCE_FOLDER LUPDATE [TRANSLATIONS_FOLDER]}
translations=${3:-$source_folder/translations}

finished_languages="de fr es pt_BR it ru pl tr ja zh_CN ar fa he ko zh_TW vi th id uk nl el ro cs hu sv da fi nb sk bg hr ca"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

shopt -s nullglob
ts_files=("$translations"/qelvaris_*.ts)
if ((${#ts_files[@]} == 0)); then
    echo "FAIL: no translations in $translations"
    exit 1
fi
mkdir -p "$scratch/fresh"
cp "${ts_files[@]}" "$scratch/fresh/"
if ! "$lupdate" -silent "$source_folder/src" -extensions cpp,h -ts "$scratch"/fresh/*.ts >"$scratch/lupdate.log" 2>&1; then
    echo "FAIL: lupdate failed:"
    cat "$scratch/lupdate.log"
    exit 1
fi

HX_FINISHED_TRANSLATIONS="${HX_FINISHED_TRANSLATIONS:-} $finished_languages" \
    python3 - "$scratch/fresh" "${ts_files[@]}" <<'EOF'
import os
import re
import sys
import unicodedata
import xml.etree.ElementTree as ET

fresh_folder, committed_files = sys.argv[1], sys.argv[2:]
finished = set(os.environ.get("HX_FINISHED_TRANSLATIONS", "").split())
failures = []


def messages(path):
    """Active messages by (context, source, disambiguation)."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") in ("vanished", "obsolete"):
                continue
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message
    return found


def placeholders(text):
    return set(re.findall(r"%(?:[1-9][0-9]?|n|L[1-9])", text or ""))


def access_key(text):
    """The letter after a single '&', or None; '&&' is a plain ampersand."""
    match = re.search(r"(?<!&)(?:&&)*&([^&\s])", text or "")
    return match.group(1).casefold() if match else None


def translations_of(message):
    translation = message.find("translation")
    if translation is None:
        return []
    forms = translation.findall("numerusform")
    return [form.text or "" for form in forms] if forms else [translation.text or ""]


def unfinished(message):
    translation = message.find("translation")
    return (translation is None or translation.get("type") == "unfinished"
            or not all(text.strip() for text in translations_of(message)))


def label(key):
    context, source, disambiguation = key
    return f"{context}: \"{source}\"" + (f" ({disambiguation})" if disambiguation else "")


RIGHT_TO_LEFT = {"ar", "fa", "he"}
DIRECTION_MARKS = "\u200f\u061c\u202b\u202e\u2067"  # RLM, ALM, RLE, RLO, RLI


def starts_left_to_right(text, latin_placeholders):
    """Whether the first strongly directed character is a left-to-right one;
    a placeholder counts as Latin when its note says it is a host name."""
    text = text.replace("&", "")
    for position, char in enumerate(text):
        if char == "%" and re.match(r"%(?:[1-9]|n|L)", text[position:]):
            if latin_placeholders:
                return True
            continue
        kind = unicodedata.bidirectional(char)
        if kind == "L":
            return True
        if kind in ("R", "AL"):
            return False
    return False


def check_keys(language, shown):
    """shown: key -> (text as shown, scopes)."""
    by_scope = {}
    for key, (text, scopes) in shown.items():
        letter = access_key(text)
        for scope in scopes:
            if letter:
                by_scope.setdefault(scope, {}).setdefault(letter, []).append(key)
    for scope, letters in sorted(by_scope.items()):
        for letter, keys in sorted(letters.items()):
            if len(keys) > 1:
                failures.append(f"{language}: access key '{letter}' twice in {scope}: "
                                + ", ".join(label(k) for k in keys))


english_checked = False
for path in committed_files:
    file_name = os.path.basename(path)
    language = file_name[len("qelvaris_"):-len(".ts")]
    committed = messages(path)
    fresh = messages(os.path.join(fresh_folder, file_name))

    for key in sorted(fresh.keys() - committed.keys()):
        failures.append(f"{language}: stale, lacks {label(key)} (run the update_translations target)")
    for key in sorted(committed.keys() - fresh.keys()):
        failures.append(f"{language}: stale, keeps {label(key)} that the program no longer has")
    for key in sorted(fresh.keys() & committed.keys()):
        for field in ("extracomment", "extra-keys"):
            if fresh[key].findtext(field) != committed[key].findtext(field):
                failures.append(f"{language}: stale translator note ({field}) of {label(key)}")

    shown = {}
    english = {}
    for key, message in committed.items():
        scopes = (message.findtext("extra-keys") or "").split()
        source = message.findtext("source")
        english[key] = (source, scopes)
        texts = translations_of(message)
        if unfinished(message):
            if language in finished or "all" in finished:
                failures.append(f"{language}: untranslated {label(key)}")
            shown[key] = (source, scopes)
            continue
        wanted = placeholders(source)
        for text in texts:
            if message.get("numerus") == "yes":
                wanted_here, found = wanted - {"%n"}, placeholders(text) - {"%n"}
            else:
                wanted_here, found = wanted, placeholders(text)
            if wanted_here - found:
                failures.append(f"{language}: {label(key)} loses {' '.join(sorted(wanted_here - found))}: \"{text}\"")
            if found - wanted:
                failures.append(f"{language}: {label(key)} brings {' '.join(sorted(found - wanted))}: \"{text}\"")
            if access_key(source) and not access_key(text):
                failures.append(f"{language}: {label(key)} loses its access key: \"{text}\"")
            # Without a mark first, a sentence that starts with a Latin word
            # is laid out left to right in a right-to-left window.
            if (language.split("_")[0] in RIGHT_TO_LEFT and source != "QT_LAYOUT_DIRECTION"
                    and starts_left_to_right(text, "host name" in (message.findtext("extracomment") or ""))
                    and not text.startswith(tuple(DIRECTION_MARKS))):
                failures.append(f"{language}: {label(key)} starts with a Latin word and no right-to-left mark: \"{text}\"")
        shown[key] = (texts[0], scopes)
    check_keys(language, shown)
    if not english_checked:
        check_keys("English", english)
        english_checked = True

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
EOF
