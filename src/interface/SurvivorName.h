#pragma once
// A name typed for a survivor, made safe for the survivor record: the record separators
// ';' and '-', the markup brackets '<' '>' and control characters dropped, spaces trimmed,
// at most 20 characters (UTF-8 characters, not bytes). Empty when nothing usable is left.

#include <string>
#include <string_view>

std::string CleanSurvivorName(std::string_view typed);
