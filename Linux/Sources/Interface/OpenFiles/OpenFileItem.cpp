/*
 * Copies a file's id and texts into a row and has the project controller supply both icons;
 * without a controller the bitmaps stay invalid.
 */
#include "OpenFileItem.h"

#include "CoreText.h"
#include "ProjectController.h"
#include "SFileInfo.h"

OpenFileItem::OpenFileItem(const SFileInfoExtForOpenFiles& file, ProjectController* pProjectController)
    : itemId(file.iFileID), fileName(file.sFileName), fileNameWithPath(file.sFilePath),
      fileDateAndSize(file.sDescription)
{
    if (pProjectController == nullptr)
        return;
    // The small icon is asked for by sFileName, the large one by sFilePath.
    image = pProjectController->iconForPath(CoreText(file.sFileName), file.bIsModified, false, file.bIsReference,
                                            file.bIsLink, false, file.bIsValid);
    imageBig = pProjectController->buildIcon32(CoreText(file.sFilePath), file.bIsModified, false, file.bIsReference,
                                               file.bIsLink, false);
}
