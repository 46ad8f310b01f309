#include "screenshots/Pictures.h"

#include "gui/FilledIdentification.h"
#include "gui/MainFrmDrivers.h"
#include "screenshots/PictureFolder.h"
#include "support/ReportSamples.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "calc/Weight.h"
#include "core/calibration/CalibrationModel.h"
#include "core/files/DurableFile.h"
#include "core/report/ReportDocument.h"
#include "core/report/ReportPath.h"
#include "ui/CalibrationDataDlg.h"
#include "ui/ComponentDlg.h"
#include "ui/ComponentsPanel.h"
#include "ui/ReportFrm.h"
#include "ui/WeightDlg.h"

#include <wx/frame.h>

namespace
{

// Every entry filled.
void CalibrationDataDialog(const PictureFolder& folder)
{
    CalibrationDataDlg* dlg = new CalibrationDataDlg(nullptr, FilledIdentification());
    dlg->Show();
    WaitFor("the dialog shown on screen", [dlg] { return dlg->IsShownOnScreen(); });
    folder.Save(dlg, "calibration-data-dialog");
    DestroyTopLevel(dlg);
}

// A standard within a scale's load limits, in the style that the standards page passes.
void StandardDialog(const PictureFolder& folder)
{
    ResetAppObjects();
    wxGetApp().m_pCalculation->SetScaleParams(0.001, 0.1, 500);
    wxGetApp().m_pWeight->SetParams(200, -0.012, 0.0375, 2);
    WeightDlg* dlg = new WeightDlg(nullptr, 1, "Parametry wzorca", wxDefaultPosition, wxDefaultSize,
                                   wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX |
                                       wxDIALOG_NO_PARENT);
    dlg->Show();
    WaitFor("the dialog shown on screen", [dlg] { return dlg->IsShownOnScreen(); });
    folder.Save(dlg, "weight-dialog");
    DestroyTopLevel(dlg);
}

// A report of three rows, read from its file in a scratch working directory by the window in the
// style that the report button passes.
void ReportWindow(const PictureFolder& folder)
{
    const ScopedWorkingDirectory workingDirectory;
    const PointRows rows = {
        {"100.000000 g", "0.000125 g", "0.000058 g"},
        {"200.000000 g", "-0.000300 g", "0.000061 g"},
        {"500.000000 g", "0.000000 g", "0.000075 g"},
    };
    wxString reason;
    ASSERT_TRUE(ReplaceFileAtomically(kReportFileName, BuildReportDocument(CalibrationOf(rows)),
                                      FileReaders::AsAnyNewFile, reason))
        << reason;
    ReportFrm* frame = new ReportFrm(nullptr, 1, "Raport", wxDefaultPosition, wxDefaultSize,
                                     wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX |
                                         wxCLOSE_BOX | wxRESIZE_BORDER);
    frame->reportFileName = kReportFileName;
    frame->InitDialog();
    frame->Show(true);
    folder.Save(frame, "report-window");
    DestroyTopLevel(frame);
}

// The lab's components of a calibration in kilograms, one of each kind, in a frame of their own as
// the budget window holds them, and the dialog that edits the relative one.
void Components(const PictureFolder& folder)
{
    CCalculation engine;
    CalibrationModel model(engine);
    model.SetUnit("kg");
    const UncertaintyComponent relative{L"Konwekcja", ComponentKind::Relative, "0.5", ""};
    (void)model.AddComponent({L"Wypór powietrza", ComponentKind::Absolute, "0.00002", "10"});
    (void)model.AddComponent(relative);
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, L"Składniki");
    auto* panel = new ComponentsPanel(frame, model);
    frame->SetClientSize(panel->GetBestSize());
    // The dialog is centred on the frame: at the screen's corner it would reach past the edge.
    frame->Centre();
    frame->Show();
    WaitFor("the panel shown on screen", [panel] { return panel->IsShownOnScreen(); });
    folder.Save(frame, "components-panel");

    auto* dlg = new ComponentDlg(frame, "kg", relative,
                                 [](const UncertaintyComponent&) { return std::nullopt; });
    dlg->Show();
    WaitFor("the dialog shown on screen", [dlg] { return dlg->IsShownOnScreen(); });
    folder.Save(dlg, "component-dialog");
    DestroyTopLevel(dlg);
    DestroyTopLevel(frame);
}

} // namespace

void TakeWindowPictures(const PictureFolder& folder)
{
    CalibrationDataDialog(folder);
    StandardDialog(folder);
    ReportWindow(folder);
    Components(folder);
}
