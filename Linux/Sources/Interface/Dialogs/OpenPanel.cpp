/*
 * Runs a GTK file chooser as a panel whose choice is checked before its owner sees it. The
 * constructor fills the chooser from the setup and begin shows it. At OK, confirm reads
 * chosenPaths, opens a lone folder or shows the reason Refusal gives, and otherwise runs the OK
 * handler. That handler has to call close itself, or the panel stays up.
 */
#include "OpenPanel.h"

#include <gtk/gtk.h>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace
{

// The dot must come after the first character of the last component: "/a.b/c" and ".lwproj" give
// nothing, "x.tar.gz" gives "gz".
std::string PanelExtension(const std::string& sPath)
{
    const size_t iSlash = sPath.rfind('/');
    const size_t iStart = iSlash == std::string::npos ? 0 : iSlash + 1;
    const size_t iDot = sPath.rfind('.');
    return iDot == std::string::npos || iDot <= iStart ? std::string() : sPath.substr(iDot + 1);
}

std::string PanelItemName(const std::string& sPath)
{
    // The root "/" has nothing after its slash, so it is returned whole.
    const size_t iSlash = sPath.rfind('/');
    return iSlash == std::string::npos || sPath.size() == 1 ? sPath : sPath.substr(iSlash + 1);
}

gboolean HasPanelExtension(const GtkFileFilterInfo* pInfo, gpointer pExtension)
{
    // GTK passes a null filename for an item without a local path; such an item is filtered out.
    return pInfo->filename != nullptr &&
           g_ascii_strcasecmp(PanelExtension(pInfo->filename).c_str(), static_cast<const char*>(pExtension)) == 0;
}

FileChooserPanel::EFC_Kind PanelKind(const SOpenPanelSetup& setup)
{
    // Folder mode is for folders alone; a setup with neither flag falls back to open mode.
    return setup.bFiles || !setup.bFolders ? FileChooserPanel::EFC_Open : FileChooserPanel::EFC_Folder;
}

} // namespace

OpenPanel::OpenPanel(wxWindow* pParent, const SOpenPanelSetup& setup)
    : FileChooserPanel(pParent, PanelKind(setup), setup.sTitle, setup.sPrompt), m_Setup(setup)
{
    gtk_file_chooser_set_select_multiple(chooser(), setup.bMultiple);
    gtk_file_chooser_set_create_folders(chooser(), setup.bCreateFolders);
    if (!setup.sExtension.empty())
    {
        GtkFileFilter* pFilter = gtk_file_filter_new();
        gtk_file_filter_set_name(pFilter, ("*." + setup.sExtension).c_str());
        // GTK calls the filter long after this constructor, so it gets its own copy of the
        // extension, which g_free releases together with the filter.
        gtk_file_filter_add_custom(pFilter, GTK_FILE_FILTER_FILENAME, &HasPanelExtension,
                                   g_strdup(setup.sExtension.c_str()), g_free);
        gtk_file_chooser_add_filter(chooser(), pFilter);
    }
    setHeading(setup.sNameFieldLabel);
    showFolder(setup.sStartFolder);
    // Read back from the chooser, since the folder asked for may not be the one it shows.
    m_sStartFolder = folder();
}

OpenPanel* OpenPanel::chooseOne(wxWindow* pParent, const SOpenPanelSetup& setup,
                                std::function<void(const std::string& sPath)> fnChosen)
{
    // The caller's setup is copied and held to one item, so front() below is the whole answer.
    SOpenPanelSetup one = setup;
    one.bMultiple = false;
    auto* pPanel = new OpenPanel(pParent, one);
    pPanel->setOnOk(
        [fnChosen = std::move(fnChosen)](OpenPanel& panel)
        {
            const std::string sPath = panel.chosenPaths().front();
            panel.close();
            if (fnChosen)
                fnChosen(sPath);
        });
    pPanel->begin(pParent, {});
    return pPanel;
}

void OpenPanel::begin(wxWindow* pParent, EndFn fnEnd)
{
    beginPanel(pParent,
               [this, fnEnd = std::move(fnEnd)](int iCode)
               {
                   if (fnEnd)
                       fnEnd(*this, iCode);
               });
}

void OpenPanel::close()
{
    endPanel(wxID_OK);
}

void OpenPanel::cancel()
{
    endPanel(wxID_CANCEL);
}

std::vector<std::string> OpenPanel::chosenPaths() const
{
    std::vector<std::string> vPaths;
    GSList* pList = gtk_file_chooser_get_filenames(chooser());
    // The list and its strings belong to the caller: each path is copied before both are freed.
    for (GSList* pItem = pList; pItem != nullptr; pItem = pItem->next)
        vPaths.push_back(withoutTrailingSlash(static_cast<const char*>(pItem->data)));
    g_slist_free_full(pList, g_free);
    return vPaths;
}

bool OpenPanel::allows(const std::string& sPath) const
{
    std::string sMessage;
    return Refusal({sPath}, sMessage).empty();
}

void OpenPanel::confirm()
{
    const std::vector<std::string> vChosen = chosenPaths();
    // OK with nothing chosen is ignored, so handlers can take front() without a check.
    if (vChosen.empty())
        return;
    struct stat info {};
    // Only a single folder is opened; a folder among several items goes on to Refusal. As stat
    // follows links, a link to a folder opens too.
    if (!m_Setup.bFolders && vChosen.size() == 1 && stat(vChosen.front().c_str(), &info) == 0 && S_ISDIR(info.st_mode))
    {
        showFolder(vChosen.front());
        return;
    }
    std::string sMessage;
    const std::string sWhy = Refusal(vChosen, sMessage);
    if (!sWhy.empty())
    {
        showMessage(sMessage, sWhy);
        return;
    }
    // The handler may end the panel; the panel stays alive until the events
    // under way are done.
    if (OkFn fnOk = m_fnOk)
        fnOk(*this);
}

// The first item that fails decides: sMessage gets the headline and the return value the reason.
std::string OpenPanel::Refusal(const std::vector<std::string>& vPaths, std::string& sMessage) const
{
    for (const std::string& sPath : vPaths)
    {
        const std::string sQuoted = "\u201C" + PanelItemName(sPath) + "\u201D";
        struct stat info {};
        if (stat(sPath.c_str(), &info) != 0)
        {
            sMessage = sQuoted + " cannot be opened";
            return sPath + ": " + std::strerror(errno) + ".";
        }
        sMessage = sQuoted + " cannot be chosen here";
        if (S_ISDIR(info.st_mode) && !m_Setup.bFolders)
            return "Choose files, not folders.";
        if (!S_ISDIR(info.st_mode) && !m_Setup.bFiles)
            return "Choose a folder.";
        if (!S_ISDIR(info.st_mode) && !m_Setup.sExtension.empty() &&
            g_ascii_strcasecmp(PanelExtension(sPath).c_str(), m_Setup.sExtension.c_str()) != 0)
            return "Choose a file whose name ends in \u201C." + m_Setup.sExtension + "\u201D.";
    }
    // The headline was set before the checks of the last item, so it is cleared once all have
    // passed.
    sMessage.clear();
    return std::string();
}
