// The viewers, which print a task's result as text tables.
#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "hostapi/results.h"
#include "platform/com/class_table.h"

namespace plover::host {

struct IResultViewer : Extends<IDispatch> {
  static constexpr IID kIid = Guid("{0EB65143-92A4-47F1-99E4-2A492425BFCF}");
  static const TypeInfo& Type();

  // The result, of which the viewer uses the dual interface alone.
  virtual HRESULT get_TaskObject(ComPtr<IDispatch>* result) = 0;
  virtual HRESULT put_TaskObject(IDispatch* result) = 0;
  // A figure that the result lacks is shown as "-". Fails when `out` does.
  virtual HRESULT Print(std::ostream& out) = 0;
};

struct ViewerClass {
  CLSID clsid;
  std::string_view prog_id;  // as the result objects name it
  ComPtr<IClassFactory> factory;
};

std::vector<ViewerClass> ViewerClasses();

// Prints a result through the viewer that it names.
HRESULT PrintResult(IResults& result, std::ostream& out);

}  // namespace plover::host
