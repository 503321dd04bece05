/*
 * The table of member pointers that ties each option check box to its bool in the settings record,
 * so loops can read and write options by index.
 */
#pragma once

#include "EditorCommon.h"

#include <array>

// The eighteen editor options in the order of SEditorCommonInfo, so the
// pane's check boxes can walk them.
struct EditorCommonData
{
    using Field = bool SEditorCommonInfo::*;
    // The order is shared with the box titles and the check box array: index 5 is
    // bWrapModeInitial, titled "Wrap long lines". Change all of them together.
    static constexpr std::array<Field, 18> kFields = {
        &SEditorCommonInfo::bSyntaxEnable,      &SEditorCommonInfo::bFoldEnable,
        &SEditorCommonInfo::bIndentEnable,      &SEditorCommonInfo::bOverTypeInitial,
        &SEditorCommonInfo::bReadOnlyInitial,   &SEditorCommonInfo::bWrapModeInitial,
        &SEditorCommonInfo::bDisplayEOLEnable,  &SEditorCommonInfo::bIndentGuideEnable,
        &SEditorCommonInfo::bLineNumberEnable,  &SEditorCommonInfo::bLongLineNumberOnEnable,
        &SEditorCommonInfo::bWhiteSpaceEnable,  &SEditorCommonInfo::bDndEnable,
        &SEditorCommonInfo::bAutoCompQuotes,    &SEditorCommonInfo::bAutoCompCloseTags,
        &SEditorCommonInfo::bAutoCompEnable,    &SEditorCommonInfo::bMultipleAutoCompEnable,
        &SEditorCommonInfo::bWrapInQuotes,      &SEditorCommonInfo::bEditOpenAndEnd,
    };
    SEditorCommonInfo info;
};
