// What code without a window of its own asks of the user interface. None of it needs a display.
#pragma once

#include <cstdint>
#include <string_view>

namespace plover::ui {

// Names a top-level window across an interface.
using WindowHandle = int32_t;
inline constexpr WindowHandle kNoWindow = 0;

// A message box with an OK button.
void ShowMessage(std::string_view text);
// A Yes/No question. `help_context` names its help page.
bool AskYesNo(std::string_view text, uint32_t help_context = 0);
// Lets the user interface handle what is waiting, during a long piece of work.
void PumpMessage();

// Shows the wait cursor for as long as it lives.
class WaitCursor {
 public:
  WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
  ~WaitCursor();
};

// Serves the functions above for as long as it lives; the one made last does. While there is
// none, a message is a line on standard error, and a question is asked on the terminal, or
// answered No where there is no terminal.
class Prompter {
 public:
  Prompter();
  Prompter(const Prompter&) = delete;
  Prompter& operator=(const Prompter&) = delete;
  virtual ~Prompter();

  virtual void ShowMessage(std::string_view text) = 0;
  virtual bool AskYesNo(std::string_view text, uint32_t help_context) = 0;
  virtual void PumpMessage() {}
  virtual void BeginWait() {}
  virtual void EndWait() {}
};

}  // namespace plover::ui
