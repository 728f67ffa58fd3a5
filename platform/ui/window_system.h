// The seam between the window classes and the toolkit that draws them. The toolkit lives in a
// module of its own, so that a process that shows no window does not pay for loading it.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/com/hresult.h"
#include "platform/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/prompts.h"

namespace plover::ui {

// Connects to the display, unless that is done already; from then on messages and questions are
// boxes. Where no window can be shown it fails, and the error information says why.
HRESULT StartWindows();

// On the screen, in pixels.
struct Point {
  int x = 0;
  int y = 0;
};

// Something that the user does in a window.
struct Message {
  enum class Kind { kMouseMove, kMouseLeave, kPress /* of a key or a mouse button */ };

  Kind kind;
  ControlId control = kNoControl;  // under the moving pointer
  Point pointer{};
};

class WindowEvents {
 public:
  virtual void OnCancel() = 0;
  virtual void OnHelp() = 0;
  virtual void PreTranslateMessage(const Message& message) = 0;

 protected:
  ~WindowEvents() = default;
};

class Window {
 public:
  virtual ~Window() = default;

  virtual WindowHandle Handle() const = 0;
  virtual Control& Item(ControlId id) = 0;
  virtual void SetTitle(std::string_view title) = 0;
  virtual void SetAnchors(ControlId id, Anchor top_left, Anchor bottom_right) = 0;
  // Returns once the window is hidden.
  virtual void RunModal() = 0;
  virtual void ShowModeless() = 0;
  virtual void Hide() = 0;
};

// Runs out once after each start.
class Timer {
 public:
  virtual ~Timer() = default;

  virtual void Start(std::chrono::milliseconds delay) = 0;
  virtual void Stop() = 0;
};

// 0x00BBGGRR.
using COLORREF = uint32_t;

struct BalloonLook {
  std::string style_sheet;
  // The background shades from top to bottom.
  COLORREF begin = 0xFFFFFF;
  COLORREF middle = 0xFFFFFF;
  COLORREF end = 0xFFFFFF;
  COLORREF border = 0x000000;  // one pixel wide
  std::chrono::milliseconds fade_in_step{0};
  std::chrono::milliseconds fade_out_step{0};
};

class Balloon {
 public:
  virtual ~Balloon() = default;

  // Fades in, pointing at `target`. The icon may be null.
  virtual void Show(std::string_view markup, const Image* icon, const BalloonLook& look,
                    Point target) = 0;
  virtual void FadeOut() = 0;
};

class WindowSystem : public Prompter {
 public:
  virtual std::unique_ptr<Window> MakeWindow(const DialogTemplate& layout, WindowHandle parent,
                                             WindowEvents& events) = 0;
  virtual std::unique_ptr<Timer> MakeTimer(Handler handler) = 0;
  virtual std::unique_ptr<Balloon> MakeBalloon(WindowHandle owner) = 0;
  // In a window that belongs to the one in front, and goes with it.
  virtual void ShowHelpPage(std::string_view html) = 0;
};

// As `StartWindows`. The window system lives until the process ends.
HRESULT GetWindowSystem(WindowSystem** system);

}  // namespace plover::ui

// The one export of the module. Null when the display cannot be used.
extern "C" [[gnu::visibility("default")]] plover::ui::WindowSystem* OpenWindowSystem();
