/*
 * Gives each test an empty scratch project with its own running host, and helpers that build
 * objects, collections and databases in it. The static helpers create their objects by class name
 * or ID, so they need the host that the fixture holds.
 */
#pragma once

#include <string>
#include <vector>

#include "host/services/host.h"
#include "hostapi/data_collection.h"
#include "tests/support/databases.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/status.h"

namespace plover::test {

// A host without plug-ins, in an empty project.
class HostFixture : public testing::Test {
 protected:
  using Rows = std::vector<std::vector<VARIANT>>;

  template <class Interface, class ClassName>
  static ComPtr<Interface> Create(const ClassName& name) {
    // Records a failed creation without ending the test, so the pointer that comes back may then
    // be null.
    ComPtr<Interface> object;
    EXPECT_OK(CoCreateInstance(name, &object));
    return object;
  }

  static ComPtr<IDataCollection> CollectionOf(const Rows& rows) {
    const auto collection = Create<IDataCollection>(CLSID_DataCollection);
    for (const auto& row : rows) {
      const auto item = Create<IDataItem>(CLSID_DataItem);
      for (const VARIANT& value : row) EXPECT_OK(item->AddValue(value));
      EXPECT_OK(collection->Add(item.get()));
    }
    return collection;
  }

  ComPtr<IComDatabase> MakeDatabase(const std::string& name, const std::string& csv = "A\n1\n") {
    ComPtr<IComDatabase> database;
    // The qualifier is needed, as the plain name would find this member and not the free function.
    EXPECT_OK(host_.OpenDatabase(test::MakeDatabase(folder_, name, csv), &database));
    return database;
  }

  // Stands before host_, which reads its path on construction. Destruction runs in reverse, so the
  // host is gone before its folder object.
  ScratchFolder folder_;
  host::Host host_{{.project_folder = folder_.Path(), .plug_in_folder = ""}};
};

}  // namespace plover::test
