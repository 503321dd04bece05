#pragma once

// Whether the clipboard holds text, as last heard from the toolkit. Asking the
// clipboard there and then runs a nested event loop until its owner answers,
// in which page messages, timers and core codes run in the middle of the
// caller; menu validation asks at every idle time. The watch asks on its own
// whenever the clipboard changes owner and keeps the answer.
class ClipboardWatch
{
public:
    // False until the first answer has arrived.
    static bool HasText();
};
