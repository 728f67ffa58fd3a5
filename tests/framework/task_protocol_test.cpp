/*
 * Checks what a host may expect of a task between its creation and its closing: modes, opening and
 * replacing the input, the setup dialog, saving, handing over outputs and choosing fields. The
 * tests compare two tasks, one that already holds the input database and a fresh one that holds
 * none. Failures are checked twice, by status and by the German message left behind. Reading that
 * message through TakeErrorText belongs directly after the failing call.
 */
#include "tests/framework/fixture.h"
#include "tests/support/bytes.h"

namespace plover::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Notes the flag of each closing in order, so a test can check both how often the task reported it
// and with what outcome.
class DocumentLog : public Implements<IOrdoDocument> {
 public:
  HRESULT TaskOpened() override { return S_OK; }
  HRESULT TaskClosed(bool made_result) override {
    closings.push_back(made_result);
    return S_OK;
  }

  std::vector<bool> closings;
};

class TaskProtocolTest : public FrameworkTest {
 protected:
  // Gives an empty string for a task without a database, so a comparison fails cleanly and no null
  // pointer is followed.
  static BSTR InputPathOf(const ComPtr<SampleTask>& task) {
    const auto database = As<IComDatabase>(Get(task, &IInitTask::get_Database));
    return database ? Get(database, &IComDatabase::get_PathName) : BSTR();
  }

  ComPtr<SampleTask> fresh_ = NewTask();
};

// Runs the same checks on three pairs of getter and setter through member pointers. Each mode
// starts as 0.
TEST_F(TaskProtocolTest, ModesReadAsTrueOrFalse) {
  using I = IInitTask;
  for (const auto& [get, put] :
       {std::pair(&I::get_BatchMode, &I::put_BatchMode),
        {&I::get_EditMode, &I::put_EditMode},
        {&I::get_DisableProgressNotification, &I::put_DisableProgressNotification}}) {
    EXPECT_EQ(Get(task_, get), 0);
    // Any value other than zero counts as on and reads back as -1, the COM form of true. So 5 does
    // not come back as 5.
    for (const BOOL on : {5, -1}) {
      EXPECT_OK((*task_.*put)(on));
      EXPECT_EQ(Get(task_, get), -1);
    }
    EXPECT_STATUS((*task_.*get)(nullptr), E_POINTER);
  }
}

// Pins the exact status of each call on a task without a database, since they differ: a missing
// database, a null out pointer and a missing interface have codes of their own, and a missing data
// item is S_FALSE, which is no failure.
TEST_F(TaskProtocolTest, AFreshTaskHoldsNothing) {
  ComPtr<IUnknown> answer;
  EXPECT_STATUS(fresh_->GetDatabase(&answer), MakeHResult(0x80042386));
  EXPECT_EQ(TakeErrorText(), "Ungültige Datei, oder Datei wurde noch nicht gewählt.");
  EXPECT_STATUS(fresh_->DisplaySetupDialog(ui::kNoWindow), E_FAIL);
  EXPECT_EQ(fresh_->Errors().message(), "Datei ist nicht geöffnet");
  EXPECT_STATUS(fresh_->GetDatabase(nullptr), E_INVALIDARG);
  EXPECT_STATUS(fresh_->GetClientSite(&answer), E_NOINTERFACE);
  EXPECT_STATUS(fresh_->QueryHeldObject(&answer), E_NOINTERFACE);
  // The site object is not a database, so it is refused.
  EXPECT_STATUS(fresh_->put_Database(site_.object()), E_FAIL);
  ComPtr<IDataItem> item;
  EXPECT_STATUS(fresh_->GetNetObject(&item), S_FALSE);
}

// The name has to be set before the storage is loaded. A failed load from null does not use up the
// one load allowed, but after a successful one a second storage is refused and the first database
// stays.
TEST_F(TaskProtocolTest, LoadsOneDatabaseFromItsStorageOnceItHasTheName) {
  const auto storage = Get(input_, &IComDatabase::GetTopStorage);
  EXPECT_STATUS(fresh_->LoadDatabase(storage.get()), MakeHResult(0x80042531));
  EXPECT_EQ(TakeErrorText(), "Der Name der Eingabedatei ist ungültig");
  ASSERT_OK(fresh_->put_DatabaseName(path_));
  EXPECT_TRUE(Failed(fresh_->LoadDatabase(nullptr)));
  EXPECT_OK(fresh_->LoadDatabase(storage.get()));

  const auto other = Get(MakeDatabase("Other.VQD"), &IComDatabase::GetTopStorage);
  EXPECT_STATUS(fresh_->LoadDatabase(other.get()), MakeHResult(0x80042615));
  EXPECT_EQ(TakeErrorText(), "Die Datei wurde bereits geladen.");
  EXPECT_EQ(InputPathOf(fresh_), BSTR(path_));
}

