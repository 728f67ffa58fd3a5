/*
 * Checks which records an equation admits and what it says when its text is faulty. Each case goes
 * through Admitted, which evaluates one equation against four fixed records and returns either
 * their numbers or the error text, so both outcomes can be compared as strings.
 */
#include "hostapi/ledgerbase/equation.h"

#include "hostapi/data_access.h"
#include "tests/support/databases.h"
#include "tests/support/german_locale.h"
#include "tests/support/status.h"

namespace plover::test {
namespace {

using testing::HasSubstr;

class EquationTest : public testing::Test {
 protected:
  // The numbers of the admitted records, one digit each, or the complaint.
  std::string Admitted(std::string text) {
    clDataFile* file = nullptr;
    clSchema* schema = nullptr;
    std::unique_ptr<clDataRecord> record;
    EXPECT_OK(access_->GetDataFile(&file));
    EXPECT_OK(access_->GetSchema(&schema));
    EXPECT_OK(file->CreateRecord(&record));

    clEquation equation(std::move(text));
    std::string numbers;
    for (uint32_t index = 0; index < file->GetRecordCount(); ++index) {
      EXPECT_OK(file->ReadRecord(index, *record));
      bool admitted = false;
      // The first failure ends the loop and its text replaces the numbers gathered so far.
      if (Failed(equation.Evaluate(*schema, *record, &admitted))) return TakeErrorText();
      if (admitted) numbers += std::to_string(index);
    }
    return numbers;
  }

  ScratchFolder folder_;
  // Holds the database open after the temporary object that opened it is gone.
  ComPtr<INativeDataAccess> access_ = As<INativeDataAccess>(
      OpenForTasks(MakeDatabase(folder_, "a.VQD",
                                "N,Größe,D,T\n"
                                "1, Ulm ,2024-02-01,01:00:00\n"
                                "-2.5,ulm,2023-12-31,100:00:00\n"
                                ",,,\n"
                                "1e+20,\"a\"\" .OR. b\",2024-02-01,0:00:01\n")));
};

TEST_F(EquationTest, AdmitsWhatItSays) {
  // Dates in the equations are written the German way, while numbers keep the decimal point.
  const GermanLocale german;
  // Record 2 is empty: its number and time count as zero and its date as "Invalid DateTime". Field
  // names ignore case, texts do not. Dates and times are equal only in their full form, so
  // "1:00:00" misses 01:00:00. .AND. binds before .OR., which is why the case without parentheses
  // admits 2 by N = 0 and 3 by the rest.
  const std::pair<std::string, const char*> cases[] = {
      {" ", "0123"},
      {"n=1.or.N=-2.5", "01"},
      {"N = -0", "2"},
      {"N = 100000000000000000000", "3"},
      {"N = " + std::string(400, '9'), ""},
      {"N < " + std::string(400, '9'), "0123"},
      {"N <> 1", "123"},
      {"N < 0", "1"},
      {"N <= 0", "12"},
      {"N > 1", "3"},
      {"N >= 1", "03"},
      {"GRÖßE = \"Ulm\"", "0"},
      {"Größe = \"\" .OR. Größe = \"a\"\" .OR. b\"", "23"},
      {"Größe > \"b\"", "1"},
      {"D = \"01.02.2024\"", "03"},
      {"D = \"Invalid DateTime\"", "2"},
      {"D = \"1.2.2024\" .OR. D = \"\" .OR. D > \"soon\"", ""},
      {"D <> \"soon\"", "0123"},
      {"D > \"15.01.2024\"", "03"},
      {"T = \"100:00:00\" .OR. T = \"00:00:00\" .OR. T = \"1:00:00\"", "12"},
      {"N = 0 .OR. N > 0 .AND. T = \"00:00:01\"", "23"},
      {"(N = 0 .OR. N > 0) .AND. .NOT. T = \"00:00:01\"", "02"},
      {"N = 1 .OR. Größe = \"ulm\" .OR. (N = 7 .OR. N = 0)", "012"},
      {".NOT. N = 1 .OR. N = 0", "123"},
      {"N = 1 .AND. N = 0", ""},
  };
  for (const auto& [text, admitted] : cases) EXPECT_EQ(Admitted(text), admitted) << text;
}

TEST_F(EquationTest, TakesTensOfThousandsOfTerms) {
  std::string text = "N = -2.5";
  // Makes 32768 terms with the first one. Record 0 matches at i = 1; zero is left out, so the
  // empty record 2 stays out.
  for (int i = 1; i < 32'768; ++i) text += " .OR. N = " + std::to_string(i);
  EXPECT_EQ(Admitted(text), "01");
}

TEST_F(EquationTest, AFaultSaysWhatIsWrong) {
  // Positions count characters from 1, not bytes: the 1 in "Größe = 1" is the ninth character,
  // though ö and ß take two bytes each in UTF-8. The 100000 parentheses must end in a complaint
  // instead of exhausting the stack.
  const std::pair<std::string, const char*> cases[] = {
      {"X = 1", "no field \"X\""},
      {"N 1", "=, <>"},
      {"N = \"1\"", "a number at character 5"},
      {"Größe = 1", "a text in quotes at character 9"},
      {"Größe = \"open", "a closing quote"},
      {"(N = 1", "a closing parenthesis"},
      {"N = 1 N = 2", ".AND. or .OR."},
      {"N = 1 .OR.", "a field name"},
      {std::string(100'000, '('), "nested too deeply"},
  };
  for (const auto& [text, complaint] : cases) EXPECT_THAT(Admitted(text), HasSubstr(complaint));
}

}  // namespace
}  // namespace plover::test
