// One file among several objects and processes.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "hostapi/status.h"
#include "platform/com/running_objects.h"
#include "platform/files.h"
#include "tests/host_database/fixture.h"

namespace plover::test {
namespace {

using host::OpenFor;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kCsv = "A\n1\n";

class SharingTest : public testing::Test {
 protected:
  // Two processes take turns by way of files.
  void Signal(std::string_view name) const { folder_.Write(name, ""); }
  // Gives up after 60000 pauses of a millisecond, about a minute, without reporting it. The checks
  // that follow then fail, but the test does not hang.
  void Await(std::string_view name) const {
    for (int i = 0; i < 60'000 && !FileExists(folder_.Path(name)); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  ScratchFolder folder_;
  std::string path_ = MakeDatabase(folder_, "a.VQD", kCsv);
  ComPtr<IComDatabase> database_;
};

TEST_F(SharingTest, AllWaysToAFileLeadToOneState) {
  ASSERT_OK(CreateInstance(*host::ComDatabaseFactory(), &database_));
  int32_t count = 0;
  // The object exists but has no file yet.
  EXPECT_STATUS(database_->get_Count(&count), TASK_E_NODATAFILE);
  std::filesystem::create_symlink(path_, folder_.Path("link.VQD"));
  // Stays open throughout, since its uncommitted result is what the other objects have to show.
  // They come by a symbolic link relative to a working path, and by loading from the root storage.
  const Opened first(path_);
  ASSERT_OK(first.AddResult("unsaved"));

  ASSERT_OK(database_->SetWorkingPath(folder_.Path()));
  ASSERT_OK(database_->OpenVQD("link.VQD"));
  EXPECT_THAT(Opened(database_).Results(), ElementsAre("unsaved"));

  ASSERT_OK(CreateInstance(*host::ComDatabaseFactory(), &database_));
  ASSERT_OK(As<IPersistStorage>(database_)->Load(first.root.get()));
  EXPECT_THAT(Opened(database_).Results(), ElementsAre("unsaved"));
}

TEST_F(SharingTest, TheDocumentRunsWhileTheDatabaseIsOpen) {
  {
    const Opened opened(path_);
    const ComPtr<IUnknown> document = GetRunningObject(path_);
    ASSERT_TRUE(document);
    BSTR name;
    ASSERT_OK(As<IOrdoMergedDocument>(document)->get_SharedName(&name));
    // The folder's own name and the file name, without what precedes them: /tmp/x/a.VQD gives
    // "x/a.VQD".
    EXPECT_EQ(name, std::filesystem::path(path_).parent_path().filename().string() + "/a.VQD");
    ASSERT_OK(opened.AddResult("left to the host"));
    // Nothing commits `root` here, yet the last line of the test expects the result in the
    // reopened file: closing the task this way saves it.
    ASSERT_OK(As<IOrdoDocument>(document)->TaskClosed(true));
  }
  EXPECT_FALSE(GetRunningObject(path_));
  EXPECT_THAT(Opened(path_).Results(), ElementsAre("left to the host"));
}

TEST_F(SharingTest, APathIsOnlyAPath) {
  const Child child([&] {
    // The working directory belongs to the whole process, so it is changed in a child.
    std::filesystem::current_path(folder_.Path());
    // SQLite can take the first two for a database in memory and a URI with options. Here each
    // must become a file of just that name, as must the one with quotes, a percent sign and a
    // hash.
    for (const char* name : {":memory:", "file:b?mode=ro", "it's \"ä\"%20#"}) {
      ASSERT_OK(CreateOutput(name).root->Commit());
      ASSERT_OK(Opened(name).root->Commit());
      EXPECT_THAT(folder_.Read(name), testing::StartsWith("SQLite"));
    }
    // The view holds 7 bytes with a zero as the sixth. Cut off there, the path would name the
    // existing a.VQD and delete it.
    EXPECT_STATUS(host::DeleteDatabase(std::string_view("a.VQD\0b", 7)), E_FAIL);
  });
}

TEST_F(SharingTest, ASecondProcessMayReadButNotRunTasksOrDelete) {
  const Child child([&] {
    Await("open");
    EXPECT_EQ(ExportDatabase(path_), kCsv);
    EXPECT_STATUS(host::DeleteDatabase(path_), E_SHARINGVIOLATION);
    EXPECT_STATUS(host::OpenDatabase(path_, OpenFor::kTasks, &database_), E_SHARINGVIOLATION);
    EXPECT_THAT(TakeErrorText(), HasSubstr("a.VQD is in use"));
    Signal("done");
  });
  const Opened opened(path_);
  // POSIX record locks, for one, are lost as soon as the process closes any descriptor of the
  // file. The export opens and closes the file before the child is told to test the lock.
  EXPECT_EQ(ExportDatabase(path_), kCsv);  // closing this must not cost the lock
  Signal("open");
  // Keeps `opened` alive until the child has made its checks.
  Await("done");
}

TEST_F(SharingTest, AReaderThatTurnsToTasksTakesInWhatWasSavedMeanwhile) {
  const Child child([&] {
    Await("open");
    const Opened opened(path_);
    Signal("running");
    ASSERT_OK(opened.AddResult("theirs"));
    ASSERT_OK(opened.root->Commit());
  });
  const Opened reader = OpenForReading(path_);
  ASSERT_OK(reader.AddResult("refused"));
  // A reader may add a result in memory but not save it; "refused" is gone from the list at the
  // end.
  EXPECT_STATUS(reader.root->Commit(), E_ACCESSDENIED);
  Signal("open");
  // Makes sure that the child has the file open before this process asks to run tasks on it.
  Await("running");
  const Opened opened(path_);
  ASSERT_OK(opened.AddResult("ours"));
  ASSERT_OK(opened.root->Commit());
  // The object opened first shows both results, so it has moved on to the saved state along with
  // `opened`.
  EXPECT_THAT(reader.Results(), ElementsAre("theirs", "ours"));
}

TEST_F(SharingTest, ProcessesAtOnceLoseNoResult) {
  const auto store_ten = [&] {
    for (int i = 0; i < 10; ++i) {
      const Opened opened(path_);
      ASSERT_OK(opened.AddResult("result", 100'000));
      ASSERT_OK(opened.root->Commit());
    }
  };
  { const Child first(store_ten), second(store_ten), third(store_ten); }
  // Three children with ten results each. A process that saved over another's work would lower the
  // count, and a helper file left behind would show in the next check.
  EXPECT_EQ(Opened(path_).Results().size(), 30u);
  EXPECT_THAT(folder_.Files(), ElementsAre("a.VQD"));
}

TEST_F(SharingTest, WhatIsReadOnlyServesUntilSomethingChanges) {
  const std::string before = folder_.Read("a.VQD");
  // First the file itself is read-only, then it is writable in a folder where no file can be
  // created, such as a journal beside it.
  for (const mode_t file_mode : {0444, 0666}) {
    ASSERT_EQ(chmod(path_.c_str(), file_mode), 0);
    ASSERT_EQ(chmod(folder_.Path().c_str(), 0555), 0);
    const Child child([&] {
      constexpr uid_t kNobody = 65534;
      // Permission bits do not stop root, so the child gives up that identity. The parent keeps
      // it.
      ASSERT_TRUE(geteuid() != 0 || setuid(kNobody) == 0);
      const Opened opened(path_);
      EXPECT_EQ(ExportDatabase(path_), kCsv);
      // Succeeds because nothing has changed; only the commit after AddResult needs to write.
      EXPECT_OK(opened.root->Commit());
      ASSERT_OK(opened.AddResult("refused"));
      EXPECT_STATUS(opened.root->Commit(), E_ACCESSDENIED);
      EXPECT_THAT(TakeErrorText(), HasSubstr(path_));
    });
  }
  // Without write permission on the folder its files could not be removed.
  ASSERT_EQ(chmod(folder_.Path().c_str(), 0700), 0);
  // Compared as a bool so that a failure does not print the binary content.
  EXPECT_TRUE(folder_.Read("a.VQD") == before);
}

TEST_F(SharingTest, DeletesAnyFileThatIsNotOpen) {
  {
    const Opened reader = OpenForReading(path_);
    EXPECT_STATUS(host::DeleteDatabase(path_), E_SHARINGVIOLATION);
    EXPECT_THAT(TakeErrorText(), HasSubstr("is open"));
  }
  // The returned object is destroyed at once, so the file is closed without a commit.
  CreateOutput(folder_.Path("unfinished.VQD"));
  folder_.Write("plain.txt", "text");
  // Not named in the loop below, so it has to disappear together with a.VQD for the folder to end
  // up empty.
  folder_.Write("a.VQD-journal", "");
  for (const char* name : {"a.VQD", "unfinished.VQD", "plain.txt"}) {
    EXPECT_OK(host::DeleteDatabase(folder_.Path(name)));
  }
  EXPECT_THAT(folder_.Files(), IsEmpty());
  EXPECT_STATUS(host::DeleteDatabase(path_), E_FILENOTFOUND);
}

}  // namespace
}  // namespace plover::test
