#pragma once

#include "EEM_TypeInfo.h"

#include <map>
#include <utility>
#include <vector>

// The editor manager's marker and fold requests over a table of views that
// share one document: each view has a caret line and a selection, the
// markers are kept by handle.
class FakeEditorRequests
{
public:
    struct SView
    {
        int iCaretLine = 0;
        int iSelectionStart = 0;
        int iSelectionEnd = 0;
    };
    struct SMarker
    {
        int iNumber = 0;
        int iLine = -1;
    };

    bool Query(EEM_TypeInfo eCode, void* pInput, int& iNumber);
    bool Command(EEM_TypeInfo eCode, void* pInput, int iNumber);

    int AddMarker(int iNumber, int iLine);
    // The line of a handle's marker, -1 when the document lost it.
    int LineOf(int iHandle) const;
    void MoveMarker(int iHandle, int iLine) { m_mMarkers[iHandle].iLine = iLine; }
    void LoseMarker(int iHandle) { m_mMarkers.erase(iHandle); }
    // Lines carrying that marker, ascending.
    std::vector<int> MarkedLines(int iNumber) const;
    // Every command in order, with its value.
    std::vector<std::pair<EEM_TypeInfo, int>> Commands() const { return m_vCommands; }
    int CountOf(EEM_TypeInfo eCode) const;
    void ForgetCommands() { m_vCommands.clear(); }

    std::map<int, SView> mViews;
    // The editor manager's active view, used by the block-marker commands.
    int iActiveEditorID = 0;
    // Blocks folded by the latest fold commands, as start and end lines.
    std::vector<std::pair<int, int>> vFolded;

private:
    bool HasMarker(int iNumber, int iLine) const;
    void DeleteMarker(int iNumber, int iLine);
    void FoldBlock(EEM_TypeInfo eCode, void* pInput);

    std::map<int, SMarker> m_mMarkers;
    int m_iNextHandle = 1;
    std::vector<std::pair<EEM_TypeInfo, int>> m_vCommands;
};
