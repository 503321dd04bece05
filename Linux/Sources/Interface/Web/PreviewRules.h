#pragma once

#include "SClickedSelector.h"

#include <functional>
#include <list>
#include <string>
#include <vector>

// The preview's rules that need no widget.
namespace PreviewRules
{
// ---- the scroll position kept across re-renders -----------------------------
struct SScrollState
{
    std::string sBasePath;
    int iX = 0;
    int iY = 0;
    int iSavedX = 0;
    int iSavedY = 0;
    bool bOriginalEnded = true;
};

// A new page path: another page starts at 0, 0; the same page before its
// last load completed takes X from the last completed load and keeps Y.
// True when the same page has completed its load: then the position is to
// be read from the page (ApplyReadScroll).
bool SetBasePath(SScrollState& state, const std::string& sPath);
void ApplyReadScroll(SScrollState& state, const std::string& sX, const std::string& sY);
// The leading integer of a script's answer, 0 when there is none.
int LeadingInteger(const std::string& sText);
// The title over the preview: the last path component, or "Preview".
std::string TitleOf(const std::string& sPath);

// ---- the resource report -----------------------------------------------------
enum EResourceGroup : int
{
    ERG_None = -1,
    ERG_Style = 0,
    ERG_JavaScript,
    ERG_PHP,
    ERG_Perl,
    ERG_Python,
    ERG_Ruby,
    ERG_Count
};

struct SResourceReport
{
    std::list<std::string> lStyles;
    std::list<std::string> lRelated;
    // The loaded list without the page and the paths of other languages.
    std::vector<std::string> vKept;
};

// groupOf gives a path's group by its language.
SResourceReport GroupResources(const std::vector<std::string>& vLoaded, const std::string& sBasePath,
                               const std::function<EResourceGroup(const std::string&)>& groupOf);

// ---- the related-files pop-up ------------------------------------------------
// The pages that use a style sheet listed at most: the toolkit's pop-up takes
// time in the square of its entries, and a sheet that every page of a large
// site links would hold the window for minutes.
constexpr size_t kMostRelatedPages = 200;

struct SRelatedEntries
{
    std::vector<std::string> vTitles;
    std::vector<int> vIds;
};

// Appends one file per id, a separator ("---", id -1) before each change of
// extension after a non-empty one; sPreviousExtension is the extension before
// the first entry.
void AppendRelated(SRelatedEntries& entries, const std::vector<std::string>& vPaths, const std::vector<int>& vIds,
                   std::string sPreviousExtension);
std::string LastPathComponent(const std::string& sPath);
std::string PathExtension(const std::string& sPath);

// ---- the mode notice ---------------------------------------------------------
constexpr int kHudWidth = 300;
constexpr int kHudHeight = 60;
constexpr int kHudFadeInMs = 200;
constexpr int kHudStayMs = 500;
constexpr int kHudFadeOutMs = 800;
// The notice's alpha (0 to 1) after iMs; negative once it is over.
double HudAlpha(int iMs);
// The top-left corner that centres the notice on a host at (iX, iY) of that size.
void HudOrigin(int iX, int iY, int iWidth, int iHeight, int& iOriginX, int& iOriginY);

// ---- keys --------------------------------------------------------------------
enum EPreviewKey : int
{
    EPK_NotConsumed = 0,
    EPK_Back,
    EPK_Forward,
    EPK_Copy,
    EPK_Paste,
    EPK_Cut,
    EPK_Undo,
    EPK_Redo,
};

// cChar: the key's character without modifiers (127 for Backspace), 0 for none.
EPreviewKey KeyAction(bool bEditMode, bool bEditing, int cChar, bool bShift, bool bCommand);

// ---- clicked selectors --------------------------------------------------------
// The style sheet's path of a "parentCSS" address: its percent-decoded path, or empty.
std::string ParentCssPath(const std::string& sAddress);
// The page's JSON: anything but an array gives nothing; elements that are not
// objects are skipped; missing or non-string members are empty.
std::list<SClickedSelector> ParseClickedSelectors(const std::string& sJson);

// ---- script text ----------------------------------------------------------------
// A JSON string literal of a UTF-8 text, safe inside a script.
std::string JsString(const std::string& sText);
// The image page of the preview: the file name as text, the source as an attribute.
std::string ImagePage(const std::string& sFileAddress, const std::string& sFileName, int iWidth, int iHeight);
} // namespace PreviewRules
