#include "core/record/JournalFile.h"

#include "calc/Numbers.h"
#include "core/files/DurableFile.h"
#include "core/files/FileAside.h"
#include "core/files/FileFaults.h"
#include "core/files/FileText.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// More programs at once than any bench holds.
constexpr int kSlots = 64;

const char kKeptPrefix[] = "kept-";

// The names in `folder` that match `pattern`, sorted.
std::vector<wxString> Names(const wxString& folder, const wxString& pattern)
{
    std::vector<wxString> names;
    wxDir dir;
    if (!wxDirExists(folder) || !dir.Open(folder))
        return names;
    wxString name;
    for (bool more = dir.GetFirst(&name, pattern, wxDIR_FILES | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

JournalFile::JournalFile(const wxString& folder)
    : m_folder(folder)
{
    wxString reason;
    if (!m_folder.empty() && MakePrivateFolder(m_folder, reason))
        TakeSlot(true);
}

JournalFile::~JournalFile() = default;

wxString JournalFile::SlotPath(int slot, const char* extension) const
{
    return wxFileName(m_folder, "journal-" + FormatInt(slot), extension).GetFullPath();
}

bool JournalFile::TakeSlot(bool leftoverFirst)
{
    // A leftover's slot is free once its program has ended; an empty slot is free unless a
    // running program holds it. A slot is checked again once held: its program may have ended
    // since, leaving its journal behind.
    for (const bool withLeftover : {true, false})
    {
        if (withLeftover && !leftoverFirst)
            continue;
        for (int slot = 1; slot <= kSlots; ++slot)
        {
            const wxString path = SlotPath(slot, "json");
            if (wxFileExists(path) != withLeftover)
                continue;
            std::unique_ptr<FileLock> lock = FileLock::Take(SlotPath(slot, "lock"));
            if (!lock)
                continue;
            const bool leftover = wxFileExists(path);
            if (leftover && !leftoverFirst)
                continue;
            m_lock = std::move(lock);
            m_path = path;
            m_leftover = leftover;
            // What a write cut short by a crash left beside the journal.
            wxLogNull quiet;
            const wxString journalName = wxFileName(path).GetFullName();
            for (const wxString& name : Names(m_folder, journalName + ".*"))
                wxRemoveFile(wxFileName(m_folder, name).GetFullPath());
            return true;
        }
    }
    return false;
}

JournalRead JournalFile::ReadLeftover() const
{
    std::string text;
    JournalRead read;
    if (!ReadFileText(m_path, kMaxJournalBytes, text, read.fault))
        return read;
    return ReadJournal(text);
}

wxString JournalFile::KeepLeftoverAside(const wxDateTime& changed)
{
    wxLogNull quiet;
    const wxDateTime when = changed.IsValid() ? changed : wxFileName(m_path).GetModificationTime();
    const wxString kept = MoveToFreeName(
        m_path, m_folder, kKeptPrefix + (when.IsValid() ? AsideStamp(when) : wxString("unknown")));
    m_leftover = false;
    if (kept.empty())
    {
        // The leftover stays where it is, and its slot with it.
        const wxString left = m_path;
        m_lock.reset();
        m_path.clear();
        return left;
    }

    // The oldest go, but never the one just put aside, however old its time.
    std::vector<wxString> keptNames = Names(m_folder, wxString(kKeptPrefix) + "*.json");
    keptNames.erase(std::remove(keptNames.begin(), keptNames.end(), wxFileName(kept).GetFullName()),
                    keptNames.end());
    for (std::size_t i = 0; i + kKeptJournals <= keptNames.size(); ++i)
        wxRemoveFile(wxFileName(m_folder, keptNames[i]).GetFullPath());
    return kept;
}

bool JournalFile::Write(const Calibration& calibration, const wxDateTime& changed,
                        const wxString& file, wxString& reason)
{
    if (!m_lock)
    {
        if (m_folder.empty())
        {
            reason = kNoUserDataFolder;
            return false;
        }
        if (!MakePrivateFolder(m_folder, reason))
            return false;
        if (!TakeSlot(false))
        {
            reason = L"wszystkie miejsca na zapis są zajęte";
            return false;
        }
    }
    return ReplaceFileAtomically(m_path, JournalText(calibration, changed, file),
                                 FileReaders::OwnerOnly, reason);
}

void JournalFile::Remove()
{
    if (m_path.empty() || m_leftover)
        return;
    wxLogNull quiet;
    wxRemoveFile(m_path);
}
