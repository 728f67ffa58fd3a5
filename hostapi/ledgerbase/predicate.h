// The tests that an equation is made of.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "hostapi/data_access.h"

namespace plover {

enum class Relation { kEqual, kUnequal, kLess, kLessOrEqual, kGreater, kGreaterOrEqual };

class clPredicate {
 public:
  virtual ~clPredicate() = default;

  virtual HRESULT Test(const clDataRecord& record, bool* holds) const = 0;
};

using Predicate = std::unique_ptr<clPredicate>;

// For a numeric field.
Predicate CompareNumber(FieldIndex field, Relation relation, double number);
// For a field of any other type.
Predicate CompareText(FieldIndex field, OrdoDataType type, Relation relation,
                      std::string_view text);

Predicate Not(Predicate term);
// Holds without any term.
Predicate AllOf(std::vector<Predicate> terms);
// Equalities on one field become one lookup, however many they are.
Predicate AnyOf(std::vector<Predicate> terms);

}  // namespace plover
