/*
 * Repeats a modal text prompt until the callback takes the reading or the user leaves it. A
 * refusal is shown in a message box, and the next round opens with the refused text.
 */
#include "ui/ReadingPrompt.h"

#include "ui/look/Accessibility.h"
#include "ui/look/CompactTheme.h"
#include "ui/look/WindowFrame.h"

#include <wx/msgdlg.h>
#include <wx/textdlg.h>

void AskForReading(wxWindow* parent, const wxString& unit, const wxString& typed, bool editing,
                   const std::function<ReadingCheck(const wxString&)>& store)
{
    const wxString caption = "Edycja pomiaru";
    const wxString prompt = "Podaj wynik pomiaru w [" + unit + "]";
    wxString given = typed;
    for (;;)
    {
        wxTextEntryDialog dialog(parent, prompt, caption, given, wxOK | wxCANCEL | wxCENTRE);
        MarkAsDialog(&dialog);
        FitWhenShown(&dialog);
        IgnoreFrameReportsWhileHidden(&dialog);
        if (dialog.ShowModal() != wxID_OK)
            return;
        // Only given changes from round to round; typed keeps the original, so returning to it
        // after a refusal also ends the edit without storing.
        given = dialog.GetValue();
        // Kept as it came, the reading is no change: nothing to journal, nothing left unsaved.
        if (editing && given == typed)
            return;
        const ReadingCheck reading = store(given);
        if (reading)
            return;
        wxMessageBox(reading.refusal, caption, wxICON_INFORMATION, parent);
    }
}