// The desktop case gives the full path, the other two only a file name, and all three must end at
// the same file. Only in server mode does the task have no held object to offer.
TEST_F(TaskProtocolTest, TheRunModeDecidesHowAFileIsOpened) {
  const struct {
    RunMode mode;
    std::string name;
    HRESULT document;
  } cases[] = {{RunMode::kDesktop, path_, S_OK},
               {RunMode::kServer, "In.VQD", E_NOINTERFACE},
               {RunMode::kClient, "In.VQD", S_OK}};
  for (const auto& [mode, name, document] : cases) {
    // Set before NewTask, so that the task is created under the mode being tested.
    host_.settings().run_mode = mode;
    const auto task = NewTask();
    ASSERT_OK(task->OpenVQD(name));
    EXPECT_EQ(InputPathOf(task), BSTR(path_));
    EXPECT_EQ(Get(task, &ISetupTask::get_DatabaseName), BSTR(path_));
    ComPtr<IUnknown> held;
    EXPECT_STATUS(task->QueryHeldObject(&held), document);
  }
}

TEST_F(TaskProtocolTest, AFileThatCannotBeOpenedIsRecordedWithItsCause) {
  // The output file does not exist yet. The failed open must leave the former input in place.
  EXPECT_STATUS(task_->OpenVQD(output_path_), E_FILENOTFOUND);
  EXPECT_THAT(task_->Errors().message(), testing::HasSubstr(output_path_));
  EXPECT_EQ(InputPathOf(task_), BSTR(path_));

  // Hides the class while this object lives, so opening fails although the file itself exists.
  const ClassRegistration hidden(CLSID_ConfigureOrdo, nullptr);
  EXPECT_STATUS(fresh_->OpenVQD(path_), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(fresh_->InputDatabase(), nullptr);
}

// The pusher set on the old input must turn up on the new one. Null is also accepted and leaves
// the task without a database.
TEST_F(TaskProtocolTest, TheTaskPusherMovesToTheNewDatabase) {
  ASSERT_OK(input_->put_TaskPusher(site_.object()));
  const auto other = MakeDatabase("Other.VQD");
  ASSERT_OK(task_->SetDatabase(other.get()));
  EXPECT_EQ(Get(As<IDatabaseServices>(other), &IDatabaseServices::get_TaskPusher).get(),
            site_.object());
  EXPECT_OK(task_->SetDatabase(nullptr));
  EXPECT_EQ(task_->InputDatabase(), nullptr);
}

// Two calls of CloseAll give one notice, with true from SetMadeResult. After the document is set
// again, dropping the task gives a second notice with false, so the flag does not carry over.
// Hence the log reads true, false.
TEST_F(TaskProtocolTest, TheDocumentHearsOnceThatTheTaskCloses) {
  const auto document = MakeObject<DocumentLog>();
  EXPECT_STATUS(task_->_SetIOrdoDocument(site_.object()), E_NOINTERFACE);
  ASSERT_OK(task_->_SetIOrdoDocument(document.get()));
  task_->SetMadeResult(true);
  EXPECT_OK(task_->CloseAll());
  EXPECT_OK(task_->CloseAll());
  EXPECT_EQ(task_->InputDatabase(), nullptr);

  ASSERT_OK(task_->_SetIOrdoDocument(document.get()));
  task_ = nullptr;
  EXPECT_THAT(document->closings, ElementsAre(true, false));
}

// S_FALSE from the dialog is passed on. After S_OK, edit mode alone neither reports a batch nor
// runs the task. Batch mode reports the task to the site once and does not run it, even with edit
// mode still on. Only with both modes off does the task run and store its result.
TEST_F(TaskProtocolTest, AfterTheDialogTheModesDecide) {
  task_->dialog_answer = S_FALSE;
  EXPECT_STATUS(task_->DisplaySetupDialog(ui::kNoWindow), S_FALSE);
  task_->dialog_answer = S_OK;
  ASSERT_OK(task_->put_EditMode(1));
  EXPECT_OK(task_->DisplaySetupDialog(ui::kNoWindow));
  EXPECT_THAT(site_.report().batch, IsEmpty());
  ASSERT_OK(task_->put_BatchMode(1));
  EXPECT_OK(task_->DisplaySetupDialog(ui::kNoWindow));
  EXPECT_THAT(site_.report().batch, ElementsAre(As<IDispatch>(task_)));
  EXPECT_THAT(StoredResults(), IsEmpty());

  ASSERT_OK(task_->put_BatchMode(0));
  ASSERT_OK(task_->put_EditMode(0));
  EXPECT_OK(task_->DisplaySetupDialog(ui::kNoWindow));
  EXPECT_THAT(StoredResults(), ElementsAre("Sum"));
}

// IsDirty answers S_OK for dirty and S_FALSE for unchanged. Saving with false keeps the flag,
// while saving with true clears it even when the save returns E_DISKFULL.
TEST_F(TaskProtocolTest, SavingClearsTheDirtyFlagOnRequestEvenIfItFails) {
  EXPECT_STATUS(task_->IsDirty(), S_FALSE);
  task_->MarkDirty();
  EXPECT_OK(task_->Save(StreamOf("").get(), false));
  EXPECT_OK(task_->IsDirty());
  task_->on_serialize = [] { return E_DISKFULL; };
  EXPECT_STATUS(task_->Save(StreamOf("").get(), true), E_DISKFULL);
  EXPECT_STATUS(task_->IsDirty(), S_FALSE);
}

// "In" exists but "Out" does not, so the first call hands over neither. Once both exist they go
// over together. The third call succeeds despite the name "Missing", because a completed handover
// is not repeated.
TEST_F(TaskProtocolTest, OutputsAreHandedOverAllOrNoneAndOnce) {
  task_->outputs = {"In", "Out"};
  EXPECT_STATUS(task_->HandOverOutputDatabases(), E_FILENOTFOUND);
  EXPECT_THAT(host_.project_databases(), IsEmpty());
  MakeDatabase("Out.VQD");
  EXPECT_OK(task_->HandOverOutputDatabases());
  task_->outputs = {"Missing"};
  EXPECT_OK(task_->HandOverOutputDatabases());
  EXPECT_THAT(host_.project_databases(), ElementsAre(path_, output_path_));
}

TEST_F(TaskProtocolTest, ARefusedFieldSaysWhy) {
  constexpr char kUnknown[] = "Der angegebene Feldname ist nicht in der Datenbank enthalten.";
  constexpr char kNoSchema[] = "Es kann kein Schema in der Datei gefunden werden.";
  // Takes the message right after the status, so each refusal is matched with its own text.
  const auto expect_refusal = [](HRESULT status, const char* text) {
    EXPECT_STATUS(status, E_FAIL) << text;
    EXPECT_EQ(TakeErrorText(), text);
  };
  expect_refusal(fresh_->AddFieldByName({}), kUnknown);
  expect_refusal(fresh_->AddFieldByName("NAME"), kNoSchema);
  expect_refusal(fresh_->AddFieldByIndex(-1), "Ungültige Feld ID.");
  expect_refusal(fresh_->AddFieldByIndex(0), kNoSchema);
  expect_refusal(fresh_->AddAllFields(), kNoSchema);
  expect_refusal(fresh_->AddSortKey("", "X"), kUnknown);
  expect_refusal(
      fresh_->AddSortKey("NAME", "AD"),
      "Ungültige Indizierungs-Richtung.\r\nVerwenden Sie entweder ein \"A\" oder ein \"D\"");
  expect_refusal(task_->AddFieldByName("OTHER"), kUnknown);
  expect_refusal(task_->AddFieldByIndex(3), "Ungültige Feld ID.");

  // Field names and directions are matched without regard to case: "day" with "d" becomes the key
  // DAY, descending, which the list shows as false.
  EXPECT_OK(task_->AddSortKey("day", "d"));
  EXPECT_OK(task_->AddSortKey("NAME", "A"));
  // DAY is already a key, so it is refused a second time even with the other direction.
  expect_refusal(task_->AddSortKey("DAY", "A"),
                 "Interner Fehler. Kann gewünschten Schlüssel nicht erstellen.");
  const auto keys = task_->SortKey().Keys();
  EXPECT_THAT(std::vector(keys.begin(), keys.end()),
              ElementsAre(FieldsAre("DAY", OrdoDataType::kDate, false),
                          FieldsAre("NAME", OrdoDataType::kCharacter, true)));
  // Sort keys and refused fields must not end up in the selection.
  EXPECT_EQ(task_->SelectedFields().NumberOfFields(), 0u);
}

// Tags work only for a task created while the reader is on offer and the desktop mode is set. The
// first task predates the reader, and the one made in server mode comes too late, so both answer
// E_NOTIMPL.
TEST_F(TaskProtocolTest, TagsNeedTheirReaderAndTheDesktop) {
  BOOL on = 0;
  EXPECT_STATUS(task_->get_UseTags(&on), E_NOTIMPL);
  const OfferedFake reader("FenwickTagReader.FenwickTagReader.1", nullptr);
  // Has to be created before the next line switches the mode. It keeps its tag support afterwards.
  const auto task = NewTask();
  host_.settings().run_mode = RunMode::kServer;
  EXPECT_STATUS(NewTask()->put_UseTags(1), E_NOTIMPL);

  TagField(1, "money");
  ASSERT_OK(task->put_Database(task_->InputDatabase()));
  ASSERT_OK(task->put_UseTags(1));
  // With tags on, a name means a tag and no longer a field: "AMOUNT" is refused, while "money"
  // leads to field 1, AMOUNT.
  EXPECT_STATUS(task->AddFieldByName("AMOUNT"), E_FAIL);
  EXPECT_EQ(TakeErrorText(),
            "Der vorgegebene Fenwick Skript Tag Name ist nicht in der Datei enthalten.");
  ASSERT_OK(task->AddFieldByName("money"));
  EXPECT_THAT(task->SelectedFields().Fields().front(), FieldsAre(1, "AMOUNT"));
}

}  // namespace
}  // namespace plover::test
