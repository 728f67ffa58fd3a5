/*
 * Converts text between UTF-8 and UTF-16 and cuts it at an embedded zero.
 */
#include "platform/com/bstr.h"

#include "platform/text.h"

namespace plover {

BSTR::BSTR(std::string_view utf8) : BSTR(Utf8ToUtf16(utf8)) {}

std::string BSTR::ToUtf8() const { return Utf16ToUtf8(units_); }

BSTR BSTR::UpToFirstZero() const {
  return null_ ? BSTR() : BSTR(units_.substr(0, units_.find(u'\0')));
}

}  // namespace plover
