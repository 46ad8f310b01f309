#ifndef GRAVIK_TESTS_UNIT_USERFILEFOLDER_H
#define GRAVIK_TESTS_UNIT_USERFILEFOLDER_H

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>
#include <string>
#include <vector>

// A file of the user's own (settings, the standards library) in its folder, two levels below a
// scratch folder that do not exist yet: saving must make them, and loading must bear their
// absence. The scratch folder goes with the test.
class UserFileFolder : public ::testing::Test
{
protected:
    // `prefix` names the scratch folder, `level` the folder above the program's own, `name` the
    // file.
    UserFileFolder(const char* prefix, const char* level, const char* name)
        : m_prefix(prefix),
          m_level(level),
          m_name(name)
    {
    }

    void SetUp() override
    {
        dir = wxFileName::CreateTempFileName(m_prefix);
        ASSERT_FALSE(dir.empty());
        ASSERT_TRUE(wxRemoveFile(dir));
        folder = wxFileName(dir + "/" + m_level, "gravik").GetFullPath();
        path = Path(m_name);
    }

    void TearDown() override { wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE); }

    wxString Path(const wxString& name) const { return wxFileName(folder, name).GetFullPath(); }

    // The names in the folder, sorted.
    std::vector<wxString> Names() const
    {
        std::vector<wxString> names;
        wxDir listing(folder);
        wxString name;
        for (bool more = listing.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); more;
             more = listing.GetNext(&name))
            names.push_back(name);
        std::sort(names.begin(), names.end());
        return names;
    }

    // Writes `bytes` as the file, making its folder first.
    void Put(const std::string& bytes)
    {
        ASSERT_TRUE(wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL));
        wxFFile file(path, "wb");
        ASSERT_TRUE(file.IsOpened());
        ASSERT_TRUE(file.Write(bytes.data(), bytes.size()) == bytes.size());
    }

    wxString dir;
    wxString folder;
    wxString path;

private:
    const char* m_prefix;
    const char* m_level;
    const char* m_name;
};

#endif // GRAVIK_TESTS_UNIT_USERFILEFOLDER_H
