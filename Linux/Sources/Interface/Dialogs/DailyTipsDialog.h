#pragma once

// The daily tips window.
class DailyTipsDialog
{
public:
    virtual ~DailyTipsDialog() = default;

    virtual void showWindow();
    virtual void setCheckedStatus(int iChecked);
};
