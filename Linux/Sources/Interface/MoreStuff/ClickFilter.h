#pragma once

// The segmented control's guard against fast repeated clicks: the second
// click of a double click counts only when it comes more than 0.2 s after
// the last press let through. A single click always passes.
class ClickFilter
{
public:
    // Whether the press is let through; times in seconds.
    bool pass(double dTime, int iClickCount);

private:
    double m_dLastInterval = 0.0;
};
