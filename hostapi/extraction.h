// The host's own task that copies records into a new database, and the queue that can run it.
#pragma once

#include "platform/com/bstr.h"
#include "platform/com/unknown.h"

namespace plover {

// Answers IExtractionTask and ITaskInput.
inline constexpr CLSID CLSID_ExtractionTask = Guid("{72DD3A5C-6227-436A-AA4A-5860AAB1F6C4}");

struct IExtractionTask : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{7B82D1DA-934A-4F1F-98CF-4A3867215964}");

  // The database to create, its title in the history (may be empty), and the records to take.
  virtual HRESULT SetExtraction(const BSTR& path, const BSTR& title, const BSTR& equation) = 0;
  // The site whose progress display the extraction uses.
  virtual HRESULT SetClientSite(IUnknown* site) = 0;
  // Extracts from the records `first` to `last`, counted from 1, and hands out the new database.
  // A failure leaves no file.
  virtual HRESULT Execute(uint32_t first, uint32_t last, ComPtr<IUnknown>* database) = 0;
};

struct ITaskPusher : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{B96E29AF-298A-4373-8A41-2F2A272580C2}");

  // Has the host run a task over all records, and gives the path of its output.
  virtual HRESULT PushTask(IUnknown* task, BSTR* output_path) = 0;
};

}  // namespace plover
