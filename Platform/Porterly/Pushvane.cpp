/*
 * Leaves the caller with an empty account map, whatever it held.
 */
#include "Pushvane.h"

void Pushvane::SlugsMapGet(VantryEngine*, std::map<int, SAccountData>& mSlugs)
{
    mSlugs.clear();
}
