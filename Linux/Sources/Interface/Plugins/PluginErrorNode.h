#pragma once

#include <wx/treebase.h>

#include <string>

// One row of the plug-in errors tree: a plug-in (header) or a line of its
// error text.
class PluginErrorNode : public wxTreeItemData
{
public:
    enum EPEN_NodeType
    {
        EPEN_Header = 0,
        EPEN_Error = 1,
    };

    static PluginErrorNode* nodeDataWithName(const std::string& sName);
    static PluginErrorNode* headerDataWithName(const std::string& sName, const std::string& sPath);
    static PluginErrorNode* nodeDataWithError(const std::string& sError);

    bool isHeaderNode() const { return m_eNodeType == EPEN_Header; }
    bool isError() const { return m_eNodeType == EPEN_Error; }
    const std::string& name() const { return m_pName; }
    const std::string& filepath() const { return m_pFilepath; }
    const std::string& error() const { return m_pError; }
    // The image's name in the resources; empty for none.
    const std::string& image() const { return m_sImage; }

private:
    std::string m_sImage;
    std::string m_pName;
    std::string m_pFilepath;
    std::string m_pError;
    int m_eNodeType = EPEN_Error;
};
