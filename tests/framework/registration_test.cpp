/*
 * Checks what registering a module writes for its task and result class, and what is later read
 * from those keys. Register fills the task key and the class keys; TearDown unregisters and
 * requires that both are gone. Menu ids are handed out during registration with regard to the keys
 * of other tasks, for which other_key_ stands. The display name takes the opposite path, from the
 * registry back through the task.
 */
#include "framework/task_module.h"
#include "hostapi/task_key.h"
#include "tests/framework/fixture.h"
#include "tests/support/child.h"

namespace plover::test {
namespace {

using registry::ReadDword;
using registry::ReadString;

class RegistrationTest : public FrameworkTest {
 protected:
  // Unregistering must succeed even if this process never registered, as when a test calls
  // Register only inside a child.
  void TearDown() override {
    EXPECT_OK(module_.UpdateRegistry(Registration::kUnregister));
    EXPECT_FALSE(registry::KeyExists(key_));
    EXPECT_FALSE(registry::KeyExists(registry::ClassesKey("Sample.Result.1")));
    registry::DeleteKey(other_key_);
  }

  void Register() { ASSERT_OK(module_.UpdateRegistry(Registration::kRegister)); }

  clTaskModule module_ = clTaskModule::Serving<SampleTask, SampleResult>();
  std::string key_ = R"(HKEY_LOCAL_MACHINE\SOFTWARE\Tallmere\Ordo\Tasks\)" +
                     StringFromGuid(SampleTask::kClass.clsid);
  // A fresh GUID keeps this key apart from that of any registered task.
  std::string other_key_ = HostTaskKey(CreateGuid());
};

TEST_F(RegistrationTest, TheTaskKeyTellsTheHostWhereTheTaskGoes) {
  Register();
  // The first element is written as std::pair because the type of the braced list is deduced from
  // it. The version values pack two numbers each: 0x10002 is 1 in the high word and 2 in the low
  // one.
  for (const auto& [name, value] : {std::pair("InputDatabaseRequired", 1u),
                                    {"CanBeBatched", 0},
                                    {"CanRunInThread", 1},
                                    {"CanRunOnServer", 1},
                                    {"StandardToolbarSegment", 8},
                                    {"StandardToolbarOrder", 7},
                                    {"MenuID", 201},
                                    {"ToolbarIDSmall", 203},
                                    {"ToolbarIDLarge", 204},
                                    {"ID", 32768},
                                    {"FileVersionMS", 0x10002},
                                    {"FileVersionLS", 0x30004}}) {
    EXPECT_EQ(ReadDword(key_, name), value) << name;
  }
  EXPECT_EQ(ReadString(key_, "TitleID"), "Analysis\\Loftwing");
  EXPECT_EQ(ReadString(key_, "TaskReturnedBy"), "");
  EXPECT_EQ(ReadString(key_, "ToolTip"), "Statistische Analyse\nSumme");
  // TaskName must not be written at all, unlike TaskReturnedBy, which is there but empty.
  EXPECT_EQ(ReadString(key_, "TaskName"), std::nullopt);

  CLSID clsid;
  // The ProgID without a version number must lead to the class too.
  ASSERT_OK(CLSIDFromProgID("Sample.Result", &clsid));
  EXPECT_EQ(clsid, SampleResult::kClass.clsid);
}

// A module remembers the highest id for its life, so these two leave that to a child process.
TEST_F(RegistrationTest, ATaskKeepsItsMenuIdOrGetsOneAboveAllOthers) {
  const Child child([&] {
    registry::SetValue(other_key_, "AssignedMenuID", 50'000u);
    Register();
    // The new id is one above the highest found under any task, here 50,000.
    EXPECT_EQ(ReadDword(key_, "AssignedMenuID"), 50'001u);
    // An id already in the task's own key wins, even though it is lower than the other task's.
    registry::SetValue(key_, "AssignedMenuID", 40'000u);
    Register();
    EXPECT_EQ(ReadDword(key_, "AssignedMenuID"), 40'000u);
  });
}

TEST(MenuIdTest, ThePlugInsCountOnFromEachOther) {
  const Child child([&] {
    const ScratchFolder folder;
    const host::Host host({.project_folder = folder.Path()});
    std::vector<std::optional<uint32_t>> ids;
    for (const std::string& task : registry::SubKeys(kHostTasksKey)) {
      ids.push_back(ReadDword(std::string(kHostTasksKey) + '\\' + task, "AssignedMenuID"));
    }
    // The order is left open because the order of the subkeys does not tell which task was
    // registered first.
    EXPECT_THAT(ids, testing::UnorderedElementsAre(36'865u, 36'866u, 36'867u));
  });
}

TEST_F(RegistrationTest, TheDisplayNameIsTheTipsSecondLineOrTheKeysName) {
  BSTR name;
  EXPECT_STATUS(task_->GetTaskDisplayName(&name), MakeHResult(0x80042620));
  EXPECT_EQ(TakeErrorText(), "Eintrag in der Registrierung kann nicht gefunden werden.");
  Register();
  EXPECT_EQ(Get(task_, &ISetupNetTask::GetTaskDisplayName), BSTR("Summe"));
  // A tip without a second line and one whose second line is empty both fall back on the key's
  // name.
  for (const char* tip : {"one line", "one line\n"}) {
    registry::SetValue(key_, "ToolTip", tip);
    // Each round needs a new task, since a task remembers the name it has read: task_ still
    // answers Summe below, after the tip was changed.
    EXPECT_EQ(Get(NewTask(), &ISetupNetTask::GetTaskDisplayName), BSTR("Sample Task"));
  }
  EXPECT_EQ(Get(task_, &ISetupNetTask::GetTaskDisplayName), BSTR("Summe"));
}

}  // namespace
}  // namespace plover::test
