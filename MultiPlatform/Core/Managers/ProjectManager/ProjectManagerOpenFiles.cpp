#include "ProjectManager.h"

bool ProjectManager::GetShowedCssFile(int iInterfaceID, int& iFileID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr ||
        !m_pNeighbours->GetEditor2FileID(iInterfaceID, iFileID))
        return false;
    bool bCss = false;
    return iFileID != -1 && IsCssFile(iFileID, bCss) && bCss;
}

bool ProjectManager::ShowFile(int, int, bool, bool)
{
    return false;
}

bool ProjectManager::InsertOpenFile(int, int)
{
    return false;
}

bool ProjectManager::AsociatedActionsForImages(int, int)
{
    return false;
}

bool ProjectManager::AsociatedActionsForPreviewableFiles(int, int, bool, bool)
{
    return false;
}

bool ProjectManager::AsociatedActionsForNonPreviewableFiles(int, int, bool, bool)
{
    return false;
}

bool ProjectManager::CSFileInManagersForPreviewableFiles(int, int, bool, bool)
{
    return false;
}

bool ProjectManager::CSFileInManagersForNonPreviewableFiles(int, int, bool, bool)
{
    return false;
}

bool ProjectManager::DoCloseFile()
{
    return false;
}

bool ProjectManager::CloseFile(int, int, bool)
{
    return false;
}

bool ProjectManager::HideEditorForPreviewableFiles(int)
{
    return false;
}

bool ProjectManager::HideEditorForNonPreviewableFiles(int)
{
    return false;
}

bool ProjectManager::GetNextFileToOpen(int, int, int&)
{
    return false;
}

bool ProjectManager::IsFileOpenedInInterface(int, int)
{
    return false;
}

bool ProjectManager::SelectShowedFile(int)
{
    return false;
}
