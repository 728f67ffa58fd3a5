// Files and names, with and without the host's help.
#include "tests/framework/fixture.h"

namespace plover::test {
namespace {

using testing::ElementsAre;

// The fixture's folder_ stands for the project and outside_ for a place beyond it, so a test can
// put the same calls to both.
class HostServicesTest : public FrameworkTest {
 protected:
  ScratchFolder outside_;
};

TEST_F(HostServicesTest, UniqueFileNamesCountUpInsideAndOutsideTheProject) {
  for (const ScratchFolder* place : {&folder_, &outside_}) {
    const std::string folder = place->Path();
    EXPECT_EQ(HostUniqueFileName(folder, "T", "VQD", 0, false), folder + "T.VQD");
    // The last argument asks for a number in any case: T.VQD is still free here, yet T1.VQD comes
    // back.
    EXPECT_EQ(HostUniqueFileName(folder, "T", "VQD", 0, true), folder + "T1.VQD");
    for (const char* taken : {"T.VQD", "T1.VQD", "T5.VQD"}) place->Write(taken, "");
    // T and T1 are taken, so the first gap is 2; the higher T5 does not push the count up.
    EXPECT_EQ(HostUniqueFileName(folder, "T", "VQD", 0, false), folder + "T2.VQD");
    // Counting starts above the given counter: 4 leads to T5, which is taken, and so to T6.
    EXPECT_EQ(HostUniqueFileName(folder, "T", "VQD", 4, true), folder + "T6.VQD");
    // An empty extension drops the dot as well.
    EXPECT_EQ(HostUniqueFileName(folder, "T", "", 7, true), folder + "T8");
    EXPECT_TRUE(HostFileExists(folder + "T5.VQD"));
    // A unique name is worked out but not reserved. T6.VQD was returned above and still does not
    // exist.
    EXPECT_FALSE(HostFileExists(folder + "T6.VQD"));
  }
  EXPECT_EQ(HostUniqueFileName("", "T", "VQD", 0, false), "");
}

TEST_F(HostServicesTest, NamesAreRelativeOnlyAwayFromTheDesktop) {
  EXPECT_EQ(HostRelativeName(path_), path_);
  host_.settings().run_mode = RunMode::kClient;
  // Away from the desktop a path inside the project loses its folder, while the one outside keeps
  // its full path.
  EXPECT_EQ(HostRelativeName(path_), "In.VQD");
  EXPECT_EQ(HostRelativeName(outside_.Path("a")), outside_.Path("a"));
}

TEST_F(HostServicesTest, AFileThatStaysIsNamedInTheMessage) {
  std::string message;
  EXPECT_STATUS(HostDeleteFile(outside_.Path("none"), message), MakeHResult(0x80042350));
  host_.settings().run_mode = RunMode::kClient;
  // The input database is still open, so deleting it fails. The message uses the short name
  // because the run mode is now kClient.
  EXPECT_STATUS(HostDeleteFile(path_, message), E_SHARINGVIOLATION);
  EXPECT_EQ(message,
            "In.VQD kann nicht gelöscht werden. Bitte stellen Sie sicher, dass die Datei "
            "existiert, nicht geöffnet und nicht schreibgeschützt ist.");
  for (const ScratchFolder* place : {&folder_, &outside_}) {
    // On the first pass message still holds the text of the failure above, so this also shows that
    // a success clears it.
    EXPECT_OK(HostDeleteFile(place->Write("old", ""), message));
    EXPECT_EQ(message, "");
    EXPECT_FALSE(FileExists(place->Path("old")));
  }
}

TEST_F(HostServicesTest, WithoutAHostTheFileSystemAnswers) {
  host_.settings().run_mode = RunMode::kClient;
  // A null factory hides the host's class while this object lives. The mode is kClient, where the
  // host would shorten path_, so the full path below shows that the fallback answered.
  const ClassRegistration hidden(CLSID_ConfigureOrdo, nullptr);
  EXPECT_TRUE(HostFileExists(path_));
  EXPECT_EQ(HostRelativeName(path_), path_);
  EXPECT_EQ(HostUniqueFileName(folder_.Path(), "In", "VQD", 0, false), folder_.Path("In1.VQD"));
  EXPECT_OK(HostRegisterDatabase("Missing"));
}

TEST(FileNameTest, RefusesElevenCharacters) {
  EXPECT_TRUE(IsValidFileName("Größe (2024) 1.5"));
  for (const char forbidden : std::string_view(R"(\/:*?"<>[]|)")) {
    EXPECT_FALSE(IsValidFileName(std::string("a") + forbidden)) << forbidden;
  }
}

TEST_F(HostServicesTest, ResultNamesGetTheFirstFreeNumber) {
  for (const char* name : {"Trend", "Trend1", "Trend3", "Trend3"}) StoreResultNamed(name);
  // skip is the index of a stored result whose own name does not count as taken, as when that
  // result is renamed.
  const auto unique = [&](BSTR name, uint32_t counter, std::optional<int32_t> skip) {
    EXPECT_OK(MakeUniqueResultName(*input_, name, counter, skip));
    return name.ToUtf8();
  };
  EXPECT_EQ(unique("Trend", 0, {}), "Trend2");
  EXPECT_EQ(unique("Trend", 3, {}), "Trend4");
  EXPECT_EQ(unique("Trend", 0, 0), "Trend");
  EXPECT_EQ(unique("Trend", 0, 1), "Trend1");
  // Entry 2 is skipped, but entry 3 bears the same name, so Trend3 stays taken and a 1 is appended
  // to it.
  EXPECT_EQ(unique("Trend3", 0, 2), "Trend31");
  EXPECT_TRUE(ResultNameExists(*input_, "Trend1"));
  EXPECT_FALSE(ResultNameExists(*input_, "Trend2"));
}

TEST_F(HostServicesTest, ADefaultNameIsProposedOnlyIfTheUserWantsOne) {
  StoreResultNamed("Summe");
  std::vector<std::string> proposals;
  for (const bool wanted : {true, false}) {
    host_.settings().use_default_names = wanted;
    for (std::string name : {"", "Own"}) {
      const bool proposed = ProposeResultName(name, kSampleTitle, input_.get());
      EXPECT_EQ(proposed, !name.empty());
      proposals.push_back(name);
    }
  }
  // Summe is taken, so the proposal is Summe1. A name the user already gave passes unchanged under
  // both settings, and without default names an empty one stays empty.
  EXPECT_THAT(proposals, ElementsAre("Summe1", "Own", "", "Own"));
}

}  // namespace
}  // namespace plover::test
