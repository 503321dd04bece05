#pragma once

// The part of the colours pane that imported schemes are written through.
// Rows and the colour writes act on the selected language. Colours are
// 0x00BBGGRR; column 1 is the foreground, column 2 the background.
class IColorTable
{
public:
    virtual ~IColorTable() = default;

    virtual int GetSelLangIndex() const = 0;
    virtual void SetSelLangIndex(int iIndex) = 0;
    virtual int GetLanguageCount() const = 0;
    virtual int GetRowCount() const = 0;
    virtual void SetSchemeColor(int iColor, int iColumn, int iRow) = 0;
};
