#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/ctrl_interfaces.h"
#include "host/services/client_site.h"
#include "host/services/host.h"
#include "host/services/tasks.h"
#include "hostapi/data_access.h"
#include "hostapi/progress.h"
#include "hostapi/results.h"
#include "hostapi/status.h"
#include "platform/com/object.h"
#include "platform/text.h"
#include "platform/ui/prompts.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/status.h"

namespace plover::test {

using host::kCorrelationTask;
using host::kTimeSeriesTask;
using host::kTrendTask;
using Names = std::vector<std::string>;
using Task = ComPtr<IAnalysisCtrl>;

// A property with its value, or a method with its arguments.
struct Setting {
  template <class... Values>
  Setting(const char* name, const Values&... values)
      : member(name), arguments{VARIANT(values)...} {}

  std::string member;
  std::vector<VARIANT> arguments;
};
using Settings = std::vector<Setting>;

inline const Setting kPerUnit{"AuditUnitField", "UNIT"};

void Apply(IDispatch& object, const Settings& settings);

template <class Value>
Value Get(IDispatch& object, std::string_view member,
          std::initializer_list<VARIANT> arguments = {}) {
  Value value{};
  EXPECT_OK(GetByName(object, member, &value, arguments)) << member;
  return value;
}

// The bytes that an object writes of itself, and the way back.
std::string Saved(IUnknown& object);
HRESULT Load(IUnknown& object, std::string_view bytes);

clSchema& SchemaOf(const ComPtr<IComDatabase>& database);
// Gives a field what no import would.
void ChangeField(const ComPtr<IComDatabase>& database, std::string_view name,
                 void (*change)(clFieldDefinition& field));

// The line `header`, then `count` lines made from their index.
std::string Csv(std::string_view header, int count, const std::function<std::string(int)>& line);
// To six places, without the zeros at the end.
std::string Rounded(double value);

// Lets a test act in the middle of a run.
struct ProgressHooks : Implements<ITaskProgress> {
  HRESULT Start(const BSTR& /*title*/) override { return S_OK; }
  HRESULT Step(int16_t /*percent*/) override { return cancels() ? PROGRESS_E_CANCELLED : S_OK; }
  HRESULT Finish(bool /*cancelled*/) override {
    before_save();
    return S_OK;
  }

  std::function<bool()> cancels = [] { return false; };
  std::function<void()> before_save = [] {};
};

struct User : ui::Prompter {
  void ShowMessage(std::string_view text) override { ADD_FAILURE() << text; }
  bool AskYesNo(std::string_view text, uint32_t /*help_context*/) override {
    questions.emplace_back(text);
    return agrees;
  }

  bool agrees = false;
  Names questions;
};

// A host with the three plug-ins, whose project has the input database "In.VQD".
class TaskFixture : public testing::Test {
 protected:
  // Two units that alternate. In A, Y is 2, 4, 6, 8 and rises with X; in B it is 10, 7, 4, 1.
  static constexpr std::string_view kTwoUnits =
      "UNIT,Y,X\nB,10,1\nA,2,1\nB,7,2\nA,4,2\nB,4,3\nA,6,3\nB,1,4\nA,8,4\n";

  TaskFixture() { UseInput(kTwoUnits); }

  // Empties the project first. No task may be left that holds the former input.
  void UseInput(std::string_view csv);

  // Without a database and without a client site.
  static Task BareTask(const host::TaskKind& kind);
  Task NewTask(const host::TaskKind& kind, const Settings& settings = {});
  // One that analyses Y, or correlates X with Y.
  Task TaskOnY(const host::TaskKind& kind, const Settings& settings = {});
  // One that creates all that it can: the result "R" and the files named "Out".
  Task TaskForAll(const host::TaskKind& kind, const Settings& settings = {});
  // One that has left script mode, as if its dialog had been shown.
  Task TaskAfterDialog(const host::TaskKind& kind, const Settings& settings);

  std::string PathOf(const std::string& title) const { return folder_.Path(title + ".VQD"); }
  // The records of a database as CSV, with `Rounded` figures.
  std::string Records(const std::string& title) const;
  Names ResultNames() const;
  ComPtr<IResults> StoredResult(std::string_view name = "R") const;

  ScratchFolder folder_;
  User user_;
  host::Host host_{{.project_folder = folder_.Path()}};
  ComPtr<ProgressHooks> progress_ = MakeObject<ProgressHooks>();
  host::ClientSite site_{progress_};
  ComPtr<IComDatabase> input_;
};

}  // namespace plover::test
