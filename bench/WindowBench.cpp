// A user's action at the scale of a long day, through the real main window: from the reading's
// OK to the refreshed window and the written journal. Needs a display (run under xvfb-run).

#include "app/GravikApp.h"
#include "bench/LongDay.h"
#include "calc/Calculation.h"
#include "calc/Weight.h"
#include "support/SimulatedBalance.h"
#include "ui/main/MainFrm.h"

#include <benchmark/benchmark.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/textctrl.h>

namespace
{

// The application's objects without its window: each benchmark builds its own.
class BenchApp : public GravikApp
{
public:
    bool OnInit() override
    {
        SetExitOnFrameDelete(false);
        m_pWeight = new CWeight;
        m_pCalculation = new CCalculation;
        return true;
    }
};

// A main window holding a long day's calibration, keeping its journal in a scratch folder.
class LongDayWindow
{
public:
    LongDayWindow()
        : m_state(wxFileName::CreateTempFileName("gravik-bench-window-"))
    {
        wxRemoveFile(m_state);
        frame = CreateMainWindow();
        frame->Show(true);
        frame->KeepJournal(m_state);
        if (!frame->Model().Replace(LongDay()))
            wxAbort();
        frame->Update();
    }

    ~LongDayWindow()
    {
        frame->Destroy();
        wxTheApp->ProcessIdle();
        wxFileName::Rmdir(m_state, wxPATH_RMDIR_RECURSIVE);
    }

    MainFrm* frame;

private:
    wxString m_state;
};

// What the reading's OK sets off: the model takes it, the engine recalculates, the list gets its
// row, every result is shown anew, the journal is written, and the window is drawn again.
void BM_ReadingAddedToALongDay(benchmark::State& state)
{
    LongDayWindow window;
    CalibrationModel& model = window.frame->Model();
    for (auto _ : state)
    {
        if (!model.AddReading("5020,03"))
            state.SkipWithError("the reading was refused");
        window.frame->Update();
        state.PauseTiming();
        model.DeleteReading(model.Entered().readings.size() - 1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReadingAddedToALongDay)->Unit(benchmark::kMillisecond)->UseRealTime();

// A column of 1,000 readings pasted into "Pomiar:" on a long day's point of 10,000: from the
// paste to the rows in the list and the written journal. The column is on the clipboard before.
void BM_ThousandReadingsPastedIntoALongDay(benchmark::State& state)
{
    LongDayWindow window;
    wxString column;
    for (int i = 0; i < 1000; ++i)
        column << "5020," << (i % 10) << "0\n";
    if (!wxTheClipboard->Open())
    {
        state.SkipWithError("no clipboard");
        return;
    }
    wxTheClipboard->SetData(new wxTextDataObject(column));
    wxTheClipboard->Close();
    CalibrationModel& model = window.frame->Model();
    const std::size_t before = model.Entered().readings.size();
    for (auto _ : state)
    {
        wxClipboardTextEvent paste(wxEVT_TEXT_PASTE, window.frame->tcQuickReading->GetId());
        paste.SetEventObject(window.frame->tcQuickReading);
        window.frame->tcQuickReading->GetEventHandler()->ProcessEvent(paste);
        window.frame->Update();
        state.PauseTiming();
        if (model.Entered().readings.size() != before + 1000)
            state.SkipWithError("the paste was not stored whole");
        if (!model.Replace(LongDay()))
            wxAbort();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ThousandReadingsPastedIntoALongDay)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5)
    ->Repetitions(5);

// A stable line arriving at the balance's port, to the reading in the list and the journal: the
// link's thread reads and splits it, the window's thread takes it from its queue, reads it and
// adds it through the model, as above. The median of the repetitions is the figure to hold.
void BM_BalanceLineToReadingInALongDay(benchmark::State& state)
{
    LongDayWindow window;
    SimulatedBalance balance(BalanceProtocol::MtSics,
                             wxFileName::CreateTempFileName("gravik-bench-balance-").utf8_string());
    const wxString fault = window.frame->ConnectBalance(
        {balance.Path(), BalanceProtocol::MtSics, 9600, Framing::Bits8N1});
    if (!fault.empty())
    {
        state.SkipWithError(fault.utf8_str());
        return;
    }
    CalibrationModel& model = window.frame->Model();
    const std::size_t before = model.Entered().readings.size();
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    for (auto _ : state)
    {
        balance.Send("S S    5020.03 g");
        // The window's thread sleeps in its event loop, as it does while the user waits, and
        // wakes for the link's event: a busy wait would take a core from the link's thread.
        while (model.Entered().readings.size() == before)
        {
            loop.Dispatch();
            wxTheApp->ProcessPendingEvents();
        }
        window.frame->Update();
        state.PauseTiming();
        model.DeleteReading(before);
        state.ResumeTiming();
    }
    window.frame->DisconnectBalance();
}
BENCHMARK(BM_BalanceLineToReadingInALongDay)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv))
        return 1;
    wxTheApp->CallOnInit();
    benchmark::RunSpecifiedBenchmarks();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
