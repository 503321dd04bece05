#include "ProjectManager.h"

bool ProjectManager::GetShowedCssFile(int iInterfaceID, int& iFileID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr ||
        !m_pNeighbours->GetEditor2FileID(iInterfaceID, iFileID))
        return false;
    bool bCss = false;
    return iFileID != -1 && IsCssFile(iFileID, bCss) && bCss;
}
