/*
 * Checks the services that a host offers to tasks and clients: configuration, project files,
 * warnings, error texts, progress, client sites, data collections and extraction. Most tests
 * create a service by its class while the fixture's host is alive and compare its answers with the
 * host's state or with the files in the scratch project. Several tests turn on lifetimes: an open
 * database cannot be deleted, so a successful deletion shows that nobody holds it. CollectionTest
 * and ExtractionTest add helpers for saving, loading and running, and their failure tests check
 * that the earlier contents or files are untouched.
 */
#include <filesystem>
#include <sstream>

#include "host/services/client_site.h"
#include "host/services/error_text.h"
#include "host/services/tasks.h"
#include "hostapi/automation.h"
#include "hostapi/client_site.h"
#include "hostapi/database_services.h"
#include "hostapi/error_text.h"
#include "hostapi/extraction.h"
#include "hostapi/status.h"
#include "hostapi/task.h"
#include "platform/com/error_info.h"
#include "tests/host/fake_object.h"
#include "tests/host/host_fixture.h"
#include "tests/support/bytes.h"

namespace plover::host {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

using ServicesTest = test::HostFixture;

TEST_F(ServicesTest, ConfigurationFollowsTheSettings) {
  const auto configuration = Create<IHostConfiguration>(kConfigureOrdoProgId);
  // Changed after the configuration object was created, so its answers must follow the settings as
  // they are when asked. The working folder comes back in normal form, without "./" and with a
  // slash at its end.
  host_.settings().working_folder = "/some/./else";
  host_.settings().run_mode = RunMode::kServer;

  BSTR project, working;
  RunMode mode{};
  ASSERT_OK(configuration->get_ProjectFolder(&project));
  ASSERT_OK(configuration->get_WorkingFolder(&working));
  ASSERT_OK(As<IApplicationState>(configuration)->get_RunMode(&mode));
  EXPECT_EQ(project, folder_.Path());
  EXPECT_EQ(working, "/some/else/");
  EXPECT_EQ(mode, RunMode::kServer);
}

// The folder holds one file that is no library and a link to a real plug-in. The first must not
// keep the second from loading, nor the host from starting.
TEST(HostTest, LeavesOutABrokenPlugInAndTakesBackWhatItOffered) {
  const test::ScratchFolder folder;
  folder.Write("PloverBroken.so", "no library");
  std::filesystem::create_symlink(LibraryFolder() + "PloverCorrelation.so",
                                  folder.Path("PloverCorrelation.so"));
  // Declared outside the block, so the plug-in's object outlives the host that registered its
  // class.
  ComPtr<IUnknown> object;
  {
    // The notice is written while the host is constructed, so the capture has to begin before
    // that.
    testing::internal::CaptureStderr();
    const Host host({.project_folder = folder.Path(), .plug_in_folder = folder.Path()});
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("PloverBroken.so is left out"));
    EXPECT_OK(CoCreateInstance(kCorrelationTask.prog_id, &object));
  }
  // With the host gone, names and class IDs must be unknown again. A lookup by name fails with a
  // different status from one by class ID.
  EXPECT_STATUS(CoCreateInstance(kCorrelationTask.prog_id, &object), CO_E_CLASSSTRING);
  EXPECT_STATUS(CoCreateInstance(kConfigureOrdoProgId, &object), CO_E_CLASSSTRING);
  EXPECT_STATUS(CoCreateInstance(CLSID_DataItem, &object), REGDB_E_CLASSNOTREG);
}

// A number is appended if the plain title is taken or if numbering is demanded. The search begins
// one above the start: from 2 it tries Out3, which is taken, and settles on Out4. The start
// 0xFFFFFFFF must lead to 4294967296 and not wrap round to 0. The paths come back without an
// extension, and ".Q" is not mistaken for one.
TEST_F(ServicesTest, UniqueFileNamesSkipWhatIsTaken) {
  for (const char* name : {"Out.VQD", "Out1.VQD", "Out3.VQD"}) folder_.Write(name, "");
  const struct {
    const char* title;
    uint32_t start;
    bool numbered;
    const char* expected;
  } cases[] = {{"New 1.Q", 0, false, "New 1.Q"},
               {"New", 0, true, "New1"},
               {"Out", 0, false, "Out2"},
               {"Out", 2, true, "Out4"},
               {"Out", 0xFFFFFFFF, true, "Out4294967296"}};
  for (const auto& c : cases) {
    BSTR path;
    ASSERT_OK(host_.ProjectFiles()->GetUniqueFileName(c.title, c.start, c.numbered, &path));
    EXPECT_EQ(path, folder_.Path(c.expected));
  }
}

