#pragma once

// The kind of a node of a project tree: 1 to 3 are the folder kinds, 4 to 6
// the file kinds. Stored as a 32-bit int.
enum ENodeType : int
{
    ENT_Project = 0,
    ENT_Folder = 1,
    ENT_FolderReference = 2,
    ENT_FolderLink = 3,
    ENT_File = 4,
    ENT_FileReference = 5,
    ENT_FileLink = 6,
};
