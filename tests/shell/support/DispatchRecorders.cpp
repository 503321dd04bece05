/*
 * Holds the one log that the recorders share and turns plain values into the text its entries
 * carry.
 */
#include "DispatchRecorders.h"

CallLog& Log()
{
    static CallLog log;
    return log;
}

std::string Arg(bool bValue)
{
    return bValue ? "true" : "false";
}

std::string Arg(int iValue)
{
    return std::to_string(iValue);
}

std::string Arg(const std::string& text)
{
    return "'" + text + "'";
}

std::string Arg(const std::optional<std::string>& text)
{
    return text ? Arg(*text) : "nil";
}
