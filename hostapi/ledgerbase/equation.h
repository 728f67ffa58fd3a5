#pragma once

#include <memory>
#include <string>

#include "hostapi/ledgerbase/schema.h"

namespace plover {

class clDataRecord;
class clPredicate;

// A condition on records, such as: KONTO = 4711 .OR. (ORT = "Ulm" .AND. .NOT. BETRAG < 0)
//
// A field is compared with a number or a text by =, <>, <, <=, > or >=. A date or time field is
// compared with a text in the form of `FormatDate` or `FormatSeconds`. A quote inside a text is
// doubled. The empty equation admits every record.
class clEquation {
 public:
  explicit clEquation(std::string text);
  ~clEquation();

  // Whether the equation admits a record of `schema`. The first call parses the text; a fault in
  // it is a failure that sets the error information.
  HRESULT Evaluate(const clSchema& schema, const clDataRecord& record, bool* admitted);

 private:
  std::string text_;
  std::unique_ptr<clPredicate> predicate_;
};

}  // namespace plover
