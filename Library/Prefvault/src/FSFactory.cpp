/*
 * Creates a new FSLinux object, which the caller must delete.
 */
#include "FSFactory.h"

#include "FSLinux.h"

IFileSystem* FSFactory::GetFileSystemInterface()
{
    return new FSLinux();
}
