/*
 * Prints what the project manager holds to standard output as plain text. The dumps that take an
 * interface or project ID look it up first, and an unknown ID gives a "Not found." line and false.
 * The dumps of whole maps return true even when there is nothing to list.
 */
#include "ProjectManager.h"

#include "ProjectTreeDump.h"

#include <iostream>
#include <sys/time.h>

namespace
{
// The separator follows the last ID too: 3 and 7 print as "3, 7, ", and an empty container gives
// just a line end.
template <class TIds> void PrintIds(const TIds& ids)
{
    for (const int iID : ids)
        std::cout << iID << ", ";
    std::cout << std::endl;
}

template <class TMap> void PrintKeys(const TMap& map)
{
    for (const auto& entry : map)
        std::cout << entry.first << ", ";
    std::cout << std::endl;
}
} // namespace

bool ProjectManager::TestInterface(int iInterfaceID)
{
    const SInterface* pInterface = FindInterface(iInterfaceID);
    if (pInterface == nullptr)
    {
        std::cout << "Interface: " << iInterfaceID << " Not found." << std::endl;
        return false;
    }
    std::cout << " Projects in interface " << iInterfaceID << ": ";
    PrintIds(pInterface->lProjectIDs);
    return true;
}

bool ProjectManager::TestProject(int iProjectID)
{
    const SProject* pProject = FindProject(iProjectID);
    if (pProject == nullptr)
    {
        std::cout << "Project: " << iProjectID << " Not found." << std::endl;
        return false;
    }
    // The root is dereferenced for print_tree, so a tree without one has to be passed over; the
    // file and folder lists still follow.
    if (pProject->projectTree.root() != nullptr)
        print_tree(*pProject->projectTree.root(), 0);
    std::cout << std::endl;
    std::cout << " Files in project " << iProjectID << ": ";
    PrintIds(pProject->lFileIDs);
    std::cout << " Folders in project " << iProjectID << ": ";
    PrintIds(pProject->lFolderIDs);
    return true;
}

bool ProjectManager::TestFolders()
{
    std::cout << " Folders in Folder data: ";
    PrintKeys(m_mapFolders);
    return true;
}

bool ProjectManager::TestFiles()
{
    std::cout << " Files in File data: ";
    PrintKeys(m_mapFiles);
    return true;
}

// The two lists can be checked against each other: the content ID shown for a file in the second
// should lead to an entry in the first that names that file among its users.
bool ProjectManager::TestFilesContent()
{
    std::cout << "Files Content in File data: " << std::endl;
    for (const auto& entry : m_mapFileContents)
    {
        const SFileContent& content = entry.second;
        std::cout << "File Content ID: " << entry.first << " -- File Content RC: " << content.iRefCount
                  << " -- File Name: " << content.sPath << " -- Files using this content: ";
        PrintIds(content.lFileIDs);
    }
    std::cout << std::endl;
    std::cout << "Files in File data: " << std::endl;
    for (const auto& entry : m_mapFiles)
    {
        std::cout << "File ID: " << entry.first << " -- File Content ID: " << entry.second.iFileContentID
                  << " -- File Name: " << entry.second.sPath << std::endl;
    }
    std::cout << std::endl;
    return true;
}

bool ProjectManager::TestOpenFiles(int iInterfaceID)
{
    const SInterface* pInterface = FindInterface(iInterfaceID);
    if (pInterface == nullptr)
    {
        std::cout << "Interface: " << iInterfaceID << " Not found." << std::endl;
        return false;
    }
    std::cout << " Open Files: " << std::endl;
    for (const SAopenFile& open : pInterface->lOpenFiles)
        std::cout << "FileID: " << open.iFileID << " EditorID: " << open.iEditorID << std::endl;
    std::cout << std::endl;
    return true;
}

// Gives pA minus pB in seconds, so the later time goes first: 5 s 250000 us against 3 s 750000 us
// is 5.25 - 3.75 = 1.5. Swapped arguments give a negative result.
double ProjectManager::timeval_diff(const timeval* pA, const timeval* pB)
{
    return (static_cast<double>(pA->tv_sec) + static_cast<double>(pA->tv_usec) / 1000000.0) -
           (static_cast<double>(pB->tv_sec) + static_cast<double>(pB->tv_usec) / 1000000.0);
}
