/*
 * Checks how a computation turns a task's selected fields into an output schema and fills records
 * by it. BuildOutputSchema resolves the selection against the input, orders the fields and leaves
 * maps that pair a source index with a target index. Tests that write create the output first,
 * fetch its schema, build into that, and only then append records. Releasing the storage comes
 * before the export that reads the result back. Field normalisation is tested by itself, without a
 * database.
 */
#include "tests/framework/fixture.h"

namespace plover::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using OutputSchemaTest = FrameworkTest;

TEST(NormalizeFieldTest, LeavesPlainUnprotectedTypes) {
  // The cases start from length 3 and the parameter "mask". Type 107, for example, becomes 37 with
  // length 8 and no parameter, whereas 37 gets length 8 but keeps its mask. Type 118 keeps its
  // number and still loses the mask.
  const struct {
    int type;
    int normal_type;
    uint32_t length;
    const char* parameter;
  } cases[] = {{106, 36, 3, ""},    {107, 37, 8, ""},    {108, 38, 3, ""},
               {109, 118, 8, ""},   {110, 37, 8, ""},    {118, 118, 8, ""},
               {37, 37, 8, "mask"}, {39, 39, 3, "mask"}, {1, 1, 3, "mask"}};
  for (const auto& [type, normal_type, length, parameter] : cases) {
    clFieldDefinition field{.name = "F",
                            .type = RawDataType{type},
                            .length = 3,
                            .parameter = "mask",
                            .is_protected = true};
    clDBTask::NormalizeFieldDefinition(field);
    // The expected value does not set is_protected, so the comparison also requires that the flag
    // set above is back at its default.
    EXPECT_EQ(field, (clFieldDefinition{.name = "F",
                                        .type = RawDataType{normal_type},
                                        .length = length,
                                        .parameter = parameter}))
        << type;
  }
}

TEST_F(OutputSchemaTest, CarriedFieldsComeFirstAndTheOthersFollow) {
  // NAME and DAY get tags and AMOUNT gets none. The tagged ones must come first although AMOUNT is
  // selected first.
  TagField(0, "who");
  TagField(2, "when");
  for (const char* name : {"AMOUNT", "DAY", "NAME"}) ASSERT_OK(task_->AddFieldByName(name));
  clSchema target;
  OpenComputation carrying(*task_);
  // The second build must replace the first one's fields and maps; if it appended, the count below
  // would be 6.
  for (int twice = 0; twice < 2; ++twice) ASSERT_OK(carrying.BuildOutputSchema(target, true));
  ASSERT_EQ(target.NumberOfFields(), 3u);
  EXPECT_EQ(target.Fields()[2].name, "AMOUNT");
  const auto maps = [](const OpenComputation& computation) {
    return std::vector(computation.GetFieldMaps().begin(), computation.GetFieldMaps().end());
  };
  // The pairs are source index, then target index: AMOUNT is input field 1 and lands at position
  // 2, behind NAME and DAY.
  EXPECT_THAT(maps(carrying), ElementsAre(FieldsAre(0, 0), FieldsAre(2, 1), FieldsAre(1, 2)));

  // For an exempt input nothing is carried, so the maps follow the selection: AMOUNT, DAY, NAME.
  input_->exempt = true;
  OpenComputation exempt(*task_);
  ASSERT_OK(exempt.BuildOutputSchema(target, true));
  EXPECT_THAT(maps(exempt), ElementsAre(FieldsAre(1, 0), FieldsAre(2, 1), FieldsAre(0, 2)));
}

TEST_F(OutputSchemaTest, ASelectedFieldThatIsGoneIsAFailure) {
  // The name goes straight into the selection, so the lookup that fails is the one made while
  // building the schema.
  task_->SelectedFields().AppendFld({0, "GONE"});
  clSchema target;
  EXPECT_STATUS(OpenComputation(*task_).BuildOutputSchema(target, true), SCHEMA_E_NOFIELD);
}

TEST_F(OutputSchemaTest, ACopyIsProtectedOnlyIfItsOriginalIsProtectedOrVirtual) {
  EditField(0, [](clFieldDefinition& field) { field.is_protected = true; });
  EditField(2, [](clFieldDefinition& field) { field.is_virtual = true; });
  ASSERT_OK(task_->AddAllFields());
  ASSERT_OK(task_->CreateOutput(output_path_));
  OpenComputation computation(*task_);
  clSchema* schema = nullptr;
  ASSERT_OK(computation.GetOutputSchema(&schema));
  ASSERT_OK(computation.BuildOutputSchema(*schema, true));
  ASSERT_OK(schema->AddNumericFieldToNewSchema("OWN", 0, ""));
  // This protects the whole schema. Of the four fields only the copy of AMOUNT, whose original is
  // neither protected nor virtual, may end up unprotected; OWN has no original and keeps its
  // protection.
  schema->ProtectFields(true);
  ASSERT_OK(computation.MakeOutputFieldNamesValid());

  std::vector<bool> protection;
  for (const clFieldDefinition& field : schema->Fields()) protection.push_back(field.is_protected);
  EXPECT_THAT(protection, ElementsAre(true, false, true, true));
}

TEST_F(OutputSchemaTest, RecordsAreCopiedByIndex) {
  ASSERT_OK(task_->AddFieldByName("NAME"));
  ASSERT_OK(task_->CreateOutput(output_path_));
  OpenComputation computation(*task_);
  clSchema* schema = nullptr;
  ASSERT_OK(computation.GetOutputSchema(&schema));
  ASSERT_OK(computation.BuildOutputSchema(*schema, true));
  ASSERT_TRUE(computation.GetInputRecord() && computation.GetOutputRecord());
  EXPECT_OK(computation.AppendInputRecordAt(2));
  // The input has three records, so 2 is the last valid index. The refused append must leave no
  // row behind, as the export shows: Cyd from index 2, then Ada from index 0.
  EXPECT_TRUE(Failed(computation.AppendInputRecordAt(3)));
  EXPECT_OK(computation.AppendInputRecordAt(0));
  ASSERT_OK(task_->ReleaseStorage());
  EXPECT_EQ(ExportDatabase(output_path_), "NAME\nCyd\nAda\n");
}

}  // namespace
}  // namespace plover::test
