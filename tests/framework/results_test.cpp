// Result objects: their protocol, their base block, their storage and the way back to them.
#include <cstdlib>

#include "tests/framework/fixture.h"
#include "tests/support/bytes.h"

namespace plover::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::MatchesRegex;
using testing::Optional;

// Lets a given number of writes pass, fails the next one and then works again. Because later
// writes succeed, a caller that drops one status would seem to have saved well. With 2, the third
// write fails.
class StreamThatFailsOnce : public MemoryStream {
 public:
  explicit StreamThatFailsOnce(int writes_to_pass) : writes_left_(writes_to_pass) {}

  HRESULT Write(std::span<const std::byte> bytes) override {
    return writes_left_-- == 0 ? E_DISKFULL : MemoryStream::Write(bytes);
  }
  // The failing write takes the counter from 0 to -1, so a negative value means that the fault was
  // met.
  bool struck() const { return writes_left_ < 0; }

 private:
  int writes_left_;
};

class ResultsTest : public FrameworkTest {
 protected:
  // Opens the element afresh on each call, so the caller sees the current entries. The tests store
  // a result first, since the element has to exist.
  ComPtr<IStorage> Results() const {
    ComPtr<IStorage> results;
    EXPECT_OK(Get(input_, &IComDatabase::GetTopStorage)
                  ->OpenStorage("Results", StorageAccess::kReadWrite, &results));
    return results;
  }

  BSTR LatestElement() const { return Get(task_, &ISetupTask::get_ResultStorageName); }

  // Loads the result back through the task rather than using an object at hand, so the name is the
  // stored one. Empty if there is no latest result.
  BSTR NameOfLatestResult() const {
    const auto result = As<IResults>(Get(task_, &IInitTask::GetResultDataObject));
    return result ? Get(result, &IResults::get_ResultName) : BSTR();
  }

  ComPtr<SampleResult> result_ = MakeObject<SampleResult>();
};

TEST_F(ResultsTest, SavingWritesTheBaseBlockAndGivesAnIdForGood) {
  BSTR id;
  // The id is given by the first save, so asking earlier is an error.
  EXPECT_STATUS(result_->get_ResultID(&id), MakeHResult(0x8004262F));
  EXPECT_THAT(GetErrorInfo(),
              Optional(FieldsAre("Objekt muss zuerst gespeichert werden.", "Sample.Result.1")));
  ASSERT_OK(result_->AttachDatabase(input_.get()));
  ASSERT_OK(result_->SetResultName2("Größe"));
  for (int twice = 0; twice < 2; ++twice) {
    const auto stream = MakeObject<MemoryStream>();
    ASSERT_OK(result_->Save(stream.get(), true));
    // Taken on the first pass only. The second pass then compares its bytes with the same id,
    // which shows that saving again does not change it.
    if (id.IsNull()) id = Get(result_, &IResults::get_ResultID);
    // The base block begins at Text("3"). The Dword(0) after the next text is the unset criteria;
    // result name, database name and id follow.
    EXPECT_EQ(BytesOf(*stream), Text("1") + Text("3") + Text("1") + Dword(0) + Text("Größe") +
                                    Text("In.VQD") + Text(id.ToUtf8()) + Dword(0) + Dword(0));
  }
  EXPECT_THAT(id.ToUtf8(), MatchesRegex(R"(\{[-0-9A-F]{36}\})"));
}

TEST_F(ResultsTest, NoFailedWriteGoesUnnoticed) {
  ASSERT_OK(result_->put_Criteria("A > 1"));
  // Each round lets one more write pass. The loop ends when a save needs no more than n writes and
  // the fault is not met, so by then each write has failed once.
  for (int n = 0;; ++n) {
    const auto stream = MakeObject<StreamThatFailsOnce>(n);
    const HRESULT status = result_->Save(stream.get(), true);
    if (!stream->struck()) break;
    EXPECT_STATUS(status, E_DISKFULL) << n;
  }
}

