// How the markup of the tips is drawn.
#pragma once

#include <string>

namespace plover {

class CPPHtmlDrawer {
 public:
  // The house style. Beside the usual tags it knows the classes "Description" and "Example" and
  // the tags "div_blue" and "div_red".
  static std::string GetDefaultStyleSheet();
};

}  // namespace plover
