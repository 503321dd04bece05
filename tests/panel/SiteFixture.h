#pragma once

#include "TestEnvironment.h"

#include <string>

// Projects that the panel's flow tests open, written into a test's folder.
namespace SiteFixture
{
// The project "site": two folders; an HTML, a CSS and a PNG file; a file
// link; a file reference and a folder reference outside the project folder;
// a file listed but missing on disk. Answers the project file's path.
std::string WriteSite(TestEnvironment& env);
// A project "<name>" in the folder <name>/ with <name>.html and css/a.css.
std::string WriteSmallProject(TestEnvironment& env, const std::string& name);
} // namespace SiteFixture
