#pragma once

#include "analysis/audit_unit_choice.h"
#include "analysis/ctrl_interfaces.h"
#include "analysis/outputs.h"
#include "framework/task_ctrl.h"

namespace plover {

// The task object of an analysis, with the settings of IAnalysisCtrl, which `Dual` extends.
template <class Dual, template <class> class Protocol>
class clAnalysisCtrl : public clTaskCtrl<Dual, Protocol>, public clAuditUnitChoice {
 public:
  // Each of these two serves the dual interface and one of the host's.
  HRESULT Run() override = 0;
  HRESULT Validate() override = 0;

  HRESULT PerformTask() override { return Run(); }
  HRESULT HandOverOutputDatabases() override { return this->HandOver(NamesOf(OutputFiles())); }

  HRESULT get_CreateResult(BOOL* on) override { return CopyOut(on, outputs_.create_result); }
  HRESULT put_CreateResult(BOOL on) override {
    return this->Change(outputs_.create_result, on != 0);
  }
  HRESULT get_ResultName(BSTR* name) override { return CopyOut(name, outputs_.result_name); }
  HRESULT put_ResultName(const BSTR& name) override {
    return ChangeName(outputs_.result_name, name, outputs_.create_result);
  }
  HRESULT get_CreateDB(BOOL* on) override { return CopyOut(on, outputs_.create_db); }
  HRESULT put_CreateDB(BOOL on) override { return this->Change(outputs_.create_db, on != 0); }
  HRESULT get_OutputDBName(BSTR* name) override { return CopyOut(name, outputs_.db_name); }

  HRESULT get_AuditUnitField(BSTR* name) override { return CopyOut(name, unit_field_); }
  HRESULT put_AuditUnitField(const BSTR& name) override {
    return ChangeName(unit_field_, name, per_unit_, all_units_);
  }
  HRESULT AddAuditUnit(const BSTR& unit) override {
    AppendAuditUnit(unit);
    return this->Change(all_units_, 0);
  }

 protected:
  clAnalysisCtrl(const ClassInfo& info, AppErrorRecord::Texts error_texts, const NameTexts& names)
      : clTaskCtrl<Dual, Protocol>(info, error_texts), names_(names) {}

  std::vector<OutputFile> OutputFiles() const { return ChosenOutputs(outputs_, names_); }

  // The setter of a name. Unless the name is empty, it switches `implied` on.
  template <class... Flags>
  HRESULT ChangeName(BSTR& member, const BSTR& name, Flags&... implied) {
    this->Change(member, name.UpToFirstZero());
    if (!member.IsEmpty()) ((implied = 1), ...);
    return S_OK;
  }

  // The start of a settings stream. False when nothing more is to be read: a stream of another
  // version loads nothing, and that is no failure.
  static bool TransferVersion(Archive& archive) {
    const BSTR current = "1";
    BSTR version = current;
    archive.Transfer(version);
    return archive.ok() && version == current;
  }

  // The status of a stream's last section, the only one whose failure comes with a text.
  HRESULT ArchiveStatus(const Archive& archive) const {
    return archive.ok() ? S_OK : this->Errors().ReportText(std::string(archive.ErrorMessage()));
  }

  const NameTexts names_;
  OutputChoice outputs_;
};

}  // namespace plover
