#pragma once

#include <string>
#include <vector>

// The warnings and criticals the toolkit (Gtk, Gdk, GLib-GObject) logged
// since the process started or since the last call, each as "domain: text".
// They are still printed as the toolkit prints them.
std::vector<std::string> TakeToolkitWarnings();
