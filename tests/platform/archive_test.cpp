/*
 * Checks the byte format of strings in a stream and what a failed load leaves behind. Strings go
 * through memory streams directly, other values through an archive that keeps its first error as
 * status.
 */
#include "platform/archive.h"

#include "tests/support/bytes.h"
#include "tests/support/status.h"

namespace plover {
namespace {

using test::Dword;
using test::StreamOf;
using test::Text;

TEST(StreamBstr, KeepsNullAndEmptyApart) {
  using namespace std::string_literals;
  // The count is in bytes and includes a two-byte terminator, so null has 0 and empty has 2. The
  // last text needs 2 + 4 + 2 = 8, written as octal 10.
  const std::pair<BSTR, std::string> cases[] = {
      {BSTR(), "\0\0\0\0"s},
      {"", "\2\0\0\0\0\0"s},
      {"1", "\4\0\0\0001\0\0\0"s},
      {"ä😀", "\10\0\0\0\xE4\0\x3D\xD8\0\xDE\0\0"s},
  };
  for (const auto& [text, bytes] : cases) {
    const auto written = MakeObject<MemoryStream>();
    ASSERT_OK(StreamBstr::Write(written.get(), text));
    EXPECT_EQ(test::BytesOf(*written), bytes);

    BSTR read = "before";
    ASSERT_OK(StreamBstr::Read(StreamOf(bytes).get(), &read));
    EXPECT_EQ(read, text);
  }
}

TEST(StreamBstr, RefusesACountThatIsOddOrExceedsTheStream) {
  for (const uint32_t count : {1U, 3U, 6U, 0xFFFFFFFEU}) {
    const auto stream = StreamOf(Dword(count) + "abcd");
    BSTR text;
    EXPECT_STATUS(StreamBstr::Read(stream.get(), &text), E_FAIL) << count;
    uint64_t position = 1;
    ASSERT_OK(stream->Seek(0, SeekOrigin::kCurrent, &position));
    // A refused count is not consumed.
    EXPECT_EQ(position, 0U);
  }
}

TEST(Archive, StopsAtAValueThatIsDeliveredShort) {
  const auto stream = StreamOf(Dword(2) + Text("a") + Text("b") + "\7\7");
  Archive archive(*stream, Archive::Mode::kLoad);
  std::vector<std::string> list{"held"};
  uint32_t number = 5;
  BSTR later = "untouched";
  archive.TransferList(list);
  // The list leaves two bytes, but the number needs four, so neither value changes.
  archive.Transfer(number, later);

  EXPECT_STATUS(archive.status(), E_FAIL);
  EXPECT_THAT(list, testing::ElementsAre("held", "a", "b"));
  EXPECT_EQ(number, 5U);
  EXPECT_EQ(later, "untouched");
}

}  // namespace
}  // namespace plover
