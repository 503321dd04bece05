/*
 * Makes AppDelegate the application class that wxWidgets creates and runs at program start.
 */
#include "AppDelegate.h"

wxIMPLEMENT_APP(AppDelegate);
