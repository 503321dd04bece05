#pragma once

// The kind of a tag-tree entry that the interface hands back for insertion.
enum EHM_TagType : int
{
    EHM_TagEntry = 0,
    EHM_AttributeEntry = 1,
    EHM_ValueEntry = 2,
};
