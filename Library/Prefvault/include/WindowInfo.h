#pragma once

// The saved geometry of one window (a tWindows row). Units and origin are
// the caller's.
class WindowInfo
{
public:
    WindowInfo();

    // Sets identifier and geometry; the key is left as it is.
    void Set(int iId, int iTop, int iLeft, int iWidthValue, int iHeightValue);

    int iWxID;
    int iTopPos;
    int iLeftPos;
    int iWidth;
    int iHeight;
    int iIDWin;
};
