// The settings and the result of each task, cut short and with bytes changed.
#include <fstream>

#include "host/viewer/viewer.h"
#include "hostapi/net_task.h"
#include "hostapi/task.h"
#include "tests/faults/scenario.h"
#include "tests/support/bytes.h"

namespace plover::test {
namespace {

std::string Saved(IUnknown* object) {
  const auto stream = MakeObject<MemoryStream>();
  EXPECT_OK(OleSaveToStream(*As<IPersistStream>(object), *stream));
  return BytesOf(*stream);
}

// Null when the bytes are refused.
ComPtr<IUnknown> Loaded(std::string_view bytes) {
  ComPtr<IUnknown> object;
  return Succeeded(OleLoadFromStream(*StreamOf(bytes), &object)) ? object : nullptr;
}

class DamagedStreamsTest : public testing::TestWithParam<Scenario> {
 protected:
  void SetUp() override {
    const std::string path = MakeDatabase(folder_, "In.VQD", SalesCsv(GetParam().records_per_unit));
    ASSERT_OK(RunScriptOn(host_, path, GetParam().Script("Out"), [&](const host::FinishedRun& run) {
      ComPtr<IDispatch> result;
      RETURN_IF_FAILED(As<IInitTask>(&run.task)->GetResultDataObject(&result));
      result_ = Saved(result.get());
      // Under a free name, validating has no question to ask.
      RETURN_IF_FAILED(PutByName(run.task, "OutputDBName", BSTR("Free")));
      settings_ = Saved(&run.task);
      return S_OK;
    }));
    input_ = OpenForTasks(path);
  }

  // The changes make a count slightly wrong, a count huge or negative, and a figure not a number.
  static void Sweep(const std::string& bytes, const std::function<void(IUnknown&)>& use) {
    const ComPtr<IUnknown> whole = Loaded(bytes);
    ASSERT_TRUE(whole);
    EXPECT_TRUE(Saved(whole.get()) == bytes);

    for (size_t at = 0; at < bytes.size() && !HasFailure(); ++at) {
      SCOPED_TRACE(at);
      EXPECT_FALSE(Loaded(bytes.substr(0, at)));
      for (const std::string& patch : {std::string(1, static_cast<char>(bytes[at] ^ 0x02)),
                                       std::string("\xFF\x7F"), std::string("\xFF\xFF\xFF\xFF")}) {
        const auto object = Loaded(std::string(bytes).replace(at, patch.size(), patch));
        if (!object) continue;
        Saved(object.get());
        use(*object);
      }
    }
  }

  ScratchFolder folder_;
  host::Host host_{{.project_folder = folder_.Path()}};
  ComPtr<IComDatabase> input_;
  std::string settings_;
  std::string result_;
};

INSTANTIATE_TEST_SUITE_P(, DamagedStreamsTest, testing::ValuesIn(Scenarios()),
                         testing::PrintToStringParamName());

TEST_P(DamagedStreamsTest, SettingsAreRefusedOrCanBeValidated) {
  int valid = 0;
  Sweep(settings_, [&](IUnknown& task) {
    EXPECT_OK(As<IInitTask>(&task)->put_Database(input_.get()));
    valid += Succeeded(As<INetTask>(&task)->Validate());
  });
  EXPECT_GT(valid, 0);
}

TEST_P(DamagedStreamsTest, AResultIsRefusedOrCanBeViewed) {
  Sweep(result_, [](IUnknown& result) {
    std::ofstream view("/dev/null");  // a damaged count can make it long
    // A changed unit name shows only when the viewer looks the unit up.
    if (Failed(host::PrintResult(*As<IResults>(&result), view))) {
      EXPECT_THAT(TakeErrorText(), testing::HasSubstr("damaged: its GetAuditUnitObjectColl"));
    }
  });
}

}  // namespace
}  // namespace plover::test