TEST_F(ServicesTest, ProjectListsByTitleAndDeletesNoOpenDatabase) {
  const ComPtr<IProjectFiles> files = host_.ProjectFiles();
  ComPtr<IComDatabase> database = MakeDatabase("In.VQD");
  // Only the title of the given path counts, so this adds In.VQD of the project.
  EXPECT_OK(files->AddDatabase("C:\\elsewhere\\In.txt"));
  EXPECT_STATUS(files->AddDatabase("Missing"), E_FILENOTFOUND);
  EXPECT_THAT(host_.project_databases(), ElementsAre(folder_.Path("In.VQD")));

  EXPECT_TRUE(Failed(files->DeleteFile("In.VQD")));
  EXPECT_OK(files->FileExists("In.VQD"));
  // Gives up the reference that made the first deletion fail. The second one then also takes the
  // database off the project's list.
  database = nullptr;
  EXPECT_OK(files->DeleteFile("In.VQD"));
  // S_FALSE is a success code, so a test with Failed would not tell a missing file from a present
  // one.
  EXPECT_STATUS(files->FileExists("In.VQD"), S_FALSE);
  EXPECT_THAT(host_.project_databases(), IsEmpty());
}

TEST_F(ServicesTest, WarningsNameTheirDatabaseWithoutHoldingIt) {
  const auto automation = Create<IHostAutomation>(CLSID_HostAutomation);
  // The database pointer is a temporary and is released at the end of this statement, yet the
  // warning must still carry its path.
  ASSERT_OK(As<IHostAutomationLink>(automation)->SetDatabase(MakeDatabase("Out.VQD").get()));
  ASSERT_OK(automation->PostMessageText("Achtung", MessageKind::kWarning));
  EXPECT_THAT(host_.TakeWarnings(),
              ElementsAre(testing::FieldsAre(folder_.Path("Out.VQD"), "Achtung")));
  // Succeeds only if the database is closed, although the automation object is still alive. So
  // neither it nor the warning may keep the database open.
  EXPECT_OK(host_.ProjectFiles()->DeleteFile("Out.VQD"));
}

TEST_F(ServicesTest, LookupAnswersOnlyForTheHostsOwnStatuses) {
  const auto lookup = Create<IErrorTextLookup>(CLSID_ErrorTextLookup);
  BSTR text;
  // S_FALSE means that this lookup has no text for the status, which leaves the caller free to
  // look elsewhere.
  EXPECT_STATUS(lookup->GetErrorText(E_DISKFULL, &text), S_FALSE);
  EXPECT_OK(lookup->GetErrorText(TASK_E_NOINPUT, &text));
  EXPECT_EQ(text, "the task has no input database");
}

// The order is error info, then the text recorded by the task, then a text for the status. An
// empty text and "Unknown Error" count as none, and a line end is cut off. In the third case both
// sources drop out, so E_DISKFULL itself supplies the words. A status without a text of its own is
// shown as a number.
TEST(FailureTextTest, TakesTheFirstRealText) {
  const struct {
    const char* error_info;
    const char* recorded;
    HRESULT status;
    const char* expected;
  } cases[] = {
      {"Ursache\r\n", "Eintrag", E_FAIL, "Ursache"},
      {"Unknown Error", "Eintrag", E_FAIL, "Eintrag"},
      {"", "Unknown Error", E_DISKFULL, "the disk is full"},
      {"", "", MakeHResult(0x80041234), "the operation failed with the status 0x80041234"}};
  for (const auto& c : cases) {
    const auto task = MakeObject<test::FakeObject>(
        [&](const test::DispatchCall&, VARIANT& text) { return CopyIn(text, BSTR(c.recorded)); });
    // Fail is evaluated as an argument, so the error info is in place before TakeFailureText looks
    // for it.
    EXPECT_EQ(TakeFailureText(Fail(c.status, c.error_info), task.get()), c.expected);
  }
}

