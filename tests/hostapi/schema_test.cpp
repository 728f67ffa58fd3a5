/*
 * Checks that a schema turns requested names into valid, unique ones and that a field list can be
 * matched to another schema by name. The schema tests build their fields through the adding calls,
 * which repair names, and then try replacing, which refuses bad ones. The list tests fill a list
 * from schemas or from bytes, then validate it or send it through an archive in both directions.
 */
#include "hostapi/ledgerbase/schema.h"

#include <ctime>

#include "hostapi/ledgerbase/field_list.h"
#include "tests/support/bytes.h"
#include "tests/support/status.h"

namespace plover::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

clSchema SchemaOf(std::initializer_list<const char*> names) {
  clSchema schema;
  for (const char* name : names) EXPECT_OK(schema.AddNumericFieldToNewSchema(name, 2, ""));
  return schema;
}

TEST(SchemaTest, MakesNamesValidAndUnique) {
  // "HÖHE1" is already taken, so the second "Höhe", equal apart from case, gets 2. In "1 a-b" the
  // leading digit gets an underscore in front, and the blank and the hyphen each become one.
  const clSchema schema = SchemaOf({"Höhe", "HÖHE1", "HÖHE", "1 a-b", ""});
  std::vector<std::string> names;
  for (const clFieldDefinition& field : schema.Fields()) names.push_back(field.name);
  EXPECT_THAT(names, ElementsAre("Höhe", "HÖHE1", "HÖHE2", "_1_a_b", "_"));
  EXPECT_EQ(schema.IndexFromFieldName("höhe2"), 2u);

  clFieldDefinition field;
  EXPECT_STATUS(schema.FieldDefAt("Breite", &field), SCHEMA_E_NOFIELD);
  EXPECT_THAT(TakeErrorText(), HasSubstr("Breite"));
}

TEST(SchemaTest, EqualNamesCostLittleMoreThanDistinctOnes) {
  const auto processor_time = [](bool equal) {
    clSchema schema;
    const std::clock_t start = std::clock();
    for (int i = 0; i < 1000; ++i) {
      EXPECT_OK(schema.AddDateFieldToNewSchema(equal ? "A" : 'A' + std::to_string(i), ""));
    }
    return std::clock() - start;
  };
  // The bound is a ratio, so the speed of the machine does not matter. Trying 1, 2, 3 and so on
  // afresh for each equal name would take about 500,000 tries for 1000 fields.
  EXPECT_LT(processor_time(true), 30 * processor_time(false));
}

TEST(SchemaTest, AReplacedFieldNeedsAValidNameOfItsOwn) {
  clSchema schema = SchemaOf({"A", "B"});
  // Replacing does not repair names as adding does: "a" collides with field 0, and "b c" is
  // refused for its blank.
  EXPECT_STATUS(schema.ReplaceFieldDefAt(1, {.name = "a"}), E_INVALIDARG);
  EXPECT_STATUS(schema.ReplaceFieldDefAt(1, {.name = "b c"}), E_INVALIDARG);
  EXPECT_STATUS(schema.ReplaceFieldDefAt(2, {.name = "C"}), SCHEMA_E_NOFIELD);
  ASSERT_OK(schema.ReplaceFieldDefAt(1, {.name = "b", .tag = "Amount"}));
  EXPECT_EQ(schema.TagNameToFieldName("AMOUNT"), "b");
  EXPECT_EQ(schema.TagNameToFieldName(""), "");

  schema = SchemaOf({"A", "A", "A"});
  // The three fields are A, A1 and A2, so this rename frees A1.
  ASSERT_OK(schema.ReplaceFieldDefAt(1, {.name = "B"}));
  ASSERT_OK(schema.AddDateFieldToNewSchema("A", ""));
  EXPECT_EQ(schema.Fields().back().name, "A1") << "a number that has become free is used again";
}

TEST(FieldListTest, ValidatingRenumbersByName) {
  clFieldList list;
  for (const FieldIndex index : {2, 0}) {
    ASSERT_OK(list.AppendFldFromSchema(SchemaOf({"A", "B", "C"}), index));
  }
  // The list holds C, then A. Only their numbers change, to the positions in this schema; order
  // and spelling stay.
  ASSERT_OK(list.Validate(SchemaOf({"c", "a"})));
  EXPECT_THAT(list.Fields(), ElementsAre(FieldsAre(0u, "C"), FieldsAre(1u, "A")));
  EXPECT_STATUS(list.Validate(SchemaOf({"A"})), SCHEMA_E_NOFIELD);
  list.DeleteFld("c");
  EXPECT_OK(list.Validate(SchemaOf({"A"})));
}

TEST(FieldListTest, LoadsWhatItStoresAndTrustsNoCount) {
  const auto serialize = [](clFieldList& list, IStream& stream, Archive::Mode mode) {
    Archive archive(stream, mode);
    list.Serialize(archive);
    return archive.status();
  };
  const std::string field = Dword(7) + Text("A");
  clFieldList list;
  // Loading must drop this entry, or the bytes stored below would hold two fields.
  list.AppendFld({1, "replaced"});
  ASSERT_OK(serialize(list, *StreamOf(Dword(1) + field), Archive::Mode::kLoad));
  const auto stored = StreamOf("");
  ASSERT_OK(serialize(list, *stored, Archive::Mode::kStore));
  EXPECT_EQ(BytesOf(*stored), Dword(1) + field);
  // The count claims 4294967295 fields while one follows.
  EXPECT_STATUS(serialize(list, *StreamOf(Dword(~0u) + field), Archive::Mode::kLoad), E_FAIL);
}

}  // namespace
}  // namespace plover::test
