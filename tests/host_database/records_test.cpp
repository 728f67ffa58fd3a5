/*
 * Exercises records against two databases: an input filled from a short CSV text and a new, empty
 * output. A typical test reads or sets cells through a record, appends it to the output, commits
 * the root storage and compares the exported text with what it expects. A record belongs to the
 * fields of the file that created it, so the schema of the output has to be filled in before
 * NewRecord is called on it.
 */
#include <cmath>

#include "tests/host_database/fixture.h"

namespace plover::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Columns of `kAllTypes` in order; they also fit an output whose schema was copied from the input.
constexpr FieldIndex kText = 0;
constexpr FieldIndex kNumber = 1;
constexpr FieldIndex kDate = 2;
constexpr FieldIndex kTime = 3;
constexpr std::string_view kAllTypes = "T,N,D,H\nabc,1.5,2024-02-29,01:00:01\n,,,\nz,-7,,\n";

std::string TextOf(const clDataRecord& record, FieldIndex field) {
  std::string_view text;
  EXPECT_OK(record.GetString(field, &text));
  return std::string(text);
}

double NumberOf(const clDataRecord& record, FieldIndex field) {
  // An empty cell reads as 0, so starting at -1 keeps a call that sets nothing from passing for
  // one.
  double number = -1;
  EXPECT_OK(record.GetNumber(field, &number));
  return number;
}

class RecordsTest : public testing::Test {
 protected:
  // Declared first, hence destroyed last: both databases let go of their files before the folder
  // goes.
  ScratchFolder folder_;
  Opened input_{MakeDatabase(folder_, "in.VQD", kAllTypes)};
  std::string output_path_ = folder_.Path("out.VQD");
  Opened output_ = CreateOutput(output_path_);
};

TEST_F(RecordsTest, CellsReadAsTheirTypeOrAsNothing) {
  const auto record = input_.NewRecord();
  ASSERT_OK(input_.file->ReadRecord(0, *record));
  EXPECT_EQ(TextOf(*record, kDate), "20240229");
  // One hour and one second: 3600 + 1.
  EXPECT_EQ(NumberOf(*record, kTime), 3601);
  double number = 0;
  EXPECT_OK(record->GetNumberByName("n", &number));
  EXPECT_EQ(number, 1.5);

  // The same record is filled again, so cells of row 0 that stayed behind would show up here.
  ASSERT_OK(input_.file->ReadRecord(1, *record));
  EXPECT_EQ(TextOf(*record, kText) + TextOf(*record, kDate), "");
  EXPECT_EQ(NumberOf(*record, kNumber), 0);

  EXPECT_STATUS(record->GetNumber(kText, &number), DISP_E_TYPEMISMATCH);
  EXPECT_THAT(TakeErrorText(), HasSubstr("\"T\""));
  // The fields are 0 to 3 and the records 0 to 2, so 4 here and 3 below are the first values out
  // of range.
  EXPECT_STATUS(record->GetNumber(4, &number), SCHEMA_E_NOFIELD);
  EXPECT_STATUS(record->GetNumberByName("missing", &number), SCHEMA_E_NOFIELD);
  EXPECT_STATUS(input_.file->ReadRecord(3, *record), E_INVALIDARG);
  EXPECT_STATUS(input_.file->AppendRecord(*record), E_ACCESSDENIED);
}

TEST_F(RecordsTest, RecordsReadInAnyOrderAndKeepTheirRow) {
  constexpr uint32_t kCount = 20'000;  // of 1 KB each, which is more than the cache holds
  const std::string padding(1000, '.');
  ASSERT_OK(output_.schema->AddCharacterFieldToNewSchema("T", 1, ""));
  const auto record = output_.NewRecord();
  for (uint32_t i = 0; i < kCount; ++i) {
    ASSERT_OK(record->SetText(0, std::to_string(i) + padding));
    ASSERT_OK(output_.file->AppendRecord(*record));
  }
  // Read before the 3000 other reads and compared after them: a record must keep its text while
  // others pass through the file.
  const auto kept = output_.NewRecord();
  ASSERT_OK(output_.file->ReadRecord(kCount - 1, *kept));
  ASSERT_OK(output_.root->Commit());

  for (uint32_t step = 0; step < 3000; ++step) {
    // 7919 shares no factor with 20000, so the 3000 steps hit different records, far apart: 0,
    // 7919, 15838, 3757 and so on.
    const uint32_t index = step * 7919 % kCount;
    ASSERT_OK(output_.file->ReadRecord(index, *record));
    ASSERT_EQ(TextOf(*record, 0), std::to_string(index) + padding);
  }
  EXPECT_EQ(TextOf(*kept, 0), std::to_string(kCount - 1) + padding);
}

