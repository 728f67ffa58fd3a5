// The controls of a dialog. Each holds its own state. A handler runs when the user has done
// something, never because code has changed the control.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plover::ui {

using Handler = std::function<void()>;
using IndexHandler = std::function<void(size_t)>;

class Control {
 public:
  virtual ~Control() = default;

  // Disabling the control that has the focus moves the focus on; enabling does not bring it back.
  virtual void Enable(bool enabled) = 0;
  virtual bool IsEnabled() const = 0;
  virtual void Show(bool shown) = 0;
  virtual void SetFocus() = 0;
  // The caption, or the content of an edit box. Lists and progress bars have no text.
  virtual std::string Text() const = 0;
  virtual void SetText(std::string_view text) = 0;
};

// A push button, check box or radio button.
class Button : public Control {
 public:
  virtual bool IsChecked() const = 0;
  // Checking a radio button clears the others of its group.
  virtual void SetChecked(bool checked) = 0;
  // The handler sees the new state.
  virtual void OnClick(Handler handler) = 0;
};

// Positions between characters. Nothing is selected when both are the same.
struct Selection {
  size_t anchor = 0;
  size_t caret = 0;

  friend bool operator==(const Selection&, const Selection&) = default;
};

enum class EditKey { kBackspace, kDelete, kInsert, kUndo };

// Takes over the input of an edit box.
class EditFilter {
 public:
  // These two come in place of the standard handling.
  virtual void OnChar(char32_t character) = 0;
  virtual void OnKey(EditKey key) = 0;
  // The user has changed the text in another way: by pasting, cutting or dropping.
  virtual void OnEdited(std::string_view text_before, Selection selection_before) = 0;
  // The box has got the focus, or the user has moved the caret.
  virtual void OnCaretMoved() = 0;
  virtual void OnPaint() = 0;
  // The box is about to go.
  virtual void OnDestroy() = 0;

 protected:
  ~EditFilter() = default;
};

class Edit : public Control {
 public:
  virtual Selection GetSelection() const = 0;
  virtual void SetSelection(Selection selection) = 0;
  // Takes the focus and selects the whole text, ready to be typed over.
  virtual void FocusAndSelectAll() = 0;
  // Null ends the filtering.
  virtual void SetFilter(EditFilter* filter) = 0;
};

// A list box or drop-down list, of which at most one item is selected.
class ItemList : public Control {
 public:
  // Selects nothing.
  virtual void AddItem(std::string_view text) = 0;
  virtual size_t Count() const = 0;
  virtual std::string ItemText(size_t index) const = 0;
  virtual std::optional<size_t> SelectedIndex() const = 0;
  // Nothing, or an index beyond the last item, removes the selection.
  virtual void Select(std::optional<size_t> index) = 0;
  // A drop-down list also reports that its selected item was chosen again.
  virtual void OnSelect(Handler handler) = 0;

  // Empty without a selection.
  std::string SelectedText() const;
  // The item with this whole text, whatever its case.
  std::optional<size_t> Find(std::string_view text) const;
};

enum class Alignment { kLeft, kCentre };

struct Column {
  std::string title;
  int percent;  // of the list's width
  Alignment alignment = Alignment::kLeft;
};

// A table whose rows each have a check box. Rows are counted as they are shown.
class ListView : public Control {
 public:
  using Row = std::vector<std::string>;  // one text per column

  virtual void SetColumns(std::vector<Column> columns) = 0;
  // Replaces all rows; none is checked or selected.
  virtual void SetRows(std::vector<Row> rows) = 0;
  virtual size_t Count() const = 0;
  virtual const std::string& ItemText(size_t row, size_t column) const = 0;
  virtual bool IsChecked(size_t row) const = 0;
  virtual void SetChecked(size_t row, bool checked) = 0;
  virtual void Select(size_t row) = 0;
  // Row `order[i]` becomes row i, with its check and its selection. Names every row once.
  virtual void Reorder(std::span<const size_t> order) = 0;

  // A row's check has changed, by mouse or by keyboard.
  virtual void OnCheck(IndexHandler handler) = 0;
  // A column's header was clicked with the left button.
  virtual void OnColumnClick(IndexHandler handler) = 0;

  void SetAllChecked(bool checked);
  std::vector<size_t> CheckedRows() const;
  // The first column of those rows.
  std::vector<std::string> CheckedTexts() const;
};

class ProgressBar : public Control {
 public:
  // 0 to 100. Setting what it shows already costs next to nothing.
  virtual void SetPercent(int percent) = 0;
};

}  // namespace plover::ui
