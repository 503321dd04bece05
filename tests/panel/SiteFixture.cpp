#include "SiteFixture.h"

namespace
{

std::string ProjectXml(const std::string& name, const std::string& nodes)
{
    return R"(<?xml version="1.0" ?>
<LoomwrightProject>
    <ProjectInformation>
        <ProjectName>)" +
           name + R"(</ProjectName>
        <ProjectVersion>2.0</ProjectVersion>
        <ServerInfo ServerID="-1"></ServerInfo>
        <VantryURL></VantryURL>
    </ProjectInformation>
    <ProjectTreeFirstLevel>
)" + nodes +
           R"(    </ProjectTreeFirstLevel>
    <ShowedFiles />
</LoomwrightProject>
)";
}

} // namespace

std::string SiteFixture::WriteSite(TestEnvironment& env)
{
    env.WriteFile("site/index.html", "<p>home</p>\n");
    env.WriteFile("site/css/style.css", "p { color: red; }\n");
    env.WriteFile("site/pages/about.html", "<p>about</p>\n");
    env.WriteFile("site/logo.png", "not really a picture");
    env.WriteFile("lib/main.css", "b { }\n");
    env.WriteFile("outside/ref.html", "<p>ref</p>\n");
    env.WriteFile("shared/s.js", "var s;\n");
    return env.WriteFile("site/site.lwproj", ProjectXml("site", R"(        <Node Type="1" LinkName="">./css/</Node>
        <Node Type="1" LinkName="">./pages/</Node>
        <Node Type="2" LinkName="">../shared/</Node>
        <Node Type="4" LinkName="">./index.html</Node>
        <Node Type="4" LinkName="">./logo.png</Node>
        <Node Type="4" LinkName="">./missing.html</Node>
        <Node Type="5" LinkName="">../outside/ref.html</Node>
        <Node Type="6" LinkName="./main.css">../lib/main.css</Node>
)"));
}

std::string SiteFixture::WriteSmallProject(TestEnvironment& env, const std::string& name)
{
    env.WriteFile(name + "/" + name + ".html", "<p>" + name + "</p>\n");
    env.WriteFile(name + "/css/a.css", "a { }\n");
    return env.WriteFile(name + "/" + name + ".lwproj", ProjectXml(name, R"(        <Node Type="1" LinkName="">./css/</Node>
        <Node Type="4" LinkName="">./)" + name + R"(.html</Node>
)"));
}