TEST_F(RecordsTest, SettersConvert) {
  *output_.schema = *input_.schema;
  const auto record = output_.NewRecord();
  // Each of these is accepted, even where no value results: 400 nines exceed a double and 2023 had
  // no 29 February, so both cells are exported empty. "+007" comes out as 7, and the date gains
  // its hyphens.
  const std::vector<std::string> rows[] = {
      {"longer than the field", "-100000000000000000000", "20231231", "123:04:05"},
      {"", std::string(400, '9'), "20230229", ""},
      {"", "+007", "", "0:00:00"}};
  for (const auto& row : rows) {
    for (FieldIndex i = 0; i < row.size(); ++i) EXPECT_OK(record->SetText(i, row[i]));
    ASSERT_OK(output_.file->AppendRecord(*record));
  }
  // Drops the third row, so that the cells refused or left without a value below are exported
  // empty.
  record->Clear();
  // Succeeds but leaves the cell without a value, whereas -5 in the time field is kept and
  // exported as it is.
  EXPECT_OK(record->SetNumber(kNumber, INFINITY));
  EXPECT_OK(record->SetNumber(kTime, -5));
  EXPECT_STATUS(record->SetText(kNumber, "12 apples"), DISP_E_TYPEMISMATCH);
  EXPECT_STATUS(record->SetDateText(kText, "20231231"), DISP_E_TYPEMISMATCH);
  ASSERT_OK(output_.file->AppendRecord(*record));

  ASSERT_OK(output_.root->Commit());
  EXPECT_EQ(ExportDatabase(output_path_),
            "T,N,D,H\nlonger than the field,-100000000000000000000,2023-12-31,123:04:05\n"
            ",,,\n,7,,00:00:00\n,,,-5\n");
}

TEST_F(RecordsTest, CopiesMappedCellsAndChangesNoOriginal) {
  ASSERT_OK(output_.schema->AddNumericFieldToNewSchema("N", 0, ""));
  ASSERT_OK(output_.schema->AddCharacterFieldToNewSchema("T", 1, ""));
  const auto source = input_.NewRecord();
  const auto target = output_.NewRecord();
  // A mapping without pairs is valid. In the others each pair gives the source field first, then
  // the target field, and the types must agree: text cannot go into the numeric field 0.
  EXPECT_OK(target->BindSource(*source, {}));
  EXPECT_STATUS(target->BindSource(*source, {{{kText, 0}}}), DISP_E_TYPEMISMATCH);
  ASSERT_OK(target->BindSource(*source, {{{kNumber, 0}, {kText, 1}}}));
  for (const uint32_t index : {0, 1}) {
    ASSERT_OK(input_.file->ReadRecord(index, *source));
    // Alters the record after reading it. The copy must take the 9, while the export of the input
    // at the end still shows 1.5.
    if (index == 0) {
      ASSERT_OK(source->SetNumber(kNumber, 9));
    }
    ASSERT_OK(target->CopyFromSource(*source));
    ASSERT_OK(output_.file->AppendRecord(*target));
  }
  ASSERT_OK(output_.root->Commit());
  // The second line is empty because the blank cells of record 1 replace the 9 and "abc" left in
  // the target.
  EXPECT_EQ(ExportDatabase(output_path_), "N,T\n9,abc\n,\n");
  EXPECT_EQ(ExportDatabase(folder_.Path("in.VQD")), kAllTypes);
}

