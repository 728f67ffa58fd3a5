/*
 * Tests the storages and streams inside a database file, and the results and history kept in them.
 * Many tests write through one object in an inner block and open the path again after it, so that
 * the second object shows what reached the file. Whether a commit comes before the end of such a
 * block is therefore part of what is tested.
 */
#include "hostapi/history.h"
#include "tests/host_database/fixture.h"

namespace plover::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StorageTest : public testing::Test {
 protected:
  ScratchFolder folder_;
  std::string path_ = MakeDatabase(folder_, "a.VQD", "A\n1\n");
};

TEST_F(StorageTest, KeepsElementsInOrderAndStreamsWhole) {
  std::string content = NumberedCsv(20'000);
  ComPtr<IStorage> storage;
  ComPtr<IStream> stream;
  {
    const Opened opened(path_);
    // "z" comes before "a" so that the order of creation differs from the alphabetical one. The
    // stream of the same name inside "a" must not be confused with this one, which stays empty.
    ASSERT_OK(opened.root->CreateStream("z", &stream));
    ASSERT_OK(opened.root->CreateStorage("a", &storage));
    ASSERT_OK(storage->CreateStream("z", &stream));
    ASSERT_OK(WriteBytes(*stream, content));
    ASSERT_OK(opened.root->Commit());

    const std::string patch(70'000, '#');
    // The string gets the same change as the stream. The 70000 bytes from 60000 on lie within the
    // content, so its length stays the same.
    content.replace(60'000, patch.size(), patch);
    ASSERT_OK(stream->Seek(60'000, SeekOrigin::kBegin, nullptr));
    ASSERT_OK(WriteBytes(*stream, patch));
    ASSERT_OK(opened.root->Commit());
    // Created after the last commit and therefore absent from the elements listed below.
    ASSERT_OK(opened.root->CreateStream("never saved", &stream));
    // Both pointers are declared outside the block and would otherwise hold on to parts of the
    // database beyond its end.
    storage = nullptr;
    stream = nullptr;
  }
  const Opened opened(path_);
  std::vector<StorageElement> elements;
  ASSERT_OK(opened.root->EnumElements(&elements));
  EXPECT_THAT(elements, ElementsAre(FieldsAre("z", StorageElement::Kind::kStream),
                                    FieldsAre("a", StorageElement::Kind::kStorage)));
  ASSERT_OK(opened.root->OpenStorage("a", StorageAccess::kRead, &storage));
  ASSERT_OK(storage->OpenStream("z", StorageAccess::kRead, &stream));
  std::string read;
  ASSERT_OK(ReadToEnd(*stream, &read));
  EXPECT_TRUE(read == content);

  EXPECT_STATUS(WriteBytes(*stream, "x"), STG_E_ACCESSDENIED);
  EXPECT_STATUS(storage->DestroyElement("z"), STG_E_ACCESSDENIED);
  // A storage opened for reading does not hand out a writable stream either.
  EXPECT_STATUS(storage->OpenStream("z", StorageAccess::kReadWrite, &stream), STG_E_ACCESSDENIED);
}

TEST_F(StorageTest, ExpectedFailuresSetNoErrorInformation) {
  const Opened opened(path_);
  ComPtr<IStorage> storage;
  ComPtr<IStream> stream;
  ASSERT_OK(opened.root->CreateStorage("a", &storage));
  // Discards text left by earlier calls, so that the check for an empty text covers just the three
  // failures below.
  TakeErrorText();
  // Streams and storages share their names: the storage "a" blocks a new stream "a", yet cannot be
  // opened as one.
  EXPECT_STATUS(opened.root->CreateStream("a", &stream), STG_E_FILEALREADYEXISTS);
  EXPECT_STATUS(opened.root->OpenStream("a", StorageAccess::kRead, &stream), STG_E_FILENOTFOUND);
  EXPECT_STATUS(opened.root->DestroyElement("b"), STG_E_FILENOTFOUND);
  EXPECT_EQ(TakeErrorText(), "");

  ASSERT_OK(opened.root->DestroyElement("a"));
  // The pointer outlives its element, and using it must fail cleanly.
  EXPECT_STATUS(storage->CreateStream("lost", &stream), E_UNEXPECTED);
}

TEST_F(StorageTest, FindsResultsAndRemovesTheLatestOfAName) {
  {
    const Opened opened(path_);
    EXPECT_STATUS(opened.services->RemoveResult("one"), S_FALSE);
    for (const char* name : {"one", "two", "one", "One"}) ASSERT_OK(opened.AddResult(name));
    // The results have the indexes 0 to 3. A search from 1 passes "two" and finds 2; from 3 it
    // meets only "One", which differs in case. Not found is -1 with success, even for a start
    // beyond the end.
    for (const auto& [start, expected] : {std::pair(0, 0), {1, 2}, {3, -1}, {9, -1}}) {
      int32_t index = 0;
      ASSERT_OK(opened.services->FindResult("one", start, &index));
      EXPECT_EQ(index, expected);
    }
    // Takes away index 2, the later "one". No commit follows, but the reopened file has the added
    // names and lacks this one, so the removal saves.
    ASSERT_OK(opened.services->RemoveResult("one"));
  }
  const Opened opened(path_);
  EXPECT_THAT(opened.Results(), ElementsAre("one", "two", "One"));
  ComPtr<IResults> result;
  EXPECT_STATUS(host::LoadResult(*opened.database, "three", &result), E_INVALIDARG);
  EXPECT_THAT(TakeErrorText(), HasSubstr("no result \"three\""));
}

TEST_F(StorageTest, TheRoomOfARemovedResultIsUsedAgain) {
  const Opened opened(path_);
  for (int i = 0; i < 5; ++i) {
    ASSERT_OK(opened.AddResult("large", 500'000));
    ASSERT_OK(opened.root->Commit());
    ASSERT_OK(opened.services->RemoveResult("large"));
  }
  // Five results of 500000 bytes were written in turn, 2.5 million in all. The limit leaves room
  // for one and holds only if freed space is used again.
  EXPECT_LT(folder_.Read("a.VQD").size(), 1'000'000u);
}

TEST_F(StorageTest, ADamagedResultIsInNobodysWay) {
  {
    const Opened opened(path_);
    ASSERT_OK(opened.AddResult("damaged", 100));
    ASSERT_OK(opened.AddResult("sound"));
    ASSERT_OK(opened.root->Commit());
  }
  std::string bytes = folder_.Read("a.VQD");
  // Changes one byte of the filler in place, so the file keeps its length. If the filler is not
  // found, at() throws and nothing is altered.
  bytes.at(bytes.find(std::string(100, 'x'))) = 'y';
  folder_.Write("a.VQD", bytes);

  const Opened opened(path_);
  TakeErrorText();
  int32_t index = 0;
  ASSERT_OK(opened.services->FindResult("sound", 0, &index));
  // The damaged result still counts as index 0, and passing over it leaves no error text.
  EXPECT_EQ(index, 1);
  EXPECT_EQ(TakeErrorText(), "");
  ASSERT_OK(opened.AddResult("new"));
  EXPECT_OK(opened.services->RemoveResult("sound"));
  std::vector<std::string> names;
  // Listing has to read each result and so does report the damage.
  EXPECT_STATUS(host::ListResults(*opened.database, &names), E_INVALIDDATA);
}

TEST_F(StorageTest, HistoryLinesStayWithTheirEntry) {
  {
    const Opened opened(path_);
    ComPtr<IUnknown> history;
    ComPtr<IUnknown> first;
    ASSERT_OK(opened.database->GetIDatabaseHistory(&history));
    ASSERT_OK(As<IDatabaseHistory>(history)->AddEntry("first", &first));
    ASSERT_OK(As<IHistoryEntry>(first)->AddItem("Größe", "1"));
    ASSERT_OK(opened.AddHistory("second"));
    ASSERT_OK(opened.root->Commit());
    // Added when "second" already exists and the entry has been saved once; the text must still go
    // to "first", after its item.
    ASSERT_OK(As<IHistoryEntry>(first)->AddText("\n\tscript"));
    ASSERT_OK(opened.root->Commit());
  }
  const Opened opened(path_);
  ASSERT_OK(opened.AddHistory("third"));
  std::vector<host::HistoryEntry> entries;
  // Includes "third", which is not committed: the history is read from the open object.
  ASSERT_OK(host::ReadHistory(*opened.database, &entries));
  // Each dot matches any character, so this checks the shape of the time and not its value.
  const auto time = testing::MatchesRegex("....-..-.. ..:..:..");
  EXPECT_THAT(
      entries,
      ElementsAre(FieldsAre("first", time,
                            ElementsAre(FieldsAre("Größe", "1"), FieldsAre("", "\n\tscript"))),
                  FieldsAre("second", time, IsEmpty()), FieldsAre("third", time, IsEmpty())));
}

}  // namespace
}  // namespace plover::test
