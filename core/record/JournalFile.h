#ifndef GRAVIK_CORE_JOURNALFILE_H
#define GRAVIK_CORE_JOURNALFILE_H

#include "core/record/Journal.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <memory>

class FileLock;

// The journal of one running Gravik: a slot of the state folder (journal-N.json), held by a lock
// for as long as this object lives, so that two programs at once keep a journal each and neither
// ever takes, offers or overwrites the other's. A journal that a run which ended without closing
// left in a free slot is its leftover.
class JournalFile
{
public:
    // Takes a slot of `folder`: one with a leftover when there is one, else an empty one. When
    // the folder cannot be used yet, the first write tries again and takes an empty slot.
    explicit JournalFile(const wxString& folder);
    ~JournalFile();

    const wxString& Folder() const { return m_folder; }

    // The journal that a run which ended without closing left in the slot taken.
    bool HasLeftover() const { return m_leftover; }
    [[nodiscard]] JournalRead ReadLeftover() const;

    // Makes the leftover this run's journal: its calibration is restored, and later writes
    // replace it.
    void TakeOverLeftover() { m_leftover = false; }

    // Moves the leftover aside, named after the time of its last change (`changed`, or the
    // file's own time when that is unknown), and keeps the newest kKeptJournals of them. Returns
    // where it is now. Should the move fail, the slot is left to it and later writes take another.
    wxString KeepLeftoverAside(const wxDateTime& changed);

    // Replaces the slot's journal with `calibration`, changed last at `changed` and held in the
    // calibration file `file` (empty for none). On failure, the older journal stays whole and
    // `reason` says why, in Polish.
    [[nodiscard]] bool Write(const Calibration& calibration, const wxDateTime& changed,
                             const wxString& file, wxString& reason);

    // Removes the slot's journal: the calibration it kept ended with a normal close.
    void Remove();

    // How many journals put aside are kept, the newest ones.
    static constexpr int kKeptJournals = 10;

private:
    bool TakeSlot(bool leftoverFirst);
    wxString SlotPath(int slot, const char* extension) const;

    wxString m_folder;
    std::unique_ptr<FileLock> m_lock;
    wxString m_path;
    bool m_leftover = false;
};

#endif // GRAVIK_CORE_JOURNALFILE_H
