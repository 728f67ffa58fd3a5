// Databases from and to CSV. Both ways stream, and every failure sets the error information.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "hostapi/database.h"
#include "hostapi/ledgerbase/field_definition.h"

namespace plover::host {

struct ImportedField {
  clFieldDefinition definition;
  uint32_t empty_cells = 0;
};

struct ImportReport {
  uint32_t records = 0;
  std::vector<ImportedField> fields;
  // What was read as the decimal mark but may separate thousands, in a file of one column, which
  // has no separator to tell its dialect.
  std::optional<char> doubtful_decimal_mark{};
};

// Asked now and then; true ends the work with TASK_E_CANCELLED.
using CancelCheck = std::function<bool()>;

// Makes a new database. It never replaces a file, and leaves none when it fails.
HRESULT ImportCsv(std::string_view csv_path, std::string_view database_path, ImportReport* report,
                  const CancelCheck& cancelled = {});

// Fails when `out` does.
HRESULT ExportCsv(IComDatabase& database, std::ostream& out, const CancelCheck& cancelled = {});

}  // namespace plover::host
