#include "screenshots/Pictures.h"

#include "gui/MainFrmDrivers.h"
#include "screenshots/PictureFolder.h"

#include "core/library/StandardsLibrary.h"
#include "ui/main/MainFrm.h"

#include <wx/bmpbuttn.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <initializer_list>

namespace
{

// Every page, of a small calibration.
void Pages(MainFrm* frame, const PictureFolder& folder)
{
    CalibrateSamplePoints(frame);

    const char* const names[] = {"page-0-scale", "page-1-standards", "page-2-readings",
                                 "page-3-current-point", "page-4-all-points"};
    for (int page = 0; page < 5; ++page)
    {
        frame->nbWizard->ChangeSelection(page);
        folder.Save(frame, names[page]);
    }
}

// The scale page with what it warns of: load limits at odds, and a unit changed over readings.
void ScalePageWarnings(MainFrm* frame, const PictureFolder& folder)
{
    FillScale(frame, "300", "220", "0.001");
    ASSERT_TRUE(frame->Model().AddReading("100.001"));
    SelectUnit(frame, 0);
    folder.Save(frame, "page-0-scale-warnings");
}

// The prompt for a reading, with one typed.
void ReadingDialog(MainFrm* frame, const PictureFolder& folder)
{
    AnswerInRealLoops answers({[&folder](wxDialog* dialog) {
        WaitFor("the dialog shown on screen", [dialog] { return dialog->IsShownOnScreen(); });
        auto* reading = dynamic_cast<wxTextEntryDialog*>(dialog);
        ASSERT_NE(reading, nullptr);
        reading->SetValue("150.002");
        folder.Save(dialog, "reading-dialog");
        EndDialog(dialog, wxID_CANCEL);
    }});
    Click(frame->btAddMeas);
}

// "Pomiary" with a reading in another unit refused in its quick field.
void ReadingsPageRefusal(MainFrm* frame, const PictureFolder& folder)
{
    ASSERT_TRUE(frame->Model().AddReading("100.002"));
    frame->nbWizard->ChangeSelection(2);
    TypeInto(frame->tcQuickReading, "100,0023 kg");
    PressKey(WXK_RETURN, [frame] { return frame->stReadingRefusal->IsShown(); });
    folder.Save(frame, "page-2-readings-refusal");
}

// A question in the toolkit's own message box, over the window that asks it.
void QuestionBox(MainFrm* frame, const PictureFolder& folder)
{
    AnswerInRealLoops answers({[frame, &folder](wxDialog* box) {
        // The box tells nobody when it is drawn.
        PumpEvents(300);
        // The native box has no place of its own in the toolkit: the window under it is pictured,
        // left where it is, under the box.
        folder.SaveAsShown(frame, "message-box");
        EndDialog(box, wxID_CANCEL);
    }});
    Click(frame->btVerificationPointNext);
}

// One weight of a set, as a certificate lists it.
LibraryStandard Weight(const wxString& marking, const wxString& nominalMass,
                       const wxString& unit = "g", const wxString& validUntil = "2099-12-31")
{
    return {marking, "A", nominalMass, unit, "F1", "0.00002", "0.00003", "2", "SW-1", validUntil};
}

// The library's window with a set of weights, the 20 g twice and one expired, and a load of the
// standards page made up from them.
void LibraryAndMadeUpLoad(MainFrm* frame, const PictureFolder& folder)
{
    StandardsLibrary library;
    for (const LibraryStandard& standard :
         {Weight("F1-100g", "100"), Weight("F1-50g", "50"), Weight("F1-20g", "20"),
          Weight("F1-20g*", "20"), Weight("F1-500mg", "500", "mg", "2026-10-01")})
        ASSERT_FALSE(library.Add(standard));
    wxString reason;
    ASSERT_TRUE(SaveStandardsLibrary(StandardsLibraryPath(), library, reason)) << reason;
    frame->KeepStandardsLibrary(StandardsLibraryPath());
    {
        AnswerInRealLoops answers({[&folder](wxDialog* dialog) {
            WaitFor("the dialog shown on screen", [dialog] { return dialog->IsShownOnScreen(); });
            folder.Save(dialog, "standards-library");
            EndDialog(dialog, wxID_CANCEL);
        }});
        wxCommandEvent chosen(wxEVT_MENU, MainFrm::ID_MNU_STANDARDSLIBRARY);
        chosen.SetEventObject(frame);
        frame->ProcessWindowEvent(chosen);
    }
    FillScale(frame, "0", "1000", "0.01");
    frame->tcVerCurrentLoad->SetValue("170");
    Click(frame->btMakeUpLoad);
    frame->nbWizard->ChangeSelection(1);
    folder.Save(frame, "page-1-standards-made-up");
}

} // namespace

void TakeMainWindowPictures(const PictureFolder& folder)
{
    using Picture = void (*)(MainFrm*, const PictureFolder&);
    for (const Picture take : {Pages, ScalePageWarnings, ReadingDialog, ReadingsPageRefusal,
                               QuestionBox, LibraryAndMadeUpLoad})
    {
        MainFrm* frame = OpenMainWindow();
        take(frame, folder);
        DestroyTopLevel(frame);
    }
}
