/*
 * Stands in for the two partners of the search workers: the source that lists, reads and stores
 * files, and the sink that receives rows, progress and ends. The source keeps its texts in a map
 * beside a list that fixes the file order, and the sink appends what it is told to public vectors.
 * Tests fill the source, start a run and compare those vectors afterwards. Hooks let a test step
 * in at a hand-over, an update or a restart.
 */
#pragma once

#include "SSearchRun.h"
#include "SearchReturnTable.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Project files kept in memory, answered on the main thread as the project
// binder answers them.
class StandInFileSource : public ISearchFileSource
{
public:
    void Add(int iFileID, const std::string& sName, const std::string& sText)
    {
        m_vOrder.push_back({iFileID, sName, "/site/" + sName, 0});
        m_mapTexts[iFileID] = sText;
    }
    // Appends to vFiles without clearing it, and gives the same list for every scope.
    bool ListFiles(int, std::vector<SFileInfo>& vFiles) override
    {
        vFiles.insert(vFiles.end(), m_vOrder.begin(), m_vOrder.end());
        return true;
    }
    // A file without a text reads as empty and still counts as read, so its absence shows only
    // through HasFile.
    bool ReadFile(int iFileID, std::string& sText) override
    {
        sText.clear();
        auto it = m_mapTexts.find(iFileID);
        if (it != m_mapTexts.end())
            sText = it->second;
        return true;
    }
    bool HasFile(int iFileID) override
    {
        // The hook runs before the lookup: if it erases the file, this same call already answers
        // false.
        if (m_onHandOver)
            m_onHandOver(iFileID);
        return m_mapTexts.count(iFileID) != 0;
    }
    bool StoreFile(int iFileID, const std::string& sText) override
    {
        m_mapTexts[iFileID] = sText;
        // Each store is noted, so a file stored twice would appear twice.
        m_vStored.push_back(iFileID);
        return true;
    }

    std::vector<SFileInfo> m_vOrder;
    std::map<int, std::string> m_mapTexts;
    std::vector<int> m_vStored;
    // Runs on the main thread as a hand-over begins.
    std::function<void(int)> m_onHandOver;
};

// The window's side of the workers: rows, status lines and the ends.
class RecordingSink : public ISearchRunSink
{
public:
    void updateTableUI(std::vector<SAddSearchResult>& vPending, int iTotal) override
    {
        // The hook is emptied before it is called, so an update arriving while it runs can't start
        // it again.
        if (m_onUpdate)
            std::exchange(m_onUpdate, nullptr)();
        m_vRows.insert(m_vRows.end(), vPending.begin(), vPending.end());
        m_vStatus.push_back(SearchReturnTable::FillStatus("Found \"%@\" - %d occurrences", m_sFind, iTotal));
    }
    void findEnded(std::vector<SAddSearchResult>& vPending, int iTotal) override
    {
        m_vRows.insert(m_vRows.end(), vPending.begin(), vPending.end());
        m_vStatus.push_back(iTotal == 0 ? std::string("Not found")
                                        : SearchReturnTable::FillStatus("Search Finished: Found \"%@\" - %d occurrences",
                                                                        m_sFind, iTotal));
        m_bEnded = true;
    }
    void findRestart() override
    {
        // m_bEnded stays false here, so a test waiting for the end goes on waiting through the run
        // that follows.
        ++m_iRestarts;
        if (m_onRestart)
            m_onRestart();
    }
    void fileReplaced(int iFileID) override { m_vReplaced.push_back(iFileID); }
    void replaceProgress(int iTotal) override { m_vStatus.push_back(std::to_string(iTotal) + " replaced"); }
    void replaceEnded(int iTotal) override
    {
        m_vStatus.push_back(SearchReturnTable::FillStatus("Replace all finished: %d replaced", "", iTotal));
        m_bEnded = true;
    }

    // The callbacks carry only totals, so the find text for the status lines has to be set here
    // beforehand.
    std::string m_sFind;
    std::vector<SAddSearchResult> m_vRows;
    std::vector<std::string> m_vStatus;
    std::vector<int> m_vReplaced;
    bool m_bEnded = false;
    int m_iRestarts = 0;
    std::function<void()> m_onRestart;
    // Runs once, on the main thread, as the first hits are handed over.
    std::function<void()> m_onUpdate;
};
