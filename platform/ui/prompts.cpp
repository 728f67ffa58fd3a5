#include "platform/ui/prompts.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/text.h"

namespace plover::ui {
namespace {

std::vector<Prompter*> prompters;

std::string AsOneLine(std::string_view text) { return Printable(ReplaceAll(text, "\r\n", " ")); }

void WriteToStandardError(std::string_view text) {
  std::fprintf(stderr, "%s\n", AsOneLine(text).c_str());
}

// Asks on the terminal itself: standard input may hold a script.
bool AskOnTerminal(std::string_view text) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> terminal(std::fopen("/dev/tty", "r+e"),
                                                                 std::fclose);
  if (!terminal) {
    WriteToStandardError(std::string(text) + " No (there is no terminal to ask on).");
    return false;
  }
  std::fprintf(terminal.get(), "%s [y/N] ", AsOneLine(text).c_str());
  std::fflush(terminal.get());

  std::string answer;
  for (int typed; (typed = std::fgetc(terminal.get())) != EOF && typed != '\n';) {
    answer += static_cast<char>(typed);
  }
  answer = ToUpper(Trim(answer));
  return answer == "Y" || answer == "YES" || answer == "J" || answer == "JA";
}

}  // namespace

Prompter::Prompter() { prompters.push_back(this); }

Prompter::~Prompter() { std::erase(prompters, this); }

void ShowMessage(std::string_view text) {
  if (prompters.empty()) {
    WriteToStandardError(text);
  } else {
    prompters.back()->ShowMessage(text);
  }
}

bool AskYesNo(std::string_view text, uint32_t help_context) {
  return prompters.empty() ? AskOnTerminal(text) : prompters.back()->AskYesNo(text, help_context);
}

void PumpMessage() {
  if (!prompters.empty()) prompters.back()->PumpMessage();
}

WaitCursor::WaitCursor() {
  if (!prompters.empty()) prompters.back()->BeginWait();
}

WaitCursor::~WaitCursor() {
  if (!prompters.empty()) prompters.back()->EndWait();
}

}  // namespace plover::ui
