#pragma once

// Error codes of the transfer engine's own refusals. A failure caused by a
// server reply carries that reply's code, any other a libcurl error number.
enum EPorterlyError : long
{
    EPE_NoAddress = -1001,
    EPE_HostedService = -1002,
    EPE_RefusedName = -1003,
    EPE_LocalMissing = -1004,
    EPE_LocalWrite = -1005,
    EPE_LocalRead = -1006,
    EPE_Cancelled = -1007,
    EPE_BadListing = -1008,
    EPE_HostKey = -1009,
    EPE_Untrusted = -1010,
    EPE_Wget = -1011,
    EPE_UnknownTask = -1012,
    EPE_NotFolder = -1013,
    EPE_Endless = -1014,
};

// Task types and states as the engine's callers read them.
enum EPorterlyTaskType : int
{
    EPT_Download = 4,
    EPT_Upload = 11,
    EPT_Listing = 19,
    EPT_Website = 40,
};

enum EPorterlyTaskState : int
{
    EPS_Created = 0,
    EPS_Queued = 1,
    EPS_Running = 2,
    EPS_Ended = 4,
    EPS_Failed = 6,
};

// The result code that a task reports; partial failures are state 6.
const int PORTERLY_RESCODE = 0;
