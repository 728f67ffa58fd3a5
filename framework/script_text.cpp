/*
 * Quotes text for scripts and indents nested scripts.
 */
#include "framework/script_text.h"

#include "platform/text.h"

namespace plover {

// Quoting comes first; control characters are then replaced in the quoted expression.
std::string ScriptString(std::string_view text) { return SpellOutControls(Quote(text)); }

void IndentScriptLines(std::string_view script, std::string& indented) {
  // For example, "a\nb" becomes "\n\ta\n\tb".
  if (!script.empty()) indented = "\n\t" + ReplaceAll(script, "\n", "\n\t");
}

}  // namespace plover
