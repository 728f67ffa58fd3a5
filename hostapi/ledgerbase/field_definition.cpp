/*
 * Reduces the stored type of a field to the kind of value it means, and tells which stored types
 * carry a parameter.
 */
#include "hostapi/ledgerbase/field_definition.h"

namespace plover {

OrdoDataType clFieldDefinition::OrdoType() const {
  switch (type) {
    case RawDataType::kCharacter:
    case RawDataType::kMaskedCharacter:
      return OrdoDataType::kCharacter;
    case RawDataType::kNumeric:
    case RawDataType::kBoolTristate:
    case RawDataType::kMaskedNumeric:
    case RawDataType::kPackedNumeric:
      return OrdoDataType::kNumeric;
    case RawDataType::kDate:
    case RawDataType::kMaskedDate:
      return OrdoDataType::kDate;
    case RawDataType::kTime:
    case RawDataType::kMaskedTime:
      return OrdoDataType::kTime;
  }
  // Reached when `type` holds a number that matches no enumerator; `clSchema::AppendFieldDef`
  // refuses such a field.
  return OrdoDataType::kUnknown;
}

bool clFieldDefinition::HasParameter() const {
  // kTime, 118, lies outside the run from 106 to 110.
  return type == RawDataType::kTime ||
         (type >= RawDataType::kMaskedCharacter && type <= RawDataType::kPackedNumeric);
}

}  // namespace plover
