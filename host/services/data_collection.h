#pragma once

#include "platform/com/class_table.h"

namespace plover::host {

// The class objects of CLSID_DataCollection and CLSID_DataItem. A collection takes only items of
// this class.
ComPtr<IClassFactory> DataCollectionFactory();
ComPtr<IClassFactory> DataItemFactory();

}  // namespace plover::host
