#pragma once

// Bits of the stored program setting "PaneArrangement". Any other bits of a
// stored value are ignored.
enum EPM_pane_arrangement : int
{
    EPM_PreviewCollapsed = 1,
    EPM_PreviewSplitHorizontal = 2,
    EPM_EditorSplitHorizontal = 4,
    EPM_MainEditorCollapsed = 8,
    EPM_Editor2Collapsed = 16,
    EPM_ProjectCollapsed = 32,
};
