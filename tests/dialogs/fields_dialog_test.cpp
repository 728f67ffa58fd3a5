#include "hostapi/panelkit/fields_dialog.h"

#include "tests/support/dialog_driver.h"
#include "tests/support/status.h"

namespace plover::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr ui::ControlId kList = 101;

TEST(FieldsDialogTest, OnlyOkChangesTheList) {
  clSchema schema;
  ASSERT_OK(schema.AddDateFieldToNewSchema("DATUM", ""));
  ASSERT_OK(schema.AddNumericFieldToNewSchema("UMSATZ_VJ", 2, ""));
  ASSERT_OK(schema.AddNumericFieldToNewSchema("UMSATZ", 2, ""));
  ASSERT_OK(schema.AddCharacterFieldToNewSchema("ORT", 20, ""));
  clFieldList fields;
  for (const char* name : {"ORT", "umsatz", "WEG"}) fields.AppendFld({kNoField, name});
  const clFieldList before = fields;

  DialogDriver user;
  const auto open = [&] { return clFieldsDialog(schema, fields, ui::kNoWindow).DoModal(); };
  user.Run(open, [&] {
    EXPECT_THAT(user.CheckedItems(kList), ElementsAre("UMSATZ", "ORT"));
    EXPECT_THAT(user.LayoutFaults(), IsEmpty());
    user.Press("Alt+K");
    EXPECT_THAT(user.CheckedItems(kList), IsEmpty());
    user.Press("Esc");
  });
  EXPECT_EQ(fields, before);

  EXPECT_OK(user.Run(open, [&] {
    user.Press("Alt+A");
    user.ClickRowBox(kList, "UMSATZ_VJ");
    user.Click(ui::kOk);
  }));
  EXPECT_THAT(std::vector(fields.Fields().begin(), fields.Fields().end()),
              ElementsAre(clFieldDescriptor{3, "ORT"}, clFieldDescriptor{2, "UMSATZ"},
                          clFieldDescriptor{0, "DATUM"}));
}

}  // namespace
}  // namespace plover::test