TEST(BaseBlockTest, ReadsEachVersionAsFarAsItIsKnown) {
  const std::string names = Text("name") + Text("db") + Text("id");
  // Version 3 has a marker, and criteria follow only if it is "1"; version 2 goes straight to the
  // names. An unknown version such as 4 is no error but leaves the names empty. Input that breaks
  // off gives E_FAIL and keeps what was read before: "2" with one text yields the name and an
  // empty id.
  const struct {
    std::string bytes;
    HRESULT status;
    BSTR criteria;
    BSTR name;
    BSTR id;
  } cases[] = {
      {Text("3") + Text("1") + Text("new") + names, S_OK, "new", "name", "id"},
      {Text("3") + Text("1") + Dword(0) + names, S_OK, {}, "name", "id"},
      {Text("3") + Text("other") + names, S_OK, "old", "name", "id"},
      {Text("2") + names, S_OK, "old", "name", "id"},
      {Text("4") + names, S_OK, "old", {}, {}},
      {Text("2") + Text("name"), E_FAIL, "old", "name", {}},
      {Text("2") + Dword(3) + names, E_FAIL, "old", {}, {}},
      {Text("2") + Dword(0xFFFFFFFE) + names, E_FAIL, "old", {}, {}},
      {"", E_FAIL, "old", {}, {}},
  };
  for (const auto& [bytes, status, criteria, name, id] : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    // All members start as "old", so the cases can tell a member that was left alone from one that
    // was cleared.
    ResultBaseBlock block{"old", "old", "old", "old"};
    const auto stream = StreamOf(bytes);
    Archive archive(*stream, Archive::Mode::kLoad);
    block.LoadBaseBlock(archive);
    EXPECT_STATUS(archive.status(), status);
    EXPECT_THAT(block, FieldsAre(criteria, name, testing::_, id));
  }
}

TEST_F(ResultsTest, TheDatabaseGivesItsNameAndMakesTheResultsUnique) {
  StoreResultNamed("Trend");
  ASSERT_OK(result_->SetResultName2("Trend"));
  // Without a database there is nothing to compare with, so the name stays although the input
  // already stores a Trend.
  EXPECT_EQ(Get(result_, &IResults::get_ResultName), BSTR("Trend"));
  ASSERT_OK(result_->AttachDatabase(input_.get()));
  ASSERT_OK(result_->SetResultName2("Trend"));
  EXPECT_EQ(Get(result_, &IResults::get_ResultName), BSTR("Trend1"));

  EXPECT_STATUS(result_->AttachDatabase(nullptr), E_POINTER);
  ASSERT_OK(result_->AttachDatabase(MakeDatabase("Daten 1.2.db").get()));
  // Only the last extension is replaced, so the dot in 1.2 survives. The display name keeps the
  // real path and extension.
  EXPECT_EQ(Get(result_, &IResults::get_DatabaseName), BSTR("Daten 1.2.VQD"));
  EXPECT_THAT(Get(result_, &SampleResult::GetDatabaseDisplayName).ToUtf8(),
              testing::EndsWith("/Daten 1.2.db"));
}

TEST_F(ResultsTest, WithoutSiteOrPusherTheAnswerStaysUntouched) {
  // Preset to a known object, so that a call which clears or overwrites the answer without having
  // one is noticed.
  ComPtr<IUnknown> answer = site_.object();
  EXPECT_STATUS(result_->GetClientSite(&answer), MakeHResult(0x80042614));
  EXPECT_EQ(TakeErrorText(), "Der Projektbereich ist nicht verfügbar.");
  EXPECT_STATUS(result_->GetTaskPusher(&answer), S_FALSE);
  EXPECT_EQ(answer.get(), site_.object());
  ASSERT_OK(result_->SetTaskPusher(site_.object()));
  EXPECT_EQ(Get(result_, &IResults::GetTaskPusher), answer);
}

TEST_F(ResultsTest, AResultIsStoredWithItsTask) {
  StoreResultNamed("First");
  const std::string element = LatestElement().ToUtf8();
  // The last part is a number of eight hex digits that never exceeds 7FFF.
  EXPECT_THAT(element, MatchesRegex("R[0-9]{12}0000[0-7][0-9A-F]{3}"));
  ComPtr<IStorage> entry;
  ASSERT_OK(Results()->OpenStorage(element, StorageAccess::kRead, &entry));
  constexpr auto kStream = StorageElement::Kind::kStream;
  EXPECT_THAT(Get(entry, &IStorage::EnumElements),
              ElementsAre(FieldsAre("Result", kStream), FieldsAre("Oops2", kStream)));

  // OleLoadFromStream reads the class id from the stream and creates the object through its class
  // factory, so the task's class must be registered while it loads.
  const ClassRegistration task_class(SampleTask::kClass.clsid, ClassFactoryOf<SampleTask>());
  ComPtr<IStream> stream;
  ComPtr<IUnknown> task;
  ASSERT_OK(entry->OpenStream("Oops2", StorageAccess::kRead, &stream));
  ASSERT_OK(OleLoadFromStream(*stream, &task));
  EXPECT_EQ(Get(As<ISetupTask>(task), &ISetupTask::get_DatabaseName), BSTR(path_));
}

