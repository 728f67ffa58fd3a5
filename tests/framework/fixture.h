// The sample task on a real database, with what lets a test watch it and get in its way.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/database/com_database.h"
#include "host/services/client_site.h"
#include "hostapi/status.h"
#include "tests/framework/sample_task.h"
#include "tests/host/fake_object.h"
#include "tests/host/host_fixture.h"

namespace plover::test {

// Bob's record leaves both AMOUNT and DAY empty, so the tests also meet missing values.
inline constexpr char kLedger[] = "NAME,AMOUNT,DAY\nAda,1.5,2024-02-29\nBob,,\nCyd,4,2024-03-01\n";

// Keeps each call of the task in order for later comparison. A test sets `answer` to choose what
// Step returns to the task.
class ProgressLog : public Implements<ITaskProgress> {
 public:
  HRESULT Start(const BSTR& shown) override { return CopyIn(title, shown); }
  HRESULT Step(int16_t percent) override {
    steps.push_back(percent);
    return answer;
  }
  HRESULT Finish(bool cancelled) override {
    ends.push_back(cancelled);
    return S_OK;
  }

  BSTR title;
  std::vector<int> steps;
  std::vector<bool> ends;  // whether as cancelled
  HRESULT answer = S_OK;
};

// The host's database object, with switches for what it would never do.
class RiggedDatabase : public host::ComDatabase, public ICarryOverExempt {
 public:
  PLOVER_ONE_IDENTITY;

  // The withheld interface is checked first, so it is hidden even if the base class offers it. The
  // exemption is found only while its switch is on, and other requests go to ComDatabase. With
  // `withheld` empty the first test matches nothing.
  struct Interfaces {
    static void* Find(RiggedDatabase* object, const IID& iid) {
      if (iid == object->withheld) return nullptr;
      if (iid == ICarryOverExempt::kIid && object->exempt) {
        return static_cast<ICarryOverExempt*>(object);
      }
      return ComDatabase::Interfaces::Find(static_cast<ComDatabase*>(object), iid);
    }
  };

  HRESULT CarryOverTo(IComDatabase* output) override {
    // The failure comes before the base class is called, so the output is left as it was.
    return carry_over_fails ? E_FAIL : ComDatabase::CarryOverTo(output);
  }
  HRESULT GetIDatabaseHistory(ComPtr<IUnknown>* history) override {
    // Succeeds with a real object that is merely not a history, so the caller must cope with the
    // wrong type, not with an error.
    if (history_is_foreign) return Query(MakeObject<ProgressLog>(), history);
    return ComDatabase::GetIDatabaseHistory(history);
  }

  std::optional<IID> withheld;
  bool exempt = false;
  bool carry_over_fails = false;
  bool history_is_foreign = false;
};

// Offers a FakeObject under a ProgID for as long as it lives.
class OfferedFake {
 public:
  // The class gets a fresh GUID, and the key then leads from the ProgID to it.
  OfferedFake(std::string_view prog_id, const FakeObject::Serve& serve)
      : key_(registry::ClassesKey(prog_id)),
        class_(CreateGuid(), ClassFactoryOf<FakeObject>(serve)) {
    registry::SetValue(key_ + "\\CLSID", {}, StringFromGuid(class_.clsid()));
  }
  // The key goes before the member `class_` ends, so the ProgID does not lead to a class that is
  // no longer registered.
  ~OfferedFake() { registry::DeleteKey(key_); }

 private:
  std::string key_;
  ClassRegistration class_;
};

// What a getter gives; its failure fails the test.
template <class Pointer, class Interface, class Value>
Value Get(const Pointer& object, HRESULT (Interface::*getter)(Value*)) {
  // Starts out as an empty value, so a getter that fails still leaves something defined to return.
  Value value{};
  EXPECT_OK((static_cast<Interface&>(*object).*getter)(&value));
  return value;
}

class FrameworkTest : public HostFixture {
 protected:
  void SetUp() override {
    // Clears what an earlier test may have left on the thread, which would otherwise pass for the
    // cause of a new failure.
    SetErrorInfo(std::nullopt);
    ASSERT_OK(input_->OpenVQD(path_));
    ASSERT_OK(task_->put_Database(static_cast<IComDatabase*>(input_.get())));
    ASSERT_OK(task_->SetClientSite(site_.object()));
  }

  static ComPtr<SampleTask> NewTask() {
    ComPtr<SampleTask> task;
    EXPECT_OK(CreateObject(&task));
    return task;
  }

  // Changes a field of the input, in memory.
  void EditField(FieldIndex index, const std::function<void(clFieldDefinition&)>& edit) {
    clSchema* schema = Get(input_, &INativeDataAccess::GetSchema);
    // Works on a copy that ReplaceFieldDefAt then puts back, so the schema sees the edit as one
    // replacement. A failed assertion leaves only this function, and the test itself goes on.
    clFieldDefinition field = schema->Fields()[index];
    edit(field);
    ASSERT_OK(schema->ReplaceFieldDefAt(index, field));
  }
  void TagField(FieldIndex index, const std::string& tag) {
    EditField(index, [&](clFieldDefinition& field) { field.tag = tag; });
  }

  // Stores through a computation opened on `task_`, so it needs the database that SetUp assigns.
  ComPtr<SampleResult> StoreResultNamed(const BSTR& name) {
    const auto result = MakeObject<SampleResult>();
    EXPECT_OK(result->SetResultName2(name));
    EXPECT_OK(OpenComputation(*task_).StoreResult(*result));
    return result;
  }

  std::vector<std::string> StoredResults() const {
    std::vector<std::string> names;
    EXPECT_OK(host::ListResults(*input_, &names));
    return names;
  }

  ClassRegistration result_class_{SampleResult::kClass.clsid, ClassFactoryOf<SampleResult>()};
  std::string path_ = test::MakeDatabase(folder_, "In.VQD", kLedger);
  std::string output_path_ = folder_.Path("Out.VQD");
  // The order of the members matters here: `site_` is built from `progress_`, which therefore has
  // to come before it.
  ComPtr<RiggedDatabase> input_ = MakeObject<RiggedDatabase>();
  ComPtr<ProgressLog> progress_ = MakeObject<ProgressLog>();
  host::ClientSite site_{progress_};
  ComPtr<SampleTask> task_ = NewTask();
};

}  // namespace plover::test
