#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

#include <memory>

// The record behind a row of the files-by-type tree: a project, a category of
// files or a file.
class FileTypeNodeData
{
public:
    // Row kinds (fileType).
    enum EFT_FileType : int
    {
        EFT_Project = 0,
        EFT_Category = 1,
        EFT_File = 2,
        EFT_Reference = 3,
        EFT_Link = 4,
    };
    // Category types; the other categories are 0 HTML to 8 C++.
    static constexpr int kImagesCategory = -1;
    static constexpr int kOthersCategory = 9;

    static std::shared_ptr<FileTypeNodeData> fileTypeDataWithName(const wxString& name);
    // A category row; categories -1 to 9 take their shown name, any other
    // type keeps the given name.
    static std::shared_ptr<FileTypeNodeData> categoryDataWithName(const wxString& name, int iCategoryType);
    // The category a file of the given language belongs to (images ask with -1).
    static int getCategoryForLanguage(int iLanguageId);

    bool isProject() const { return m_eFileType == EFT_Project; }
    bool isCategory() const { return m_eFileType == EFT_Category; }
    bool isFile() const { return m_eFileType >= EFT_File && m_eFileType <= EFT_Link; }
    bool isReference() const { return m_eFileType == EFT_Reference; }
    bool isLink() const { return m_eFileType == EFT_Link; }
    bool isContainer() const { return isCategory() || isProject(); }

    const wxBitmap& image() const { return m_pImage; }
    void setImage(const wxBitmap& image) { m_pImage = image; }
    const wxString& name() const { return m_pName; }
    void setName(const wxString& name) { m_pName = name; }
    const wxString& filename() const { return m_pFilename; }
    void setFilename(const wxString& filename) { m_pFilename = filename; }
    int itemId() const { return m_iItemId; }
    void setItemId(int iItemId) { m_iItemId = iItemId; }
    int fileType() const { return m_eFileType; }
    void setFileType(int iType) { m_eFileType = iType; }
    int categoryType() const { return m_eCategoryType; }
    void setCategoryType(int iType) { m_eCategoryType = iType; }
    bool isSelected() const { return m_bIsSelected; }
    void setIsSelected(bool b) { m_bIsSelected = b; }
    bool isModified() const { return m_bIsModified; }
    void setIsModified(bool b) { m_bIsModified = b; }
    bool isImage() const { return m_bIsImage; }
    void setIsImage(bool b) { m_bIsImage = b; }
    bool isValid() const { return m_bIsValid; }
    void setIsValid(bool b) { m_bIsValid = b; }

private:
    wxBitmap m_pImage;
    wxString m_pName;
    wxString m_pFilename;
    int m_iItemId = -1;
    int m_eFileType = EFT_File;
    int m_eCategoryType = 0;
    bool m_bIsSelected = false;
    bool m_bIsModified = false;
    bool m_bIsImage = false;
    bool m_bIsValid = true;
};
