/*
 * Finds a free result name by trying numbered candidates against the stored results.
 */
#include "hostapi/database_services.h"

#include <string>

namespace plover {

HRESULT MakeUniqueResultName(IDatabaseServices& services, BSTR& name, uint32_t counter,
                             std::optional<int32_t> skip) {
  const std::string base = name.ToUtf8();
  for (;; ++counter) {
    if (counter > 0) name = base + std::to_string(counter);
    int32_t index = -1;
    RETURN_IF_FAILED(services.FindResult(name, 0, &index));
    // A later result may share the skipped one's name, so with skip = 3 the search goes on from 4.
    if (index >= 0 && index == skip) RETURN_IF_FAILED(services.FindResult(name, index + 1, &index));
    if (index < 0) return S_OK;
  }
}

}  // namespace plover
