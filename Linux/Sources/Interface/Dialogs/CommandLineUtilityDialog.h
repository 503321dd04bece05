#pragma once

// The installer of the command-line launcher.
class CommandLineUtilityDialog
{
public:
    virtual ~CommandLineUtilityDialog() = default;

    virtual void showWindow();
};
