#pragma once

// Base of the remote manager's job records, which it owns by task id.
class Params
{
public:
    Params() = default;
    virtual ~Params() = default;
    Params(const Params&) = default;
    Params& operator=(const Params&) = default;
};
