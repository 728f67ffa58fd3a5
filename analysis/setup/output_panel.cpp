/*
 * Carries the output choices of an analysis between its task object and the controls of a dialog,
 * and checks them there. Choice reads the controls afresh at each call, so enabling, storing and
 * checking all follow what is on screen. The project folder has to be found before a database name
 * is built, since it becomes the front part of that name. A check that fails gives its reason and
 * moves the focus to the box concerned.
 */
#include "analysis/setup/output_panel.h"

#include <algorithm>
#include <vector>

#include "analysis/setup/refusal.h"
#include "analysis/setup/strings.h"
#include "dialogs/file_system.h"
#include "framework/host_application.h"
#include "framework/host_files.h"
#include "framework/result_names.h"
#include "framework/strings.h"
#include "platform/com/error_info.h"
#include "platform/text.h"

namespace plover {
namespace {

// True means that the name is free, either because no such file exists or because the user agreed
// and the deletion worked.
bool MakeRoomFor(const OutputFile& file) {
  if (!HostFileExists(file.name)) return true;
  if (!AskToOverwrite(file.name)) return false;
  std::string message;
  if (Succeeded(HostDeleteFile(file.name, message))) return true;
  SetErrorInfo(std::nullopt);  // it must not pass for the cause of a later failure
  ui::ShowMessage(message);
  return false;
}

}  // namespace

void clOutputPanel::Init(const ui::Handler& on_change) {
  dialog_.AddTooltip(controls_.create_result, text::kCreateResultTip);
  dialog_.AddTooltip(controls_.result_name, text::kResultNameTip);
  dialog_.AddTooltip(controls_.file_name, text::kFileNameTip);
  Button(controls_.create_result).OnClick(on_change);
  Button(controls_.create_db).OnClick(on_change);
}

void clOutputPanel::EnableControls(bool enable) {
  const OutputChoice choice = Choice();
  dialog_.EnableItems({controls_.create_result, controls_.create_db}, enable);
  dialog_.EnableItems({controls_.result_name}, enable && choice.create_result);
  // One box names all the databases, so it depends on the choice as a whole and not on a single
  // check box.
  dialog_.EnableItems({controls_.file_name}, enable && choice.CreatesDatabase());
}

HRESULT clOutputPanel::FindProjectFolder() { return HostProjectFolder(&project_folder_); }

HRESULT clOutputPanel::Load(IAnalysisCtrl& task, std::string* file_title) {
  OutputChoice stored;
  // All values are read before a control is touched, so a failing getter leaves the dialog as it
  // was.
  RETURN_IF_FAILED(task.get_CreateResult(&stored.create_result));
  RETURN_IF_FAILED(task.get_ResultName(&stored.result_name));
  RETURN_IF_FAILED(task.get_CreateDB(&stored.create_db));
  RETURN_IF_FAILED(task.get_OutputDBName(&stored.db_name));

  std::string result_name = stored.result_name.ToUtf8();
  ProposeResultName(result_name, names_.default_name, input_.get());  // or else it stays as it is
  Button(controls_.create_result).SetChecked(stored.create_result);
  Edit(controls_.result_name).SetText(result_name);
  Button(controls_.create_db).SetChecked(stored.create_db);
  // The title goes to the caller and not into the file name box.
  return CopyOut(file_title, clFileSystem::GetFileTitle(stored.db_name.ToUtf8()));
}

HRESULT clOutputPanel::Store(IAnalysisCtrl& task) const {
  const OutputChoice choice = Choice();
  RETURN_IF_FAILED(task.put_CreateResult(choice.create_result));
  // Without a result the task keeps the name it had. The database name and the forecast and MAPE
  // choices are not stored here either.
  if (choice.create_result) RETURN_IF_FAILED(task.put_ResultName(choice.result_name));
  return task.put_CreateDB(choice.create_db);
}

OutputChoice clOutputPanel::Choice() const {
  OutputChoice choice{.create_result = IsChecked(controls_.create_result),
                      .result_name = Edit(controls_.result_name).Text(),
                      .create_db = IsChecked(controls_.create_db),
                      .create_forecast_db = IsChecked(controls_.create_forecast_db),
                      .create_mape_db = IsChecked(controls_.create_mape_db),
                      .db_name = ""};
  if (choice.CreatesDatabase()) {
    // Nothing is put between the parts, so the folder must bring its own closing separator. The
    // name stays empty when no database is created.
    choice.db_name =
        project_folder_ + Edit(controls_.file_name).Text() + GetDatabaseFileExtension();
  }
  return choice;
}

bool clOutputPanel::CheckOutputChoice() const {
  const OutputChoice choice = Choice();
  // Refuse stands behind || so that it runs only when the condition before it fails, and its false
  // becomes the answer.
  if (!choice.create_result) return choice.CreatesDatabase() || Refuse(text::kNothingToCreate);
  return FocusUnless(CheckResultName(choice.result_name), Edit(controls_.result_name));
}

bool clOutputPanel::CheckResultName(const BSTR& name) const {
  if (name.IsEmpty()) return Refuse(text::kResultNameRequired);
  const auto services = As<IDatabaseServices>(input_);
  // Without an input that offers these services there is nothing to compare with, and the name
  // passes.
  return !services || !ResultNameExists(*services, name) || Refuse(text::kResultNameTaken);
}

// All names come first, so that no file is deleted for a name that is then refused.
bool clOutputPanel::CheckOutputFiles() const {
  // The single typed name gives a file for each chosen output, which is why the checks run per
  // file yet lead back to the same box. Both passes stop at the first failure.
  const std::vector<OutputFile> files = ChosenOutputs(Choice(), names_);
  const auto has_valid_name = [this](const OutputFile& file) { return CheckFileName(file); };
  return FocusUnless(
      std::ranges::all_of(files, has_valid_name) && std::ranges::all_of(files, MakeRoomFor),
      Edit(controls_.file_name));
}

bool clOutputPanel::CheckFileName(const OutputFile& file) const {
  // The length is that of the full name with folder and suffix, so the same typed text can pass
  // for one output and be too long for another.
  if (CountCharacters(file.name) > kLongestOutputPath) return Refuse(text::kFileNameTooLong);
  const std::string typed = Edit(controls_.file_name).Text();
  // Only the typed part is tested, because the folder in front contains separators that a file
  // name may not have. The message adds the suffix to show which output is meant.
  if (!IsValidFileName(typed)) {
    return Refuse(text::kForbiddenCharactersInFileName, {typed + names_.Suffix(file.kind)});
  }
  return !typed.empty() || Refuse(text::kFileNameRequired);
}

}  // namespace plover
