// Text in the host's macro language.
#pragma once

#include <string>
#include <string_view>

namespace plover {

// An expression for exactly this text. Whatever the text holds, it stays within its statement and
// brings no control character into the script.
std::string ScriptString(std::string_view text);

// Nests a script under the line that introduces it: a line break first, and a tab before every
// line. An empty script leaves `indented` as it is.
void IndentScriptLines(std::string_view script, std::string& indented);

}  // namespace plover
