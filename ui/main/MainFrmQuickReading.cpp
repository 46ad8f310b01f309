#include "ui/main/MainFrm.h"

#include "core/calibration/ReadingCheck.h"
#include "ui/look/CompactTheme.h"
#include "ui/look/UnreadableMark.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{

wxString ClipboardText()
{
    wxClipboardLocker open;
    wxTextDataObject text;
    if (!open || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || !wxTheClipboard->GetData(text))
        return {};
    return text.GetText();
}

} // namespace

// A reading typed into "Pomiar:" and Enter: stored, and the field emptied for the next; or
// refused, the text kept as typed to be put right, and why shown beside it.
void MainFrm::tcQuickReadingEnter(wxCommandEvent&)
{
    const ReadingCheck reading = m_model.AddReading(tcQuickReading->GetValue());
    if (reading)
    {
        tcQuickReading->Clear();
        return;
    }
    MarkRefused(tcQuickReading, reading.refusal);
    ShowStatusLine(stReadingRefusal, reading.refusal);
}

void MainFrm::tcQuickReadingUpdated(wxCommandEvent&)
{
    MarkRefused(tcQuickReading, wxEmptyString);
    ShowStatusLine(stReadingRefusal, wxEmptyString);
}

// Several lines pasted at once are that many readings, all stored or, when one is refused, none:
// a column copied from a balance's printout or a spreadsheet. One line is pasted into the field.
void MainFrm::tcQuickReadingPaste(wxClipboardTextEvent& event)
{
    const wxString text = ClipboardText();
    if (text.find_first_of("\r\n") == wxString::npos)
    {
        event.Skip();
        return;
    }
    const PastedReadings pasted = CheckPastedReadings(text, m_model.Entered().unit);
    ShowStatusLine(stReadingRefusal, pasted.refusal);
    // Each number passed the rule that the model applies, so all are stored, as one change: one
    // journal write and one refresh of the list for the whole paste.
    static_cast<void>(m_model.AddReadings(pasted.numbers));
}
