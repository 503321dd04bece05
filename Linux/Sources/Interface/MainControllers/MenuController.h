#pragma once

// The main menu: its actions, their validation and the menus built at run time.
class MenuController
{
public:
    virtual ~MenuController() = default;
};
