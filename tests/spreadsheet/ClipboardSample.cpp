// Writes the two forms in which the copy button puts a fixed points table on the clipboard into
// a directory: table.html (the HTML) and table.txt (the text), both UTF-8.
// scripts/spreadsheet-test.sh imports the HTML into a spreadsheet and checks it against the text.

#include "calc/Calculation.h"
#include "core/calibration/PointRows.h"
#include "core/report/ClipboardHtml.h"

#include <wx/string.h>

#include <cstdio>
#include <fstream>
#include <limits>
#include <string>

namespace
{

// The row the program stores for a point with these results.
PointRow Point(double load, double error, double uncertainty, const char* unit)
{
    CCalculation calculation;
    calculation.verCurrentLoad = load;
    calculation.verResultError = error;
    calculation.verExtUncertainity = uncertainty;
    return PointRowOf(calculation, unit);
}

bool Write(const std::string& path, const wxString& text)
{
    const std::string bytes = text.utf8_string();
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    file.close();
    return bool(file);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    const PointRows rows = {
        Point(100.002, -0.0003, 0.000061, "g"),
        // "0.000000 mg" and "-0.000000 mg": values rounded away.
        Point(1234567.25, 0.0000004, -0.0000004, "mg"),
        Point(0.5, 0.000001, 0.0000026, "kg"),
        Point(1e12, -1.2345678, std::numeric_limits<double>::infinity(), "t"),
        // Texts that are no numbers of the table stay texts: a number without its unit (which a
        // Polish spreadsheet takes for text, unlike an English one), markup characters and
        // letters beyond ASCII.
        {"100.002000", "a & b <c>", L"Obci\u0105\u017cenie"},
    };
    const std::string directory = argv[1];
    if (!Write(directory + "/table.html", ClipboardHtml(rows)) ||
        !Write(directory + "/table.txt", ClipboardText(rows)))
    {
        std::fprintf(stderr, "cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
