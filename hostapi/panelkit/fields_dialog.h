// The field chooser: the user ticks those fields of a schema that a list is to hold.
#pragma once

#include "hostapi/ledgerbase/field_list.h"
#include "hostapi/ledgerbase/schema.h"
#include "platform/ui/dialog.h"

namespace plover {

class clFieldsDialog : public ui::Dialog {
 public:
  // OK changes `fields` in place: those that stay keep their order, and new ones follow.
  clFieldsDialog(const clSchema& schema, clFieldList& fields, ui::WindowHandle parent);

 private:
  void OnInitDialog() override;
  void OnOK() override;

  void FillList();
  ui::ListView& List() const;

  const clSchema& schema_;
  clFieldList& fields_;
};

}  // namespace plover
