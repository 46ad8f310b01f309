#include "ui/look/StockTexts.h"

#include <wx/intl.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stockitem.h>
#include <wx/translation.h>

namespace
{

// A native message box may label its buttons through the platform's own catalogue, which
// follows the desktop's language. Labels given as texts come from the toolkit's. A box the
// program labelled itself (the hook runs as it is shown) keeps its labels; its other buttons come
// out Polish all the same: the Windows box then labels them all from the toolkit's texts, and
// GTK's stock items are registered again in Polish.
class PolishMessageBoxButtons : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        if (box && !box->HasCustomLabels())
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
