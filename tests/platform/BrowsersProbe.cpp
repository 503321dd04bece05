// Lists the installed browsers of the environment it was started in, one a
// line: GIO reads the desktop folders once per process, so each environment
// of the tests gets a process of its own.
#include "Browsers/Browsers.h"

#include <cstdio>

int main()
{
    for (const Browsers::SInstalledBrowser& browser : Browsers::List())
        std::printf("browser\t%s\t%s\t%s\t%s\n", browser.sName.c_str(), browser.sPath.c_str(), browser.sVersion.c_str(),
                    browser.sIcon.c_str());
    return 0;
}
