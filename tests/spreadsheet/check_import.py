#!/usr/bin/env python3
"""Checks the clipboard's HTML table against the clipboard's text of the same table, and a
spreadsheet's import of that HTML (saved as flat ODF).

    check_import.py DIRECTORY     (holding table.txt, table.html and table.fods)

Every cell that shows a number as the table writes it ("%f", a blank, a unit) must have arrived
as a float cell holding exactly that number; every other cell as a string cell showing its text.
The import must have run in a Polish locale, where a number with a decimal point is no number.

Excel is not at hand: its attributes are checked as an HTML and CSS reader sees them. A number
cell's "x:num" must be the number LibreOffice got, and its "mso-number-format", once read as a
CSS string, the format of six decimals and the unit.
"""
import html.parser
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


class Cells(html.parser.HTMLParser):
    """The attributes of each <td>, entities decoded, row by row."""

    def __init__(self):
        super().__init__()
        self.rows = []

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.rows.append([])
        elif tag == "td":
            self.rows[-1].append(dict(attrs))


def css_string(style, name):
    """The value of property `name` in an inline style, a quoted CSS string, unescaped."""
    found = re.fullmatch(r"%s:(['\"])(.*)\1" % re.escape(name), style or "")
    if not found:
        return None

    def unescape(match):
        if match[1]:
            return chr(int(match[1], 16))
        return match[2]

    return re.sub(r"\\(?:([0-9a-fA-F]{1,6})[ \t\n]?|(.))", unescape, found[2])


def excel_attributes(cell, text, lo_value):
    """Whether a cell of the HTML carries what Excel reads, exactly when it shows a number."""
    number = NUMBER.fullmatch(text)
    if not number:
        return "x:num" not in cell and "style" not in cell
    return (
        cell.get("x:num") == cell.get("sdval")
        and lo_value is not None
        and float(cell["x:num"]) == float(lo_value)
        and css_string(cell.get("style"), "mso-number-format") == '0.000000 "%s"' % number[2]
    )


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


def main(directory):
    with open(directory + "/table.txt", encoding="utf-8", newline="") as f:
        expected = [line.split("\t") for line in f.read().split("\r")[:-1]]
    cells = Cells()
    with open(directory + "/table.html", encoding="ascii") as f:
        cells.feed(f.read())
    document = ET.parse(directory + "/table.fods").getroot()

    languages = {
        (attribute(p, "fo:language"), attribute(p, "fo:country"))
        for p in document.iterfind(".//style:default-style/style:text-properties", NS)
    }
    if ("pl", "PL") not in languages:
        print("FAIL: the import did not run in a Polish locale: %s" % sorted(languages, key=str))
        return 1

    rows = imported_rows(document)
    passed = failed = 0
    if not len(rows) == len(cells.rows) == len(expected):
        print("FAIL: %d rows imported from %d in the HTML, %d copied"
              % (len(rows), len(cells.rows), len(expected)))
        failed += 1
    for r, (row, html_row, texts) in enumerate(zip(rows, cells.rows, expected), 1):
        if not len(row) == len(html_row) == len(texts):
            print("FAIL: row %d has %d cells imported from %d, %d copied"
                  % (r, len(row), len(html_row), len(texts)))
            failed += 1
            continue
        for c, (cell, html_cell, text) in enumerate(zip(row, html_row, texts), 1):
            kind = attribute(cell, "office:value-type")
            value = attribute(cell, "office:value")
            number = NUMBER.fullmatch(text)
            if number:
                ok = kind == "float" and value is not None and float(value) == float(number[1])
                got = "%s %s" % (kind, value)
            else:
                ok = kind == "string" and shown(cell) == text
                got = "%s %r" % (kind, shown(cell))
            excel = excel_attributes(html_cell, text, value)
            print("%s: row %d, cell %d: %r arrived as %s, shown as %r; for Excel %s"
                  % ("ok" if ok and excel else "FAIL", r, c, text, got, shown(cell),
                     html_cell.get("x:num", "text") if excel else "WRONG: %s" % html_cell))
            passed += ok and excel
            failed += not (ok and excel)
    print("spreadsheet: %d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
