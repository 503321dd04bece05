#pragma once

#include "Params.h"

#include <string>
#include <vector>

// The job of a new project made from a web site.
class CAddPFWebsite : public Params
{
public:
    int m_iInterfaceID = -1;
    int m_iProjectID = -1;
    int m_iDownloadType = 0;
    std::string m_sProjectName;
    std::string m_sSiteAddress;
    std::string m_sLocalFolder;
    std::vector<std::string> m_vResources;
};
