#include "platform/ui/controls.h"

#include "platform/text.h"

namespace plover::ui {

std::string ItemList::SelectedText() const {
  const std::optional<size_t> index = SelectedIndex();
  return index ? ItemText(*index) : std::string();
}

std::optional<size_t> ItemList::Find(std::string_view text) const {
  for (size_t index = 0; index < Count(); ++index) {
    if (EqualsIgnoringCase(ItemText(index), text)) return index;
  }
  return std::nullopt;
}

void ListView::SetAllChecked(bool checked) {
  for (size_t row = 0; row < Count(); ++row) SetChecked(row, checked);
}

std::vector<size_t> ListView::CheckedRows() const {
  std::vector<size_t> rows;
  for (size_t row = 0; row < Count(); ++row) {
    if (IsChecked(row)) rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> ListView::CheckedTexts() const {
  std::vector<std::string> texts;
  for (const size_t row : CheckedRows()) texts.push_back(ItemText(row, 0));
  return texts;
}

}  // namespace plover::ui
