#pragma once

#include <cstdint>
#include <string>

namespace plover {

// The position of a field in its schema, from 0.
using FieldIndex = uint32_t;
inline constexpr FieldIndex kNoField = 0xFFFFFFFF;

// The length of a numeric, date or time field.
inline constexpr uint32_t kFixedFieldLength = 8;

// How a field's values were held where they came from.
enum class RawDataType : int32_t {
  kCharacter = 36,
  kNumeric = 37,
  kDate = 38,
  kBoolTristate = 39,  // numeric
  // These five and kTime carry a parameter: the mask that the values were read with.
  kMaskedCharacter = 106,
  kMaskedNumeric = 107,
  kMaskedDate = 108,
  kMaskedTime = 109,
  kPackedNumeric = 110,
  kTime = 118,
};

// What a field's values mean.
enum class OrdoDataType : int32_t {
  kUnknown = 0,
  kCharacter = 1,
  kNumeric = 2,
  kDate = 3,
  kTime = 4
};

struct clFieldDefinition {
  std::string name;
  RawDataType type = RawDataType::kCharacter;
  uint32_t length = 0;    // in characters, for display
  uint32_t decimals = 0;  // for display
  std::string description{};
  std::string parameter{};
  std::string tag{};  // the name under which scripts may select the field
  bool is_protected = false;
  bool is_virtual = false;  // computed from other fields

  OrdoDataType OrdoType() const;
  bool HasParameter() const;
  bool IsBoolTristate() const { return type == RawDataType::kBoolTristate; }
  bool IsCharacter() const { return OrdoType() == OrdoDataType::kCharacter; }
  bool IsNumeric() const { return OrdoType() == OrdoDataType::kNumeric; }
  bool IsDate() const { return OrdoType() == OrdoDataType::kDate; }
  bool IsTime() const { return OrdoType() == OrdoDataType::kTime; }

  friend bool operator==(const clFieldDefinition&, const clFieldDefinition&) = default;
};

}  // namespace plover
