#include "platform/resources.h"

#include <algorithm>

namespace plover {

std::string_view Resources::String(StringId id) const {
  for (const StringTable table : strings) {
    const auto entry = std::ranges::find(table, id, &StringEntry::id);
    if (entry != table.end()) return entry->text;
  }
  return {};
}

std::string FillPlaceholders(std::string_view text,
                             std::initializer_list<std::string_view> values) {
  std::string filled;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool may_be_placeholder = text[i] == '%' && i + 1 < text.size();
    const size_t index =
        may_be_placeholder ? static_cast<size_t>(text[i + 1] - '1') : values.size();
    if (index < values.size()) {
      filled += values.begin()[index];
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

}  // namespace plover
