/*
 * Creates the shared records for tree rows and maps language ids to category numbers. A category
 * row starts as a plain named record, then gets its type, its row kind and, for known categories,
 * its shown name.
 */
#include "FileTypeNodeData.h"

#include "CoreText.h"

#include <array>

namespace
{

wxString CategoryName(int iCategoryType)
{
    static const std::array<const char*, 9> kNames = {"HTML", "CSS",  "JavaScript", "XML", "PHP",
                                                      "Ruby", "Perl", "Python",     "C++"};
    if (iCategoryType == FileTypeNodeData::kImagesCategory)
        return CoreText(TranslatedText(57, "Images"));
    if (iCategoryType == FileTypeNodeData::kOthersCategory)
        return CoreText(TranslatedText(58, "Others"));
    // Only 0 to 8 may arrive here: the caller admits -1 to 9, and both ends have returned above.
    return kNames[static_cast<size_t>(iCategoryType)];
}
}

std::shared_ptr<FileTypeNodeData> FileTypeNodeData::fileTypeDataWithName(const wxString& name)
{
    auto pData = std::make_shared<FileTypeNodeData>();
    pData->setName(name);
    return pData;
}

std::shared_ptr<FileTypeNodeData> FileTypeNodeData::categoryDataWithName(const wxString& name, int iCategoryType)
{
    auto pData = fileTypeDataWithName(name);
    pData->setCategoryType(iCategoryType);
    pData->setFileType(EFT_Category);
    if (iCategoryType >= kImagesCategory && iCategoryType <= kOthersCategory)
        pData->setName(CategoryName(iCategoryType));
    return pData;
}

int FileTypeNodeData::getCategoryForLanguage(int iLanguageId)
{
    // Indexed by language id + 1, from -1 to 14.
    static const std::array<int, 16> kCategories = {-1, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 1};
    // Ids outside the table count as Others. Id 2 reads index 3 and gives 1, CSS; id 15 gives 9.
    if (iLanguageId < -1 || iLanguageId > 14)
        return kOthersCategory;
    return kCategories[static_cast<size_t>(iLanguageId + 1)];
}
