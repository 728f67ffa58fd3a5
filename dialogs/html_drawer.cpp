/*
 * Provides the style sheet for the markup in help balloons, which clBalloonHelp hands to its tool
 * tip when it is created. The sheet is a constant template, and the font is put in when it is
 * requested, so the one font entry in the string table governs the rules that name a font.
 */
#include "dialogs/html_drawer.h"

#include "dialogs/strings.h"

namespace plover {
namespace {

// %1 is the house font.
constexpr std::string_view kStyleSheet =
    "body {font-size: 10pt; color:black; font-family:%1}\r\n"
    "p {font-size: 10pt; color:black; font-family:%1; font-weight:normal}\r\n"
    "h1 {font-size: 14pt; color:black; font-family:%1; font-weight:bold}\r\n"
    "h2 {font-size: 13pt; color:#ff9900; font-family:%1; font-weight:bold}\r\n"
    "h3 {font-size: 12pt; color:#ff9900; font-family:%1; font-weight:bold}\r\n"
    "h4 {font-size: 10pt; color:black; font-family:%1; font-weight:bold}\r\n"
    "h5 {font-size: 9pt; color:#ff9900; font-family:%1; font-weight:bold}\r\n"
    "h6 {font-size: 65%; color:#626262; font-family:%1; font-weight:normal}\r\n"
    "pre {font-size: 9pt; font-family:%1; background-color:#fbedbb}\r\n"
    "code {color:#990000; font-family:%1}\r\n"
    "a:link {text-decoration:none; color:blue}\r\n"
    "a:hover {text-decoration:underline; color:blue}\r\n"
    "sub {font-size:65%; vertical-align:bottom}\r\n"
    "sup {font-size:65%; vertical-align:top}\r\n"
    "big {font-size:125%}\r\n"
    "small {font-size:75%}\r\n"
    ".cpp-comment {color:green; font-style:italic}\r\n"
    ".Description {font-size: 11pt; font-family:%1; font-weight:normal; "
    "margin-top: 0pt; margin-bottom: 0pt;}\r\n"
    ".Example {font-size: 11pt; font-family:%1; font-weight:normal; color:#008000; "
    "margin-top: 0pt; margin-bottom: 0pt;}\r\n"
    "div_blue {font-size: 11pt; color:blue; font-family:%1; font-weight:normal}\r\n"
    "div_red {font-size: 11pt; color:red; font-family:%1; font-weight:normal}\r\n";

}  // namespace

std::string CPPHtmlDrawer::GetDefaultStyleSheet() {
  // Each %1 in the template is replaced by the same font name. The percentages, such as 65%, are
  // followed by ";" or "}" and so do not look like placeholders; a new rule should keep a digit
  // from following a "%".
  return FillPlaceholders(kStyleSheet, {LoadString(text::kHouseFont)});
}

}  // namespace plover
