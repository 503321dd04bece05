#pragma once

// One open file of a window: the file node and the editor that shows it.
struct SAopenFile
{
    int iFileID = -1;
    int iEditorID = -1;
};
