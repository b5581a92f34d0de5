#!/usr/bin/env python3
"""Writes Balloon Man's graded word file, content/spell.bil, from the word lists here.

One list per grade (kindergarten.txt, grade1.txt ... grade6.txt): 200 words each, one per
line, in capitals, sorted. Every word is checked before anything is written:
  - 2 to 15 characters, only A-Z, the apostrophe and the hyphen;
  - in one grade only;
  - found in the system's American English word list (/usr/share/dict/american-english,
    Debian's wamerican), without regard to case; a hyphenated word part by part.

The file is 70 fixed records of 315 bytes with no header and no line ends: record r
(from 1) holds 21 fields of 15 bytes; field 0 is blank, fields 1 to 20 hold one word each,
left-aligned and filled out with blanks. Grade g owns records 10g+1 to 10g+10, filled in
the list's order, record by record, field by field.

Usage: python3 make_spellbil.py [output file]   (default: the project's content/spell.bil)
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
GRADES = ["kindergarten", "grade1", "grade2", "grade3", "grade4", "grade5", "grade6"]
DICTIONARY = "/usr/share/dict/american-english"
WORDS_PER_GRADE = 200
FIELD = 15
FIELDS = 21
WORD_SHAPE = re.compile(r"^[A-Z'-]{2,15}$")


def read_grade(name):
    with open(os.path.join(HERE, name + ".txt"), encoding="ascii") as f:
        return [line.strip() for line in f if line.strip()]


def check(lists, dictionary):
    problems = []
    owner = {}
    for grade, words in enumerate(lists):
        if len(words) != WORDS_PER_GRADE:
            problems.append(f"{GRADES[grade]}: {len(words)} words, not {WORDS_PER_GRADE}")
        if words != sorted(words):
            problems.append(f"{GRADES[grade]}: not sorted")
        for word in words:
            if not WORD_SHAPE.match(word):
                problems.append(f"{GRADES[grade]}: {word!r} is not 2-15 of A-Z ' -")
            if word in owner:
                problems.append(f"{word} is in {GRADES[owner[word]]} and {GRADES[grade]}")
            owner[word] = grade
            if not all(part.lower() in dictionary for part in word.split("-")):
                problems.append(f"{GRADES[grade]}: {word} is not in the dictionary")
    return problems


def spell_bil(lists):
    out = bytearray()
    for words in lists:
        for record in range(10):
            out += b" " * FIELD
            for field in range(1, FIELDS):
                word = words[record * 20 + field - 1]
                out += word.encode("ascii").ljust(FIELD, b" ")
    return bytes(out)


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "content", "spell.bil")
    with open(DICTIONARY, encoding="utf-8", errors="replace") as f:
        dictionary = {line.strip().lower() for line in f}
    lists = [read_grade(name) for name in GRADES]
    problems = check(lists, dictionary)
    if problems:
        sys.exit("\n".join(problems))
    data = spell_bil(lists)
    assert len(data) == 70 * 315
    with open(target, "wb") as f:
        f.write(data)
    print(f"wrote {target}: {len(data)} bytes")


if __name__ == "__main__":
    main()
