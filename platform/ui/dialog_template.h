// The constant tables from which dialogs are built.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace plover::ui {

// Names a control within its dialog.
using ControlId = int32_t;
inline constexpr ControlId kNoControl = 0;
inline constexpr ControlId kOk = 1;  // the default button
inline constexpr ControlId kCancel = 2;

// Behind each kind stands the class through which such a control is reached (controls.h).
enum class ControlKind {
  kLabel,         // Control; wraps its text, and its mnemonic leads to the next control
  kGroupBox,      // Control; the radio buttons up to the next group box exclude each other
  kButton,        // Button
  kCheckBox,      // Button
  kRadioButton,   // Button
  kEdit,          // Edit
  kListBox,       // ItemList
  kDropDownList,  // ItemList; one line high, whatever the template says
  kListView,      // ListView
  kProgressBar,   // ProgressBar
};

enum ControlStyle : uint32_t {
  kDisabled = 1 << 0,
  kSorted = 1 << 1,    // of a list box or drop-down list; without regard to case
  kNoHeader = 1 << 2,  // of a list view
};

// In dialog units: a quarter of the font's mean character width, an eighth of its line height.
struct Place {
  int x;
  int y;
  int width;
  int height;
};

struct ControlTemplate {
  ControlId id;
  ControlKind kind;
  std::string_view text;  // "&" marks the mnemonic
  Place place;
  uint32_t styles = 0;
};

struct DialogTemplate {
  std::string_view title;
  int width;  // in dialog units; the window cannot be made smaller
  int height;
  std::span<const ControlTemplate> controls;  // in tab order
};

// The share of the window's growth by which a corner of a control moves.
struct Anchor {
  double x;
  double y;
};
inline constexpr Anchor kTopLeft{0, 0};
inline constexpr Anchor kTopRight{1, 0};
inline constexpr Anchor kBottomLeft{0, 1};
inline constexpr Anchor kBottomRight{1, 1};

}  // namespace plover::ui
