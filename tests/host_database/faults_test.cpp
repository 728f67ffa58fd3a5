// Damaged files, failing writes and killed processes.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <sstream>

#include "host/database/csv.h"
#include "host/database/sqlite.h"
#include "hostapi/result_storage.h"
#include "platform/files.h"
#include "tests/host_database/fixture.h"
#include "tests/support/write_fault.h"

namespace plover::test {
namespace {

using host::OpenFor;
using testing::ElementsAre;
using testing::HasSubstr;

// All that a database holds, as one text.
HRESULT ReadEverything(const std::string& path, std::string* everything) {
  // The first failing step ends the reading, and the text may then hold only a part. Callers
  // should use it only on success.
  ComPtr<IComDatabase> database;
  RETURN_IF_FAILED(host::OpenDatabase(path, OpenFor::kReading, &database));
  std::ostringstream csv;
  RETURN_IF_FAILED(host::ExportCsv(*database, csv));
  *everything = csv.str();

  std::vector<host::HistoryEntry> history;
  RETURN_IF_FAILED(host::ReadHistory(*database, &history));
  for (const host::HistoryEntry& entry : history) *everything += entry.title + entry.time;

  ComPtr<IStorage> results;
  RETURN_IF_FAILED(
      Opened(database).root->OpenStorage(ResultStorage::kResults, StorageAccess::kRead, &results));
  std::vector<StorageElement> elements;
  RETURN_IF_FAILED(results->EnumElements(&elements));
  for (const StorageElement& element : elements) {
    ComPtr<IStream> stream;
    RETURN_IF_FAILED(ResultStorage::OpenResultStream(*results, element.name, &stream));
    RETURN_IF_FAILED(ReadToEnd(*stream, everything));
  }
  return S_OK;
}

class FaultsTest : public testing::Test {
 protected:
  void SetUp() override {
    {
      // The block closes the database before its bytes are read, so that bytes_ is a complete
      // saved file. The tests go back to bytes_ for a fresh start and use everything_ as the
      // measure of an unchanged content.
      const Opened opened(path_);
      ASSERT_OK(opened.AddResult("earlier", 70'000));
      ASSERT_OK(opened.AddHistory("earlier"));
      ASSERT_OK(opened.root->Commit());
    }
    bytes_ = folder_.Read("a.VQD");
    ASSERT_OK(ReadEverything(path_, &everything_));
  }

  bool IsAsBefore() const {
    std::string everything;
    EXPECT_OK(ReadEverything(path_, &everything));
    return everything == everything_;
  }

  // Whatever a change to such a file comes to, it must not crash either.
  void ExpectRefusedOrSound(std::string_view bytes) const {
    // Two outcomes are allowed: a failure whose text names the file, or exactly the old content.
    // Reading successfully but differently would mean that damage went unnoticed.
    folder_.Write("a.VQD", bytes);
    std::string everything;
    if (Failed(ReadEverything(path_, &everything))) {
      EXPECT_THAT(TakeErrorText(), HasSubstr(path_));
    } else {
      EXPECT_TRUE(everything == everything_);
    }
    // Opens the file once more for changes and removes a result. This comes after the comparison,
    // since it may alter the content.
    ComPtr<IComDatabase> database;
    if (Succeeded(host::OpenDatabase(path_, OpenFor::kTasks, &database)) &&
        Failed(As<IDatabaseServices>(database)->RemoveResult("earlier"))) {
      EXPECT_THAT(TakeErrorText(), HasSubstr(path_));
    }
  }

  void KillWhileSaving(int writes_to_pass) const {
    // The kill ends the process in which it strikes, so the save runs in a child. If the save
    // needs no more than the writes that may pass, the child ends normally and the new result is
    // saved.
    const Child child([&] {
      const Opened opened(path_);
      ASSERT_OK(opened.AddResult("new", 600'000));
      const WriteFault fault(writes_to_pass, WriteFault::kKill);
      ASSERT_OK(opened.root->Commit());
    });
  }

  ScratchFolder folder_;
  std::string path_ = MakeDatabase(folder_, "a.VQD", NumberedCsv(4500));
  std::string output_path_ = folder_.Path("out.VQD");
  std::string bytes_;
  std::string everything_;
  ComPtr<IComDatabase> database_;
};

TEST_F(FaultsTest, RefusesWhatIsNoDatabase) {
  // The output is released at once without a commit, whereas the next one stays open during the
  // test. Neither may pass for a finished database.
  CreateOutput(folder_.Path("abandoned"));
  const Opened unfinished = CreateOutput(folder_.Path("unfinished"));
  folder_.Write("text", NumberedCsv(100));
  // Opening a pipe for reading normally waits for a writer, so a host that did not look at the
  // kind of file first could hang here.
  ASSERT_EQ(mkfifo(folder_.Path("pipe").c_str(), 0600), 0);
  for (const char* name : {"abandoned", "unfinished", "text", "pipe", "missing", ""}) {
    EXPECT_TRUE(Failed(host::OpenDatabase(folder_.Path(name), OpenFor::kTasks, &database_)));
    EXPECT_THAT(TakeErrorText(), HasSubstr(folder_.Path(name)));
  }
  // The refusal must not have written to a file that is no database.
  EXPECT_EQ(folder_.Read("text"), NumberedCsv(100));
}

TEST_F(FaultsTest, RefusesAFileWhoseTableWasAltered) {
  // SQLite itself accepts these files, so the host has to compare the table's definition. The
  // first change copies the rows into a table without the old constraints, the second turns a
  // column into a computed one, and the third adds a unique index, through which a write could
  // conflict with other rows.
  for (const char* change :
       {"CREATE TABLE p AS SELECT * FROM parts; DROP TABLE parts; ALTER TABLE p RENAME TO parts",
        "ALTER TABLE parts RENAME content TO kept; ALTER TABLE parts ADD content AS (kept)",
        "CREATE UNIQUE INDEX replacing ON parts (checksum)"}) {
    host::Connection connection;
    // Begins again from the sound bytes, so that the changes do not pile up.
    ASSERT_OK(connection.Open(folder_.Write("a.VQD", bytes_)));
    ASSERT_OK(connection.Execute(change));
    ComPtr<IComDatabase> database;
    EXPECT_STATUS(host::OpenDatabase(path_, OpenFor::kReading, &database), E_INVALIDDATA) << change;
    EXPECT_THAT(TakeErrorText(), HasSubstr(path_));
  }
}

TEST_F(FaultsTest, AFileCutShortIsRefusedOrSound) {
  // Goes in steps of 9 up to 207, then to 2048 and on by multiples of it, which include the page
  // boundaries at multiples of 16384.
  for (size_t size = 0; size < bytes_.size(); size += size < 200 ? 9 : 2048 - size % 2048) {
    SCOPED_TRACE(size);
    ExpectRefusedOrSound(bytes_.substr(0, size));
  }
  ExpectRefusedOrSound(bytes_.substr(0, bytes_.size() - 1));
}

// The structure lies in the file's header and at both ends of its pages.
TEST_F(FaultsTest, AFileWithAChangedByteIsRefusedOrSound) {
  constexpr size_t kPageSize = 16384;
  for (size_t at = 0; at < bytes_.size(); ++at) {
    // Changing each byte would take too long. Tested are the first 112 bytes of the file, the
    // first 14 of each page, every 13th position close to a page's end and every 1999th elsewhere.
    const size_t in_page = at % kPageSize;
    const bool near_page_end = in_page > kPageSize - 150 && at % 13 == 0;
    if (at >= 112 && in_page >= 14 && !near_page_end && at % 1999 != 0) continue;
    SCOPED_TRACE(at);
    std::string changed = bytes_;
    // XOR with a value other than zero is sure to change the byte, in its low bits or in its
    // highest.
    changed[at] = static_cast<char>(changed[at] ^ (at % 3 == 0 ? 0x03 : 0x80));
    ExpectRefusedOrSound(changed);
    ASSERT_THAT(folder_.Files(), ElementsAre("a.VQD"));
  }
}

// Each round lets one more write pass before the disk is full, until a save gets through without
// meeting the fault. Both a full disk and an exhausted quota must come out as E_DISKFULL.
TEST_F(FaultsTest, AFailedSaveChangesNothingAndCanBeRepeated) {
  for (int n = 0;; ++n) {
    SCOPED_TRACE(n);
    {
      const Opened opened(folder_.Write("a.VQD", bytes_));
      ASSERT_OK(opened.AddResult("kept"));
      ASSERT_OK(opened.AddResult("given up", 600'000));
      const WriteFault fault(n, n % 2 == 0 ? ENOSPC : EDQUOT);
      const HRESULT status = opened.root->Commit();
      // The first round may not end the loop, as a fault that never struck would then pass for
      // success.
      if (!fault.struck() && n > 0) break;
      EXPECT_STATUS(status, E_DISKFULL);
      EXPECT_THAT(TakeErrorText(), HasSubstr(path_));
      EXPECT_TRUE(folder_.Read("a.VQD") == bytes_);
      // The removal saves by itself and takes "kept" along, so the same open database is usable
      // after the failed commit.
      ASSERT_OK(opened.services->RemoveResult("given up"));
    }
    EXPECT_THAT(Opened(path_).Results(), ElementsAre("earlier", "kept"));
    ASSERT_THAT(folder_.Files(), ElementsAre("a.VQD"));
  }
}

TEST_F(FaultsTest, ARemovalIsSavedWithItsHistoryEntryOrFails) {
  HRESULT status = E_FAIL;
  // Lets n changes pass and fails the later ones, until a removal succeeds. The file is not
  // restored between rounds, as a failed removal must leave it as it was. HasFailure ends a loop
  // that might otherwise run on.
  for (int n = 0; Failed(status) && !HasFailure(); ++n) {
    SCOPED_TRACE(n);
    {
      const Opened opened(path_);
      const WriteFault fault(n, EIO, WriteFault::Calls::kAllChanges,
                             WriteFault::Lasts::kFromThenOn);
      status = opened.services->RemoveResult("earlier");
    }
    const Opened opened(path_);
    std::vector<host::HistoryEntry> history;
    ASSERT_OK(host::ReadHistory(*opened.database, &history));
    // The result and the history entry must change together: either the result is gone and its
    // removal is noted, or neither has happened.
    EXPECT_EQ(opened.Results().empty(), Succeeded(status));
    EXPECT_EQ(history.back().title, Succeeded(status) ? "Result removed" : "earlier");
  }
}

TEST_F(FaultsTest, ASaveWithoutChangesWritesNothing) {
  // Set to strike at the very first write, so the fault stays unused only if no write is
  // attempted.
  const WriteFault fault(0, EIO);
  EXPECT_OK(As<IPersistStorage>(OpenForTasks(path_))->Save());
  EXPECT_FALSE(fault.struck());
}

TEST_F(FaultsTest, AnOutputThatLostAWriteIsNeverFinished) {
  for (int n = 0;; ++n) {
    SCOPED_TRACE(n);
    {
      const Opened output = CreateOutput(output_path_);
      ASSERT_OK(output.schema->AddCharacterFieldToNewSchema("T", 1, ""));
      const auto record = output.NewRecord();
      ASSERT_OK(record->SetText(0, std::string(10'000, 't')));
      const WriteFault fault(n, EIO);
      // The appends' statuses are ignored, so the output itself has to remember that a write was
      // lost. Eighty records of 10,000 characters are meant to bring on writes before the commit.
      for (int i = 0; i < 80; ++i) output.file->AppendRecord(*record);  // a careless caller
      const HRESULT status = output.root->Commit();
      if (!fault.struck() && n > 0) break;
      EXPECT_STATUS(status, E_WRITEFAULT);
      // Repeating the commit must not succeed, even though the earlier loss lies in the past by
      // now.
      EXPECT_STATUS(output.root->Commit(), E_WRITEFAULT);
      EXPECT_THAT(TakeErrorText(), HasSubstr(output_path_));
    }
    EXPECT_STATUS(host::OpenDatabase(output_path_, OpenFor::kReading, &database_), E_INVALIDDATA);
    // Clears the unfinished file away, so that the next round can create its output under the same
    // name.
    ASSERT_OK(host::DeleteDatabase(output_path_));
  }
}

TEST_F(FaultsTest, AnImportThatFindsNoRoomLeavesNoFile) {
  // Written before the limit applies, which would stop this file too.
  const std::string csv = folder_.Write("in.csv", NumberedCsv(50'000));
  const Child child([&] {
    // Going over the file size limit raises SIGXFSZ, which ends a process by default. Ignored, it
    // lets the write fail with an error that the import can report. The limit holds for a whole
    // process, hence the child.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100'000, 100'000};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    host::ImportReport report;
    EXPECT_STATUS(host::ImportCsv(csv, output_path_, &report), E_DISKFULL);
    EXPECT_THAT(folder_.Files(), ElementsAre("a.VQD", "in.csv"));
  });
}

TEST_F(FaultsTest, AfterAKillAReaderFindsTheLastSavedState) {
  int n = 0;
  // A journal left behind shows that the kill fell within the save. The first round without one is
  // the round in which the save took effect, and it ends the loop.
  for (; KillWhileSaving(n), FileExists(path_ + "-journal"); ++n) {
    // Reading takes back the half-written changes and removes the journal, so the next round
    // starts from the same state.
    ASSERT_TRUE(IsAsBefore()) << n;
    ASSERT_THAT(folder_.Files(), ElementsAre("a.VQD")) << n;
  }
  EXPECT_GT(n, 0);
  EXPECT_THAT(Opened(path_).Results(), ElementsAre("earlier", "new"));
}

TEST_F(FaultsTest, AnOldJournalDoesNotHarmANewFileOfItsName) {
  // Thirty writes bring the save to a point where it leaves a journal beside the file. SQLite
  // would apply such a journal to any database of that name, so creating a new one has to remove
  // it first.
  KillWhileSaving(30);
  ASSERT_THAT(folder_.Files(), ElementsAre("a.VQD", "a.VQD-journal"));
  ASSERT_OK(RemoveFile(path_));
  EXPECT_EQ(ExportDatabase(MakeDatabase(folder_, "a.VQD", "NEW\n1\n")), "NEW\n1\n");
  EXPECT_THAT(folder_.Files(), ElementsAre("a.VQD"));
}

}  // namespace
}  // namespace plover::test
