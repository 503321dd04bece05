#include "Speech.h"

void Speech::Say(const std::string&)
{
}

void Speech::Cancel()
{
}
