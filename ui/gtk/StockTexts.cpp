// GTK labels the buttons of its message boxes, of its file chooser, and the toolkit's buttons
// with a standard identifier, from its stock items, which it translates through its own
// catalogue into the desktop's language: any language, and English in the "C" locale. They are
// the program's own buttons, Polish like the rest of it: the items are registered again under the
// toolkit's translated texts.

#include "ui/look/StockTexts.h"

#include <wx/defs.h>
#include <wx/stockitem.h>
#include <wx/string.h>

#include <gtk/gtk.h>

void TranslatePlatformStockButtons()
{
    const wxWindowID ids[] = {wxID_OK,    wxID_CANCEL, wxID_YES,  wxID_NO,  wxID_CLOSE,
                              wxID_APPLY, wxID_HELP,   wxID_OPEN, wxID_SAVE};
    for (wxWindowID id : ids)
    {
        const char* stockId = wxGetStockGtkID(id);
        if (!stockId)
            continue;
        // A button ends its dialog: no ellipsis, as "Open..." has in a menu.
        wxString label = wxGetStockLabel(id, wxSTOCK_WITH_MNEMONIC | wxSTOCK_WITHOUT_ELLIPSIS);
        // GTK's mnemonic mark is "_" where the toolkit's is "&".
        label.Replace("_", "__");
        label.Replace("&", "_");
        const wxScopedCharBuffer utf8 = label.utf8_str();
        GtkStockItem item = {const_cast<gchar*>(stockId), const_cast<gchar*>(utf8.data()),
                             GdkModifierType(0), 0, nullptr};
        // Stock items are deprecated, but GTK 3 still draws these buttons from them.
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        gtk_stock_add(&item, 1);
        G_GNUC_END_IGNORE_DEPRECATIONS
    }
}
