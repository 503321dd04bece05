#pragma once

#include <string>

// A typed text as it may stand in the inserted markup, inside a
// double-quoted attribute or as an element's text: it can neither end the
// attribute nor start a tag or an entity, and reads back as typed.
std::string MarkupEscaped(const std::string& text);
