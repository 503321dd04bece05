#pragma once

#include <wx/bitmap.h>

#include <string>

struct SFileInfoExtForOpenFiles;
class ProjectController;

// A row of the switcher: the file id, its icons and its texts.
class OpenFileItem
{
public:
    OpenFileItem() = default;
    // Icons from the project panel's cache; none without it.
    OpenFileItem(const SFileInfoExtForOpenFiles& file, ProjectController* pProjectController);

    int itemId = -1;
    wxBitmap image;
    wxBitmap imageBig;
    std::string fileName;
    std::string fileNameWithPath;
    std::string fileDateAndSize;
};
