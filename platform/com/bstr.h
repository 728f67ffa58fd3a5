// The string of interfaces and streams.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace plover {

// UTF-16 text that owns its characters. A null string and an empty one differ, and streams keep
// the difference. UTF-8 converts implicitly and never gives null.
class BSTR {
 public:
  BSTR() = default;
  BSTR(std::string_view utf8);
  BSTR(const std::string& utf8) : BSTR(std::string_view(utf8)) {}
  BSTR(const char* utf8) : BSTR(std::string_view(utf8)) {}
  explicit BSTR(std::u16string units) : units_(std::move(units)), null_(false) {}

  bool IsNull() const { return null_; }
  // True for the null string as well.
  bool IsEmpty() const { return units_.empty(); }
  std::u16string_view Units() const { return units_; }
  std::string ToUtf8() const;
  // The text before the first zero character; null stays null.
  BSTR UpToFirstZero() const;

  friend bool operator==(const BSTR&, const BSTR&) = default;

 private:
  std::u16string units_;
  bool null_ = true;
};

}  // namespace plover
