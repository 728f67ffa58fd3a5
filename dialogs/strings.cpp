#include "dialogs/strings.h"

namespace plover {

StringTable DialogStrings() {
  static constexpr StringEntry kStrings[] = {
      {text::kHouseFont, "Tahoma,sans-serif"},
  };
  return kStrings;
}

}  // namespace plover
