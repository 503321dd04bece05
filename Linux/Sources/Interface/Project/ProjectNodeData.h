#pragma once

#include "ENodeType.h"

#include <wx/bitmap.h>
#include <wx/string.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <memory>
#include <string>

// The record behind a row of the project, open-files and bookmarks trees (and
// an item of the open-files pop-up, which shares the open-files row's record).
class ProjectNodeData
{
public:
    static std::shared_ptr<ProjectNodeData> nodeDataWithName(const wxString& name);
    // A header row; its icon stays empty until the caller sets one.
    static std::shared_ptr<ProjectNodeData> headerDataWithName(const wxString& name, int iHeaderType);

    // Kinds; each is false for a header row and for a bookmark row.
    bool isProject() const;
    bool isFolder() const;
    bool isFile() const;
    bool isReference() const;
    bool isLink() const;
    // Header rows are containers too.
    bool isContainer() const;

    const wxBitmap& image() const { return m_pImage; }
    void setImage(const wxBitmap& image) { m_pImage = image; }
    wxString name() const;
    void setName(const wxString& name) { m_sName = name.utf8_string(); }
    // Name and path are kept as UTF-8: a site has a record per file, and
    // few are ever read.
    wxString filename() const;
    void setFilename(const wxString& filename) { m_sFilename = filename.utf8_string(); }
    // The core's path as it sent it.
    void setFilenameFromCore(std::string filename) { m_sFilename = std::move(filename); }
    const wxString& comment() const { return m_pComment; }
    void setComment(const wxString& comment) { m_pComment = comment; }
    int line() const { return m_pLine; }
    void setLine(int iLine) { m_pLine = iLine; }
    int itemId() const { return m_iItemId; }
    void setItemId(int iItemId) { m_iItemId = iItemId; }
    int progressValue() const { return m_iProgressValue; }
    void setProgressValue(int iValue) { m_iProgressValue = iValue; }
    ENodeType nodeType() const { return m_eNodeType; }
    void setNodeType(ENodeType eType) { m_eNodeType = eType; }
    int headerType() const { return m_eHeaderType; }
    void setHeaderType(int iType) { m_eHeaderType = iType; }
    bool isSelected() const { return m_bIsSelected; }
    void setIsSelected(bool b) { m_bIsSelected = b; }
    bool showProgress() const { return m_bshowProgress; }
    void setShowProgress(bool b) { m_bshowProgress = b; }
    bool isModified() const { return m_bIsModified; }
    void setIsModified(bool b) { m_bIsModified = b; }
    bool isImage() const { return m_bIsImage; }
    void setIsImage(bool b) { m_bIsImage = b; }
    bool isHeaderNode() const { return m_bIsHeaderNode; }
    void setIsHeaderNode(bool b) { m_bIsHeaderNode = b; }
    bool isValid() const { return m_bIsValid; }
    void setIsValid(bool b) { m_bIsValid = b; }
    bool isBookmark() const { return m_bIsBookmark; }
    void setIsBookmark(bool b) { m_bIsBookmark = b; }
    // Not owned: the row's cell places it while showProgress is set, and
    // destroys it when the row goes; the reference then clears itself.
    wxWindow* progressIndicator() const { return m_pProgressIndicator.get(); }
    void setProgressIndicator(wxWindow* pIndicator) { m_pProgressIndicator = pIndicator; }

private:
    // A plain row (neither header nor bookmark) of one of the given kinds.
    bool IsPlainRowOf(std::initializer_list<ENodeType> types) const;

    wxBitmap m_pImage;
    std::string m_sName;
    std::string m_sFilename;
    wxString m_pComment;
    int m_pLine = -1;
    int m_iItemId = -1;
    int m_iProgressValue = 0;
    ENodeType m_eNodeType = ENT_File;
    int m_eHeaderType = 0;
    bool m_bIsSelected = false;
    bool m_bshowProgress = false;
    bool m_bIsModified = false;
    bool m_bIsImage = false;
    bool m_bIsHeaderNode = false;
    bool m_bIsValid = true;
    bool m_bIsBookmark = false;
    wxWeakRef<wxWindow> m_pProgressIndicator;
};
