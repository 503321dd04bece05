#pragma once

#include <string>

// One message on the bus; sender and adapters agree on what the numbers mean.
struct SAppBusMsg
{
    int iValue1;
    int iValue2;
    int iValue3;
    std::string sName;
};