TEST_F(RecordsTest, FieldsCannotChangeUnderTheirRecords) {
  ASSERT_OK(output_.schema->AddNumericFieldToNewSchema("N", 0, ""));
  // The output has the one field N and the input has four, so neither file takes a record made by
  // the other.
  EXPECT_STATUS(output_.file->AppendRecord(*input_.NewRecord()), E_INVALIDARG);
  ASSERT_OK(output_.file->AppendRecord(*output_.NewRecord()));
  EXPECT_STATUS(input_.file->ReadRecord(0, *output_.NewRecord()), E_INVALIDARG);
  // Adding the field still succeeds; it is Commit that refuses, because a record with the old
  // fields has been appended.
  ASSERT_OK(output_.schema->AddDateFieldToNewSchema("D", ""));
  EXPECT_STATUS(output_.root->Commit(), E_INVALIDARG);
}

TEST_F(RecordsTest, PropertiesOfFieldsCarryOverAndAreSaved) {
  const auto carry_over = As<IOutputCarryOver>(input_.database);
  bool active = true;
  ASSERT_OK(carry_over->get_Active(&active));
  EXPECT_FALSE(active);

  *output_.schema = *input_.schema;
  // The schema was copied to the output before this tag is set, so the output can get the tag only
  // through CarryOverTo.
  clFieldDefinition tagged = input_.schema->Fields()[kNumber];
  tagged.tag = "amount";
  ASSERT_OK(input_.schema->ReplaceFieldDefAt(kNumber, tagged));
  ASSERT_OK(carry_over->get_Active(&active));
  EXPECT_TRUE(active);
  std::vector<FieldIndex> fields;
  ASSERT_OK(carry_over->GetCarryOverFields(99, &fields));
  EXPECT_THAT(fields, ElementsAre(kNumber));

  // Appended first, to show that properties may still be carried over once the file has records.
  ASSERT_OK(output_.file->AppendRecord(*output_.NewRecord()));
  ASSERT_OK(carry_over->CarryOverTo(output_.database.get()));
  EXPECT_STATUS(output_.database->put_ControlAmountField("T"), DISP_E_TYPEMISMATCH);
  ASSERT_OK(output_.database->put_ControlAmountField("n"));
  output_.schema->ProtectFields(true);
  ASSERT_OK(output_.root->Commit());

  // Lets go of the output database, so that the next line reads what was saved instead of joining
  // an object that is still open.
  output_ = input_;
  const Opened reopened(output_path_);
  // The output was protected before its commit; the input gets the same setting before the two are
  // compared.
  input_.schema->ProtectFields(true);
  EXPECT_EQ(*reopened.schema, *input_.schema);
  BSTR control_field;
  ASSERT_OK(reopened.database->get_ControlAmountField(&control_field));
  // Set as "n" but returned in the spelling of the schema.
  EXPECT_EQ(control_field, "N");
}

TEST_F(RecordsTest, StatisticsPassOverCellsWithoutValue) {
  // The second record is empty. Counted as 0 it would make the minimum 0 instead of 3.
  const Opened positive(MakeDatabase(folder_, "positive.VQD", "N\n5\n\n3\n4\n"));
  ComPtr<IFieldStatistics> statistics;
  ASSERT_OK(As<IFieldPresence>(positive.database)->GetFieldStatistics("n", &statistics));
  double minimum = 0;
  double maximum = 0;
  EXPECT_OK(statistics->get_Statistic1(&minimum));
  EXPECT_OK(statistics->get_Statistic2(&maximum));
  EXPECT_EQ(std::pair(minimum, maximum), std::pair(3.0, 5.0));
}

TEST_F(RecordsTest, ARecordSetReadsWhatAnEquationAdmits) {
  ComPtr<IRecordSet> records;
  ASSERT_OK(input_.database->CreateRecordSet(nullptr, &records));
  clRecordReader* reader = nullptr;
  ASSERT_OK(As<INativeDataAccess>(records)->GetRecordReader(&reader));
  const auto record = input_.NewRecord();
  // An empty cell counts as 0 here, so record 1 is passed over and the reads yield records 0 and
  // 2.
  clEquation equation("N <> 0");
  for (const char* expected : {"abc", "z"}) {
    ASSERT_OK(reader->ReadNext(equation, *record));
    EXPECT_EQ(TextOf(*record, kText), expected);
  }
  EXPECT_STATUS(reader->ReadNext(equation, *record), S_FALSE);
  // The reader fetched earlier follows the record set back to the start.
  ASSERT_OK(records->ToFirst());
  EXPECT_OK(reader->ReadNext(equation, *record));
}

}  // namespace
}  // namespace plover::test
