/*
 * Puts a refusal in a modal box, returning once it is dismissed.
 */
#include "ui/ShowRefusal.h"

#include "core/calibration/Refusal.h"

#include <wx/msgdlg.h>

void ShowRefusal(const Refusal& refusal)
{
    wxMessageBox(refusal.message, refusal.caption, refusal.flags);
}
