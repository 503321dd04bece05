#pragma once

#include "EditorNeighbours.h"

// A window whose only editor is id 0.
class BenchOneEditorWindow : public EditorNeighbours
{
public:
    bool GetMainEditorID(int, int& iEditorID) override
    {
        iEditorID = 0;
        return true;
    }
};
