#pragma once

// The open-project dialog.
class OpenProjectDialog
{
public:
    virtual ~OpenProjectDialog() = default;

    // ---- project codes ------------------------------------------------------
    virtual void close();
};
