// Stands in for the editor: writes its process id and its argument vector
// (NUL-separated) to the file named by LW_FAKE_RECORD, then waits to be
// ended (at most a minute).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    const char* szRecord = getenv("LW_FAKE_RECORD");
    if (szRecord == nullptr)
        return 3;
    std::string sText = std::to_string(getpid()) + "\n";
    for (int i = 0; i < argc; ++i)
        sText += std::string(argv[i]) + '\0';
    const std::string sTemp = std::string(szRecord) + ".part";
    FILE* pFile = fopen(sTemp.c_str(), "wb");
    if (pFile == nullptr)
        return 4;
    fwrite(sText.data(), 1, sText.size(), pFile);
    fclose(pFile);
    rename(sTemp.c_str(), szRecord);
    sleep(60);
    return 0;
}
