#pragma once

// The insert helpers; other values insert nothing.
enum EHM_HelperIdentifiers : int
{
    EHM_Link = 1,
    EHM_Target = 2,
    EHM_Email = 3,
};
