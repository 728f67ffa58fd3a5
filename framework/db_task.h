#pragma once

#include <cstdint>

#include "hostapi/ledgerbase/field_definition.h"
#include "hostapi/progress.h"
#include "hostapi/task.h"
#include "platform/resources.h"

namespace plover {

// Has this plug-in's runs report at least every half second instead of every five.
void SetFastProgress(bool fast);

// The base of every computation: it reports progress, keeps the user interface alive and notices
// a cancel. Without a progress display a run cannot be cancelled.
class clDBTask {
 public:
  // `task_object` is the task or result object that runs the computation, and outlives it.
  explicit clDBTask(IUnknown* task_object);
  clDBTask(const clDBTask&) = delete;
  clDBTask& operator=(const clDBTask&) = delete;
  virtual ~clDBTask() = default;

  virtual HRESULT UnsupportedRequest();
  virtual HRESULT Run() { return S_OK; }

  // Starts a phase of `total` steps.
  void StartProgress(uint64_t total);
  // Cheap enough for every record. TASK_E_CANCELLED when the user or the host has cancelled.
  virtual HRESULT StepProgress(uint64_t current);
  // Closes the display for the rest of the run.
  void EndProgress(bool cancelled);

  // Makes the definition of an input field fit for an output database.
  static void NormalizeFieldDefinition(clFieldDefinition& field);

 protected:
  IUnknown* TaskObject() const { return task_object_; }
  const BSTR& Title() const { return title_; }
  void SetTitle(StringId title);

 private:
  HRESULT Report();

  IUnknown* task_object_;
  ISetupTask* cancel_source_;  // part of the task object, if that has one
  ComPtr<ITaskProgress> sink_;
  BSTR title_;

  uint64_t records_per_step_ = 0;
  uint64_t next_threshold_ = 0;
  uint32_t percent_ = 0;
  uint32_t percent_increment_ = 0;
  uint32_t last_report_tick_ = 0;
};

}  // namespace plover
