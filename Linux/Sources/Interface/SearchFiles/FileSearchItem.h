#pragma once

#include <string>
#include <vector>

// One row of the quick file search. The icon is not kept here: the table asks
// for it only for the rows it paints, from the path and the flags.
class FileSearchItem
{
public:
    enum ESearchItemType
    {
        EST_File = 0,
        EST_NoResults = 1,
    };

    // A label that is not "" turns match points already set into characters.
    void setLabel(const std::string& sLabel);
    const std::string& label() const { return m_sLabel; }

    // Byte positions in the label; they become character positions at once
    // when there is a label, and a later label change leaves them alone.
    void setMatchPoints(const std::vector<unsigned int>& vPoints);
    const std::vector<unsigned int>& matchPoints() const { return m_matchPoints; }

    bool isFile() const { return m_iSearchItemType == EST_File; }

    // The length in bytes of a label character that begins with lead, by its
    // lead byte alone.
    static size_t CharacterLength(unsigned char lead);

    std::string m_sFilename;
    int m_iItemId = -1;
    int m_iSearchItemType = EST_File;
    bool m_bIsModified = false;
    bool m_bIsReference = false;
    bool m_bIsLink = false;
    bool m_bIsValid = false;

private:
    void recalculateMatchPoints();

    std::string m_sLabel;
    std::vector<unsigned int> m_matchPoints;
    bool m_bPointsConverted = false;
};
