#include "WindowInfo.h"

WindowInfo::WindowInfo() : iWxID(-1), iTopPos(0), iLeftPos(0), iWidth(0), iHeight(0), iIDWin(-1) {}

void WindowInfo::Set(int iId, int iTop, int iLeft, int iWidthValue, int iHeightValue)
{
    iWxID = iId;
    iTopPos = iTop;
    iLeftPos = iLeft;
    iWidth = iWidthValue;
    iHeight = iHeightValue;
}
