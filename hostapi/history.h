// The history of a database: what was done to it, and the scripts that repeat it.
#pragma once

#include "hostapi/database.h"

namespace plover {

struct IDatabaseHistory : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{B0A8ACA2-5834-484C-88A2-661464B544A7}");

  // Appends an entry, which answers IHistoryEntry. It is saved with the database.
  virtual HRESULT AddEntry(const BSTR& title, ComPtr<IUnknown>* entry) = 0;
};

// Lines keep the order in which they were added.
struct IHistoryEntry : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{C84A361C-B55D-4117-A633-B5C12079F52B}");

  // A line with a label and a value.
  virtual HRESULT AddItem(const BSTR& label, const BSTR& value) = 0;
  // Plain text of any number of lines.
  virtual HRESULT AddText(const BSTR& text) = 0;
};

// Appends an entry to the history of a database.
HRESULT OpenHistoryEntry(ComPtr<IHistoryEntry>* entry, IComDatabase& database, const BSTR& title);

}  // namespace plover
