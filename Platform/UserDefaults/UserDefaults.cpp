/*
 * Keeps named text values in a wxFileConfig that is loaded from the defaults file anew for each
 * call, so nothing is cached between calls. WriteText loads the old values, changes one and saves
 * the whole set through a temporary file.
 */
#include "UserDefaults.h"

#include "Paths/Paths.h"

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <memory>

namespace
{
// The file's values; a file that cannot be read gives an empty set.
std::unique_ptr<wxFileConfig> OpenDefaults(const std::string& file)
{
    wxFileInputStream stream(wxString::FromUTF8(file.c_str()));
    if (stream.IsOk())
        return std::unique_ptr<wxFileConfig>(new wxFileConfig(stream));
    wxMemoryInputStream empty("", 0);
    return std::unique_ptr<wxFileConfig>(new wxFileConfig(empty));
}
} // namespace

bool UserDefaults::ReadText(const std::string& name, std::string& value)
{
    std::string file;
    if (!Paths::GetUserDefaultsFile(file))
        return false;
    // Keeps wx from logging an error when the file cannot be opened.
    wxLogNull noLog;
    std::unique_ptr<wxFileConfig> pConfig = OpenDefaults(file);
    wxString text;
    if (!pConfig->Read(wxString::FromUTF8(name.c_str()), &text))
        return false;
    value = text.ToStdString(wxConvUTF8);
    return true;
}

bool UserDefaults::WriteText(const std::string& name, const std::string& value)
{
    std::string file;
    // The folder part keeps its slash: "/a/b/c" gives "/a/b/".
    if (!Paths::GetUserDefaultsFile(file) || !Paths::MakeFolder(file.substr(0, file.rfind('/') + 1), 0700))
        return false;
    wxLogNull noLog;
    std::unique_ptr<wxFileConfig> pConfig = OpenDefaults(file);
    if (!pConfig->Write(wxString::FromUTF8(name.c_str()), wxString::FromUTF8(value.c_str())))
        return false;
    wxTempFileOutputStream out(wxString::FromUTF8(file.c_str()));
    // Commit puts the temporary file in place only after a full save; without it the old file
    // stays.
    return pConfig->Save(out) && out.Commit();
}
