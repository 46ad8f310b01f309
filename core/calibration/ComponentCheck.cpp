/*
 * Vets one typed uncertainty component, taking the name first, then the value, then the degrees of
 * freedom, and returning at the first failure.
 */
#include "core/calibration/ComponentCheck.h"

#include "calc/Numbers.h"

#include <wx/defs.h>

namespace
{

Refusal Refuse(const wxString& message)
{
    return {message, kComponentCaption, wxICON_INFORMATION};
}

} // namespace

const wchar_t kComponentCaption[] = L"Składnik niepewności";

std::optional<Refusal> CheckComponent(const UncertaintyComponent& component)
{
    // Trimming a copy at both ends makes a name of blanks count as missing, while the component
    // keeps its name as typed.
    if (wxString(component.name).Trim(true).Trim(false).empty())
        return Refuse(L"Nazwa składnika niepewności nie może być pusta.");
    const ParsedNumber value = ReadNumber(component.value);
    if (!value.ok)
        return Refuse(L"Niepoprawna wartość składnika niepewności.");
    if (value.value < 0.0)
        return Refuse(L"Wartość składnika niepewności nie może być ujemna.");
    // Tested untrimmed: a field of blanks is not empty here and goes on to ReadNumber.
    if (component.degreesOfFreedom.empty())
        return std::nullopt;
    const ParsedNumber degrees = ReadNumber(component.degreesOfFreedom);
    if (!degrees.ok)
        return Refuse(L"Niepoprawna liczba stopni swobody.");
    if (degrees.value < 1.0)
        return Refuse(L"Liczba stopni swobody nie może być mniejsza od 1.");
    return std::nullopt;
}
