/*
 * Turns a field's text into a number and a flag, settling the empty case before anything is
 * parsed.
 */
#include "core/calibration/LiveField.h"

#include "calc/Numbers.h"

#include <limits>

LiveValue ReadLiveField(const wxString& text)
{
    if (text.empty())
        return {};
    const ParsedNumber number = ReadNumber(text);
    if (!number.ok)
        return {std::numeric_limits<double>::quiet_NaN(), true};
    return {number.value, false};
}