TEST(ProgressTest, BarStopsAtAHundredAndWipesItself) {
  std::ostringstream terminal;
  const ComPtr<ITaskProgress> bar = MakeProgressBar(terminal);
  // Finishing a bar that was never started must not write anything, not even the wiping sequence.
  ASSERT_OK(bar->Finish(false));
  EXPECT_EQ(terminal.str(), "");
  ASSERT_OK(bar->Start("Trend"));
  ASSERT_OK(bar->Step(125));
  EXPECT_THAT(terminal.str(), EndsWith("Trend [#########################] 100 %"));
  ASSERT_OK(bar->Finish(false));
  // The carriage return goes back to the start of the line, and the escape sequence erases from
  // there to its end.
  EXPECT_THAT(terminal.str(), EndsWith("\r\x1b[K"));
}

// The batch holds the task, the task's handler holds files, and files keeps the site's object
// alive, which closes a circle of references. Reference counts alone would never free it, so the
// destructor of ClientSite has to let go of the batch. The handler's copy of alive makes the leak
// visible: the count would stay at 2.
TEST(ClientSiteTest, LetsGoOfABatchedTaskThatHoldsIt) {
  const auto alive = std::make_shared<int>();
  {
    const ClientSite site;
    const auto files = As<IClientFiles>(site.object());
    const auto task = MakeObject<test::FakeObject>(
        [alive, files](const test::DispatchCall&, VARIANT&) { return S_OK; });
    ASSERT_OK(files->AddToBatch(task.get()));
  }
  EXPECT_EQ(alive.use_count(), 1);
}

class CollectionTest : public test::HostFixture {
 protected:
  static std::string Saved(const ComPtr<IDataCollection>& collection) {
    const auto stream = MakeObject<MemoryStream>();
    EXPECT_OK(As<IPersistStream>(collection)->Save(stream.get(), true));
    return test::BytesOf(*stream);
  }

  static HRESULT Load(const ComPtr<IDataCollection>& collection, const std::string& bytes) {
    return As<IPersistStream>(collection)->Load(test::StreamOf(bytes).get());
  }

  static Rows RowsOf(const ComPtr<IDataCollection>& collection) {
    Rows rows;
    // The size of rows is the next index, and emplace_back in the body moves it on. Reading ends
    // at the first status other than S_OK, so an index past the end must not answer with S_OK.
    for (ComPtr<IDataItem> item; collection->GetItem(rows.size(), &item) == S_OK;) {
      auto& row = rows.emplace_back();
      for (VARIANT value; item->GetValue(row.size(), &value) == S_OK;) row.push_back(value);
    }
    return rows;
  }
};

