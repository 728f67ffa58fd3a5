#include "framework/script_text.h"

#include "platform/text.h"

namespace plover {

std::string ScriptString(std::string_view text) {
  const std::string one_line = ReplaceAll(Quote(text), "\n", "\" & Chr(10) & \"");
  return ReplaceAll(one_line, "\r", "\" & Chr(13) & \"");
}

void IndentScriptLines(std::string_view script, std::string& indented) {
  if (!script.empty()) indented = "\n\t" + ReplaceAll(script, "\n", "\n\t");
}

}  // namespace plover
