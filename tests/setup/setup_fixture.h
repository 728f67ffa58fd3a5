#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/setup/unit_panel.h"
#include "framework/result_names.h"
#include "host/services/client_site.h"
#include "tests/host/host_fixture.h"
#include "tests/support/dialog_driver.h"

namespace plover::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Steps = DialogDriver::Steps;

// Units with their numbers of records.
using UnitSizes = std::vector<std::pair<std::string, int>>;

// The fields UNIT, Y, X and N, unit after unit. Y and X have decimals, N has none.
inline std::string UnitsCsv(const UnitSizes& units) {
  std::string csv = "UNIT,Y,X,N\n";
  for (const auto& [key, size] : units) {
    for (int period = 1; period <= size; ++period) {
      csv += key + ',' + std::to_string(2 * period) + ".5," + std::to_string(period) + ".5,7\n";
    }
  }
  return csv;
}

// A user before the setup dialog of `Ctrl`, whose plug-in is linked into the test.
template <class Ctrl>
class SetupFixture : public HostFixture {
 protected:
  // What the user does before OK, the start of the complaint, and where it leaves the focus.
  struct Refusal {
    Steps steps;
    std::string message;
    ui::ControlId focus = ui::kNoControl;
  };

  explicit SetupFixture(const UnitControls& units) : units_(units) {
    UseInput(UnitsCsv({{"A", 4}, {"B", 4}, {"C", 4}}));
  }
  ~SetupFixture() override { EXPECT_THAT(user_.TakeMessages(), IsEmpty()); }

  // Also makes a new task.
  void UseInput(const std::string& csv) {
    task_ = nullptr;
    input_ = nullptr;
    std::filesystem::remove(folder_.Path("In.VQD"));
    input_ = MakeDatabase("In.VQD", csv);
    NewTask();
  }

  template <class Class = Ctrl>
  void NewTask() {
    task_ = MakeObject<Class>();
    EXPECT_OK(task_->put_Database(input_.get()));
    EXPECT_OK(task_->SetClientSite(site_.object()));
  }

  // S_FALSE when the steps leave the dialog open.
  HRESULT Open(const Steps& steps) {
    return user_.Run([this] { return task_->DisplaySetupDialog(ui::kNoWindow); }, steps);
  }
  HRESULT Confirm(const Steps& steps = [] {}) {
    return Open([&] {
      steps();
      user_.Click(ui::kOk);
    });
  }

  void ChooseUnits(std::string_view field, const std::vector<std::string>& units = {}) {
    user_.Check(units_.per_unit);
    user_.Choose(units_.field, field);
    for (const std::string& unit : units) user_.ClickRowBox(units_.list, unit);
  }
  void ChooseAllUnits() {
    ChooseUnits("UNIT");
    user_.Check(units_.all_units);
  }

  void ExpectMessage(const std::string& start) {
    EXPECT_THAT(user_.TakeMessages(), ElementsAre(StartsWith(start)));
  }

  // Each in a dialog of its own, which must stay open and leave the task as it was.
  void ExpectRefusals(const std::vector<Refusal>& refusals) {
    for (const Refusal& refusal : refusals) {
      SCOPED_TRACE(refusal.message);
      NewTask();
      const HRESULT status = Open([&] {
        refusal.steps();
        user_.TakeMessages();
        user_.Click(ui::kOk);
        ExpectMessage(refusal.message);
        ASSERT_TRUE(user_.IsOpen());
        if (refusal.focus == ui::kNoControl) return;
        EXPECT_EQ(user_.Focused(), refusal.focus);
        EXPECT_EQ(user_.SelectedText(refusal.focus), user_.Text(refusal.focus));
      });
      EXPECT_STATUS(status, S_FALSE);
      EXPECT_STATUS(task_->IsDirty(), S_FALSE);
    }
  }

  // At rest and during a scan, at the first size and at a larger one.
  void ExpectCleanLayout() {
    const Steps look = [this] { EXPECT_THAT(user_.LayoutFaults(), IsEmpty()); };
    for (const int growth : {0, 200}) {
      Open([&] {
        user_.Grow(growth, growth);
        look();
        user_.WhenShown(units_.cancel_scan, look);
        ChooseUnits("UNIT");
        look();
      });
    }
  }

  void ExpectTips(const std::vector<std::pair<ui::ControlId, std::string>>& tips) {
    Open([&] {
      for (const auto& [id, words] : tips) EXPECT_THAT(user_.Hover(id), HasSubstr(words)) << id;
    });
  }

  template <class Value, class Owner>
  Value Stored(HRESULT (Owner::*getter)(Value*)) const {
    Value value{};
    EXPECT_OK((task_.get()->*getter)(&value));
    return value;
  }
  bool HasResult(const char* name) const {
    return ResultNameExists(*As<IDatabaseServices>(input_), name);
  }
  std::string Records(const std::string& title) const {
    return ExportDatabase(folder_.Path(title + ".VQD"));
  }

  DialogDriver user_;
  host::ClientSite site_;
  ComPtr<IComDatabase> input_;
  ComPtr<Ctrl> task_;

 private:
  const UnitControls units_;
};

// A task that refuses one of the settings that all dialogs store.
template <class Ctrl>
struct RefusingCtrl : Ctrl {
  HRESULT put_CreateResult(BOOL /*on*/) override { return E_OUTOFMEMORY; }
};

}  // namespace plover::test