TEST_F(CollectionTest, KeepsEveryValueWithItsType) {
  // Covers an empty value, the number kinds, texts with and without content, an item without
  // values and a long item.
  const Rows rows = {{VARIANT(), true, -7, 0xFFFFFFFFu, 0.1, BSTR("Köln"), BSTR(), BSTR("")},
                     {},
                     std::vector<VARIANT>(10'000, 1e300)};
  // Starts with a row of its own, so the comparison also shows that Load replaces the contents and
  // does not add to them.
  const auto loaded = CollectionOf({{1}});
  ASSERT_OK(Load(loaded, Saved(CollectionOf(rows))));
  EXPECT_TRUE(RowsOf(loaded) == rows);
  // An object is refused as soon as it is added, not later when the collection is saved.
  EXPECT_STATUS(Create<IDataItem>(CLSID_DataItem)->AddValue(ComPtr<IUnknown>(loaded)),
                DISP_E_TYPEMISMATCH);
}

TEST_F(CollectionTest, RefusesDamagedStreamsAndKeepsWhatItHad) {
  using test::Dword;
  const std::string one_cell = Dword(1) + Dword(1);
  const std::string huge = Dword(0) + Dword(0x7FE00000);
  // The first two announce an enormous count with nothing behind it. Loading must fail for want of
  // data and not by trying to make room for that many.
  std::vector<std::string> damaged = {
      Dword(0xFFFFFFFF),                               // items
      Dword(1) + Dword(0xFFFFFFFF),                    // values
      one_cell + '\x09' + huge,                        // no such kind
      one_cell + '\x02' + huge,                        // too large for a whole number
      one_cell + '\x05' + huge + test::Text("text")};  // no such text
  const std::string sound = Saved(CollectionOf({{1.5, BSTR("a")}, {2}}));
  // Adds each shorter beginning of a sound stream, the empty one included. The full length is left
  // out, as that one would load.
  for (size_t size = 0; size < sound.size(); ++size) damaged.push_back(sound.substr(0, size));

  const auto collection = CollectionOf({{1}});
  for (const std::string& bytes : damaged) {
    EXPECT_TRUE(Failed(Load(collection, bytes))) << testing::PrintToString(bytes);
    // The same collection takes all the damaged streams in turn, so a load that changed it before
    // failing would show here. The new contents may replace the old ones only once the stream has
    // been read to its end.
    EXPECT_TRUE(RowsOf(collection) == Rows{{1}});
  }
}

class ExtractionTest : public test::HostFixture {
 protected:
  // Only the status of the run is returned, while a failure to set it up is recorded at once. The
  // output is released on return, so the caller finds the file closed.
  HRESULT Extract(const char* name, const char* equation, uint32_t first, uint32_t last) {
    ComPtr<IUnknown> output;
    EXPECT_OK(As<ITaskInput>(task_)->SetDatabase(input_.get()));
    EXPECT_OK(task_->SetExtraction(folder_.Path(name), "", equation));
    return task_->Execute(first, last, &output);
  }

  ComPtr<IComDatabase> input_ = MakeDatabase("In.VQD", "ORT,N\nUlm,1\nAue,2\nUlm,\nUlm,4\n");
  ComPtr<IExtractionTask> task_ = Create<IExtractionTask>(CLSID_ExtractionTask);
};

TEST_F(ExtractionTest, CopiesTheAdmittedRecordsOfARangeOrThroughTheQueueOfAll) {
  // Of records 2 and 3, Aue fails the condition and the Ulm with an empty N passes. Record numbers
  // begin at 1 and the last one is included.
  ASSERT_OK(Extract("Part.VQD", "ORT = \"Ulm\"", 2, 3));
  EXPECT_EQ(test::ExportDatabase(folder_.Path("Part.VQD")), "ORT,N\nUlm,\n");

  ComPtr<IUnknown> pusher;
  BSTR path;
  ASSERT_OK(As<IDatabaseServices>(input_)->get_TaskPusher(&pusher));
  ASSERT_OK(task_->SetExtraction(folder_.Path("All.VQD"), "", "N > 1"));
  // The queue takes no range and covers all four records. N > 1 admits 2 and 4 but not the empty
  // value. The name of the output comes back in path.
  ASSERT_OK(As<ITaskPusher>(pusher)->PushTask(task_.get(), &path));
  EXPECT_EQ(test::ExportDatabase(path.ToUtf8()), "ORT,N\nAue,2\nUlm,4\n");
}

TEST_F(ExtractionTest, AFailureOrCancelLeavesNoFileAndHarmsNone) {
  struct Cancelling : ProgressDisplay {
    bool CancelPressed() const override { return true; }
  };
  folder_.Write("Taken.VQD", "precious");
  // Taken after the input and the occupied file exist, so the final comparison finds any file left
  // behind by a failed run.
  const std::vector<std::string> files = folder_.Files();

  EXPECT_TRUE(Failed(Extract("Taken.VQD", "", 1, 4)));
  EXPECT_TRUE(Failed(Extract("Out.VQD", "LAND = 1", 1, 4)));
  EXPECT_THAT(test::TakeErrorText(), HasSubstr("LAND"));
  // Comes last, as from here on each run of this task is told that cancel was pressed. The site
  // must live until the run is over.
  const ClientSite site(MakeObject<Cancelling>());
  ASSERT_OK(task_->SetClientSite(site.object()));
  EXPECT_STATUS(Extract("Out.VQD", "", 1, 4), TASK_E_CANCELLED);

  EXPECT_EQ(folder_.Files(), files);
  EXPECT_EQ(folder_.Read("Taken.VQD"), "precious");
}

}  // namespace
}  // namespace plover::host
