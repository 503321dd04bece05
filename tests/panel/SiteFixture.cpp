/*
 * Writes small sample projects to disk through the test environment: first the files, then a
 * project file that lists them by paths relative to its own folder. The path answered is that of
 * the project file, ready to be opened.
 */
#include "SiteFixture.h"

#include "ProjectXml.h"

std::string SiteFixture::WriteSite(TestEnvironment& env)
{
    env.WriteFile("site/index.html", "<p>home</p>\n");
    env.WriteFile("site/css/style.css", "p { color: red; }\n");
    env.WriteFile("site/pages/about.html", "<p>about</p>\n");
    env.WriteFile("site/logo.png", "not really a picture");
    env.WriteFile("lib/main.css", "b { }\n");
    env.WriteFile("outside/ref.html", "<p>ref</p>\n");
    env.WriteFile("shared/s.js", "var s;\n");
    // The paths start from site/, so "../lib/main.css" is the lib/main.css written above.
    // style.css and about.html have no entries of their own; only their folders are listed.
    const SProjectXml site{"site",
                           -1,
                           {{ENT_Folder, "./css/", ""},
                            {ENT_Folder, "./pages/", ""},
                            {ENT_FolderReference, "../shared/", ""},
                            {ENT_File, "./index.html", ""},
                            {ENT_File, "./logo.png", ""},
                            {ENT_File, "./missing.html", ""},
                            {ENT_FileReference, "../outside/ref.html", ""},
                            {ENT_FileLink, "../lib/main.css", "./main.css"}},
                           {}};
    return env.WriteFile("site/site.lwproj", site.Text());
}

// With the name "shop" this writes shop/shop.html, shop/css/a.css and shop/shop.lwproj.
std::string SiteFixture::WriteSmallProject(TestEnvironment& env, const std::string& name)
{
    env.WriteFile(name + "/" + name + ".html", "<p>" + name + "</p>\n");
    env.WriteFile(name + "/css/a.css", "a { }\n");
    return env.WriteFile(name + "/" + name + ".lwproj",
                         SProjectXml{name, -1, {{ENT_Folder, "./css/", ""}, {ENT_File, "./" + name + ".html", ""}}, {}}.Text());
}
