#!/usr/bin/env python3
"""Checks a spreadsheet's import of the clipboard's HTML table (saved as flat ODF, .fods)
against the clipboard's text of the same table.

    check_import.py TABLE.txt TABLE.fods

Every cell that shows a number as the table writes it ("%f", a blank, a unit) must have arrived
as a float cell holding exactly that number; every other cell as a string cell showing its text.
The import must have run in a Polish locale, where a number with a decimal point is no number.
"""
import re
import sys
import xml.etree.ElementTree as ET

NS = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "fo": "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0",
}
NUMBER = re.compile(r"(-?[0-9]+\.[0-9]{6}) (mg|g|kg|t)")


def attribute(element, name):
    prefix, local = name.split(":")
    return element.get("{%s}%s" % (NS[prefix], local))


def shown(cell):
    return "\n".join("".join(p.itertext()) for p in cell.findall("text:p", NS))


def imported_rows(document):
    rows = []
    for row in document.iterfind(".//table:table-row", NS):
        cells = []
        for cell in row.findall("table:table-cell", NS):
            repeat = int(attribute(cell, "table:number-columns-repeated") or 1)
            cells += [cell] * repeat
        while cells and attribute(cells[-1], "office:value-type") is None:
            cells.pop()
        rows.append(cells)
    while rows and not rows[-1]:
        rows.pop()
    return rows


def main(text_path, fods_path):
    with open(text_path, encoding="utf-8", newline="") as f:
        expected = [line.split("\t") for line in f.read().split("\r")[:-1]]
    document = ET.parse(fods_path).getroot()

    languages = {
        (attribute(p, "fo:language"), attribute(p, "fo:country"))
        for p in document.iterfind(".//style:default-style/style:text-properties", NS)
    }
    if ("pl", "PL") not in languages:
        print("FAIL: the import did not run in a Polish locale: %s" % sorted(languages, key=str))
        return 1

    rows = imported_rows(document)
    passed = failed = 0
    if len(rows) != len(expected):
        print("FAIL: %d rows imported, %d copied" % (len(rows), len(expected)))
        failed += 1
    for r, (row, texts) in enumerate(zip(rows, expected), 1):
        if len(row) != len(texts):
            print("FAIL: row %d has %d cells, %d copied" % (r, len(row), len(texts)))
            failed += 1
            continue
        for c, (cell, text) in enumerate(zip(row, texts), 1):
            kind = attribute(cell, "office:value-type")
            number = NUMBER.fullmatch(text)
            if number:
                value = attribute(cell, "office:value")
                ok = kind == "float" and value is not None and float(value) == float(number[1])
                got = "%s %s" % (kind, value)
            else:
                ok = kind == "string" and shown(cell) == text
                got = "%s %r" % (kind, shown(cell))
            print("%s: row %d, cell %d: %r arrived as %s, shown as %r"
                  % ("ok" if ok else "FAIL", r, c, text, got, shown(cell)))
            passed += ok
            failed += not ok
    print("spreadsheet: %d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
