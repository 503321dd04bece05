/*
 * Forwards history calls to m_pHistorial and finds the path from which a resource should be
 * loaded. The m_bInitialized test stands first in each call, so the history object is not touched
 * before initialisation.
 */
#include "WebRenderManager.h"

#include "WebHistorial.h"

bool WebRenderManager::GetNextURL(std::string& sUrl)
{
    return m_bInitialized && m_pHistorial->GetNextURL(sUrl);
}

bool WebRenderManager::GetPreviousURL(std::string& sUrl)
{
    return m_bInitialized && m_pHistorial->GetPreviousURL(sUrl);
}

bool WebRenderManager::GetNextURLString(std::string& sUrl)
{
    return m_bInitialized && m_pHistorial->GetNextURLString(sUrl);
}

bool WebRenderManager::GetPreviousURLString(std::string& sUrl)
{
    return m_bInitialized && m_pHistorial->GetPreviousURLString(sUrl);
}

bool WebRenderManager::InsertURL(std::string sUrl)
{
    if (!m_bInitialized)
        return false;
    m_pHistorial->InsertURL(sUrl);
    return true;
}

bool WebRenderManager::ResetHistorial()
{
    return m_bInitialized && m_pHistorial->ResetHistorial();
}

bool WebRenderManager::CanGoBack()
{
    return m_bInitialized && m_pHistorial->CanGoBack();
}

bool WebRenderManager::CanGoForward()
{
    return m_bInitialized && m_pHistorial->CanGoForward();
}

// An unmodified file is loaded from its own path, a modified one from a temporary copy that holds
// the editor's text. An unknown path gives false and an empty result.
bool WebRenderManager::GetTempPathForResource(const std::string& sPath, std::string& sResult)
{
    if (!m_bInitialized)
        return false;
    sResult = sPath;
    int iFileID = -1;
    m_pNeighbours->GetFileID(sPath, iFileID);
    if (iFileID == -1)
    {
        sResult.clear();
        return false;
    }
    bool bModified = false;
    m_pNeighbours->IsModifiedFile(iFileID, bModified);
    if (!bModified)
        return true;
    long lLastEdit = 0;
    m_pNeighbours->GetFileLastModificationDate(iFileID, lLastEdit);
    auto found = m_mTempResources.find(iFileID);
    if (found == m_mTempResources.end())
    {
        STempResourcePath request{sPath, std::string(), iFileID};
        Send(EWM_GetTempResourcePath, &request);
        // The path is read back from the request, so Send must have it filled in before returning.
        // It is then reused for this file ID. Stamp -1 is below even an edit time of 0, so the
        // first copy gets written.
        found = m_mTempResources.emplace(iFileID, STempResources{-1, request.sTempPath}).first;
    }
    STempResources& copy = found->second;
    sResult = copy.sTempPath;
    if (copy.lLastEdit < lLastEdit)
    {
        copy.lLastEdit = lLastEdit;
        STempResourceWrite write{copy.sTempPath, std::string()};
        m_pNeighbours->GetFileContent(iFileID, write.sText);
        Send(EWM_WriteTempResource, &write);
    }
    return true;
}
