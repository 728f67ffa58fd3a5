// Context help. A help file is UTF-8 text in which a line "[context]", the number in decimal or
// with "0x", starts a page of HTML.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plover::ui {

inline constexpr std::string_view kHelpFileName = "Loftwing.chm";
inline constexpr uint32_t kDefaultTopic = 0;

// Where the help files that come with this layer lie; ends in a separator.
std::string HelpFolder();

// Opens a window with the page. False when there is no such file or page, or no display.
bool HtmlHelp(std::string_view path, uint32_t context);

// The page of a context in the folder's help file, else its default page, else nothing.
void ShowContextHelp(std::string_view folder, uint32_t context);

}  // namespace plover::ui
