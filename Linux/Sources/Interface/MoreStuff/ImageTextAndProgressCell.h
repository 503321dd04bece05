#pragma once

#include <wx/activityindicator.h>
#include <wx/gdicmn.h>
#include <wx/weakref.h>

#include <functional>
#include <memory>
#include <vector>

class POutlineView;
class ProjectNodeData;
class wxPaintEvent;
class wxSizeEvent;
class wxTreeEvent;
class wxTreeItemId;

// The spinners of a tree's busy rows. The tree draws each row's icon, name
// and separator itself; this cell keeps one running indicator at the right
// end of every busy row that is shown. The row's record holds its
// indicator, because one cell serves every row.
class ImageTextAndProgressCell
{
public:
    static constexpr int kIndicatorSize = 16;

    // Where a busy row's indicator goes: a strip of 2 × margin + 16 cut off
    // the row's right end, the indicator margin points into it and centred
    // on the row; rest is what the row keeps for its icon and name.
    struct SIndicatorPlace
    {
        wxRect indicator;
        wxRect rest;
    };
    static SIndicatorPlace placeIndicatorInFrame(const wxRect& frame, int iMargin);

    // The record of a row; null for a row without one.
    using ItemOf = std::function<ProjectNodeData*(const wxTreeItemId& row)>;
    ImageTextAndProgressCell(POutlineView* pView, ItemOf fnItemOf);
    ~ImageTextAndProgressCell();
    ImageTextAndProgressCell(const ImageTextAndProgressCell&) = delete;
    ImageTextAndProgressCell& operator=(const ImageTextAndProgressCell&) = delete;

    int leftMargin() const { return m_iLeftMargin; }
    void setLeftMargin(int iMargin) { m_iLeftMargin = iMargin; }

    // Brings the indicators in line with the rows: one started indicator
    // for each busy row shown, in its place; none for a row no longer busy;
    // hidden while its row is not shown.
    void placeIndicators();
    // Stops and removes the indicator the record holds.
    void hardStopProgress(ProjectNodeData& item);
    // The indicators this cell has put into the tree.
    std::vector<wxActivityIndicator*> indicators() const;

private:
    // What moves the rows: the scrolling, the size and the number of rows.
    struct SLayout
    {
        wxPoint viewStart;
        wxSize clientSize;
        unsigned int uRows = 0;
        bool operator!=(const SLayout& other) const
        {
            return viewStart != other.viewStart || clientSize != other.clientSize || uRows != other.uRows;
        }
    };
    static SLayout LayoutOf(const POutlineView& view);

    struct SIndicator
    {
        wxWeakRef<wxActivityIndicator> indicator;
        unsigned long long uSerial;
    };

    wxActivityIndicator* autoreleasedIndicator();
    // The row's indicator once placed; null for a row not shown.
    wxActivityIndicator* PlaceOn(const wxTreeItemId& row, ProjectNodeData& item);
    void PlaceBelow(const wxTreeItemId& parent, std::vector<wxActivityIndicator*>& vPlaced);
    void RemoveIndicatorOfSerial(unsigned long long uSerial);
    static void Stop(wxActivityIndicator* pIndicator);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnExpandedOrCollapsed(wxTreeEvent& event);
    void OnDeleteItem(wxTreeEvent& event);
    void PlaceLater();

    wxWeakRef<POutlineView> m_pView;
    ItemOf m_fnItemOf;
    std::vector<SIndicator> m_vIndicators;
    int m_iLeftMargin = 3;
    bool m_bPlacePending = false;
    SLayout m_LastLayout;
    // Guards the calls queued for later against a cell that has gone.
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};