TEST_F(ResultsTest, ResultsThatDrawTheSameNumberAllStay) {
  for (const char* name : {"A", "B", "C"}) {
    // The same seed makes each store draw the same number. A clash must lead to another element
    // name, not to an overwritten result.
    std::srand(1);  // as in a new process
    StoreResultNamed(name);
  }
  EXPECT_THAT(StoredResults(), ElementsAre("A", "B", "C"));
}

TEST_F(ResultsTest, AFailedStoreLeavesNoEntry) {
  StoreResultNamed("Earlier");
  // Result and task are written one after the other, so a failure is planted in each in turn. In
  // both cases the half-written entry must go and the task must still point to Earlier.
  for (auto* hook : {&result_->on_serialize, &task_->on_serialize}) {
    const auto sound = std::exchange(*hook, [] { return E_DISKFULL; });
    EXPECT_STATUS(OpenComputation(*task_).StoreResult(*result_), E_DISKFULL);
    *hook = sound;
    EXPECT_EQ(Get(Results(), &IStorage::EnumElements).size(), 1u);
    EXPECT_EQ(NameOfLatestResult(), BSTR("Earlier"));
  }
}

// A storage that was removed cannot be committed.
TEST_F(ResultsTest, AFailedCommitIsReturned) {
  // The hook runs while the task is being written and removes the storage beneath it, so the
  // failure comes only with the commit.
  task_->on_serialize = [&] {
    return Get(input_, &IComDatabase::GetTopStorage)->DestroyElement("Results");
  };
  OpenComputation computation(*task_);
  EXPECT_STATUS(computation.StoreResult(*result_), E_UNEXPECTED);
  EXPECT_FALSE(computation.HasStoredResult());
}

TEST_F(ResultsTest, TheTaskLoadsItsLatestResultFromAStorageOrABareStream) {
  // Having no result yet is not an error; the answer is just null.
  EXPECT_FALSE(Get(task_, &IInitTask::GetResultDataObject));
  EXPECT_FALSE(Get(task_, &IInitTask::GetResultActiveX));
  const auto first = StoreResultNamed("First");
  StoreResultNamed("Second");
  EXPECT_EQ(NameOfLatestResult(), BSTR("Second"));

  ASSERT_OK(task_->put_ResultStorageName("bare"));
  ComPtr<IDispatch> result;
  // The name now points to an element that does not exist. The status is both returned and kept in
  // the task's own errors.
  EXPECT_STATUS(task_->GetResultDataObject(&result), STG_E_FILENOTFOUND);
  EXPECT_STATUS(task_->Errors().status(), STG_E_FILENOTFOUND);
  ComPtr<IStream> stream;
  // Here the element is a stream instead of a storage with a Result stream inside; the task must
  // load from either form.
  ASSERT_OK(Results()->CreateStream("bare", &stream));
  ASSERT_OK(OleSaveToStream(*first, *stream));
  EXPECT_EQ(NameOfLatestResult(), BSTR("First"));
}

TEST_F(ResultsTest, TheViewerThatAResultNamesGetsThatResult) {
  StoreResultNamed("Shown");
  ComPtr<IDispatch> viewer;
  // The viewer named by the result is not registered yet, so its name cannot be turned into a
  // class.
  EXPECT_STATUS(task_->GetResultActiveX(&viewer), CO_E_CLASSSTRING);

  ComPtr<IResults> shown;
  // The fake viewer is offered while this object lives. It expects a single kind of call, the
  // setting of TaskObject, and keeps the result it is handed in shown.
  const OfferedFake offered(kSampleViewer, [&](const DispatchCall& call, VARIANT&) {
    EXPECT_EQ(call.member, "TaskObject");
    EXPECT_EQ(call.kind, InvokeKind::kPut);
    return ChangeType(call.arguments.front(), &shown);
  });
  EXPECT_TRUE(Get(task_, &IInitTask::GetResultActiveX));
  ASSERT_TRUE(shown);
  EXPECT_EQ(Get(shown, &IResults::get_ResultName), BSTR("Shown"));
}

}  // namespace
}  // namespace plover::test
