#include "ui/look/StockTexts.h"

#include <wx/intl.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stockitem.h>
#include <wx/translation.h>

namespace
{

// A native message box may label its buttons through the platform's own catalogue, which
// follows the desktop's language. Labels given as texts come from the toolkit's.
class PolishMessageBoxButtons : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog))
        {
            box->SetYesNoCancelLabels(wxGetStockLabel(wxID_YES), wxGetStockLabel(wxID_NO),
                                      wxGetStockLabel(wxID_CANCEL));
            box->SetOKLabel(wxGetStockLabel(wxID_OK));
            box->SetHelpLabel(wxGetStockLabel(wxID_HELP));
        }
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

} // namespace

void UsePolishStockTexts()
{
    wxTranslations* translations = new wxTranslations;
    translations->SetLanguage(wxLANGUAGE_POLISH);
    translations->SetLoader(NewCatalogueLoader());
    // Without the catalogue the buttons merely stay English.
    translations->AddStdCatalog();
    wxTranslations::Set(translations);
    TranslatePlatformStockButtons();

    static PolishMessageBoxButtons messageBoxes;
    static bool registered = false;
    if (!registered)
        messageBoxes.Register();
    registered = true;
}
