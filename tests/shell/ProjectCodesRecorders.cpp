/*
 * Keeps the text log of the calls that recording receivers get. A recorder turns each argument
 * into text with Show and passes the line to the one shared log, which stores it and then runs the
 * test's hook; Joined gives a test all lines in order.
 */
#include "ProjectCodesRecorders.h"

#include <wx/bitmap.h>

#include <cstdio>

void CallLog::Add(const std::string& receiver, const std::string& method, const std::string& arguments)
{
    m_vLines.push_back(receiver + "." + method + "(" + arguments + ")");
    // The line is stored first, so the hook can find it in the log. It gets a reference into the
    // list and must not clear the log while using it.
    if (m_fnOnCall)
        m_fnOnCall(m_vLines.back());
}

void CallLog::Name(const void* pAddress, const std::string& name)
{
    m_mNames[pAddress] = name;
}

void CallLog::Forget(const void* pAddress)
{
    m_mNames.erase(pAddress);
}

std::string CallLog::NameOf(const void* pAddress) const
{
    // Addresses differ from run to run, so the log shows a given name, "null" or "unknown"
    // instead.
    if (pAddress == nullptr)
        return "null";
    auto it = m_mNames.find(pAddress);
    return it == m_mNames.end() ? "unknown" : it->second;
}

std::string CallLog::Joined() const
{
    std::string joined;
    for (const std::string& line : m_vLines)
        joined += (joined.empty() ? "" : "; ") + line;
    return joined;
}

CallLog& Calls()
{
    static CallLog log;
    return log;
}

std::string Show(int iValue)
{
    return std::to_string(iValue);
}

std::string Show(bool bValue)
{
    return bValue ? "true" : "false";
}

std::string Show(const std::string& text)
{
    // The quotes make an empty text visible as ''.
    return "'" + text + "'";
}

std::string Show(const void* pAddress)
{
    return Calls().NameOf(pAddress);
}

std::string Show(const wxBitmap& image)
{
    return std::to_string(image.GetWidth()) + "x" + std::to_string(image.GetHeight());
}

std::string Show(const RecentProjectList& projects)
{
    std::string shown = "[";
    for (const RecentProject& project : projects)
        shown += (shown.size() > 1 ? ", " : "") + project.ProjectName;
    return shown + "]";
}

void RecordingMainController::setMainLanguage(const std::string& name)
{
    Calls().Add(kName, "setMainLanguage", Show(name));
    // Unlike the other recorders here, this one also runs the real method.
    AppController::setMainLanguage(name);
}

void RecordingProjectController::showAndSelectFile(int iFileId, int inProject)
{
    Calls().Add(kName, "showAndSelectFile", Show(iFileId) + ", " + Show(inProject));
}

void RecordingProjectController::isImageObject(SImageQuestion& record)
{
    Calls().Add(kName, "isImageObject", Show(static_cast<const void*>(&record)));
    // A fixed answer that a sender can look for in its own record.
    record.bImage = true;
}
