#include "framework/db_task.h"

#include "hostapi/results.h"
#include "hostapi/status.h"
#include "platform/com/class_table.h"
#include "platform/date_time.h"
#include "platform/ui/prompts.h"

namespace plover {
namespace {

constexpr uint32_t kSlowReportMs = 5000;
constexpr uint32_t kFastReportMs = 500;

uint32_t longest_silence_ms = kSlowReportMs;

// Longer phases report in finer steps.
uint64_t ReportsFor(uint64_t total) {
  if (total >= 1 && total < 20) return total;
  if (total > 1'000'000) return 100;
  if (total > 500'000) return 50;
  if (total > 100'000) return 33;
  return total > 10'000 ? 25 : 20;
}

ComPtr<ITaskProgress> FindProgressSink(IUnknown* task_object) {
  ComPtr<IUnknown> site;
  HRESULT site_status = E_NOINTERFACE;
  if (const auto task = As<IInitTask>(task_object)) {
    BOOL disabled = 0;
    if (Succeeded(task->get_DisableProgressNotification(&disabled)) && disabled) return nullptr;
    if (auto own = As<ITaskProgress>(task_object)) return own;
    site_status = task->GetClientSite(&site);
  } else if (const auto result = As<IResults>(task_object)) {
    site_status = result->GetClientSite(&site);
  }

  ComPtr<ITaskProgress> sink;
  if (Succeeded(site_status) && Succeeded(Query(site, &sink))) return sink;
  return Succeeded(CoCreateInstance(CLSID_DefaultProgress, &sink)) ? sink : nullptr;
}

}  // namespace

void SetFastProgress(bool fast) { longest_silence_ms = fast ? kFastReportMs : kSlowReportMs; }

clDBTask::clDBTask(IUnknown* task_object)
    : task_object_(task_object),
      cancel_source_(As<ISetupTask>(task_object).get()),
      sink_(FindProgressSink(task_object)) {}

HRESULT clDBTask::UnsupportedRequest() { return TASK_E_UNAVAILABLE; }

void clDBTask::SetTitle(StringId title) {
  const std::string loaded = LoadString(title);
  title_ = loaded.empty() ? BSTR() : BSTR(loaded);
}

void clDBTask::StartProgress(uint64_t total) {
  const uint64_t reports = ReportsFor(total);
  records_per_step_ = total / reports;
  percent_increment_ = static_cast<uint32_t>(100 / reports);
  next_threshold_ = records_per_step_;
  percent_ = 0;
  last_report_tick_ = 0;
  // A display that fails to show is no reason to give up the run.
  if (sink_) sink_->Start(title_);
}

HRESULT clDBTask::StepProgress(uint64_t current) {
  if (!sink_) return S_OK;
  const uint32_t now = GetTickCount();
  if (current >= next_threshold_) {
    next_threshold_ += records_per_step_;
    percent_ += percent_increment_;
  } else if (now - last_report_tick_ <= longest_silence_ms) {
    return S_OK;
  }
  last_report_tick_ = now;
  return Report();
}

HRESULT clDBTask::Report() {
  if (sink_->Step(static_cast<int16_t>(percent_)) == PROGRESS_E_CANCELLED) return TASK_E_CANCELLED;
  ui::PumpMessage();
  uint32_t requested = 0;
  const bool cancelled =
      cancel_source_ && Succeeded(cancel_source_->get_CancelRequested(&requested)) && requested;
  return cancelled ? TASK_E_CANCELLED : S_OK;
}

void clDBTask::EndProgress(bool cancelled) {
  if (sink_) sink_->Finish(cancelled);
  sink_ = nullptr;
}

void clDBTask::NormalizeFieldDefinition(clFieldDefinition& field) {
  if (field.HasParameter()) field.parameter.clear();
  field.is_protected = false;
  if (field.IsCharacter()) {
    field.type = RawDataType::kCharacter;
  } else if (field.IsDate()) {
    field.type = RawDataType::kDate;
  } else if (field.IsTime() || (field.IsNumeric() && !field.IsBoolTristate())) {
    field.type = field.IsTime() ? RawDataType::kTime : RawDataType::kNumeric;
    field.length = kFixedFieldLength;
  }
}

}  // namespace plover
