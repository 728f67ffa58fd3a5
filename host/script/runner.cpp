/*
 * Executes parsed statements against a table of variables. Run picks the overload for a
 * statement's form: an assignment is evaluated and stored, while property assignments and calls go
 * to Invoke, which also serves calls inside expressions. Evaluate and Invoke call each other, so
 * an argument may itself hold calls, as deep as the parser lets them nest. Errors gain context on
 * the way up, first the object and member, then the line.
 */
#include "host/script/runner.h"

#include "host/script/script_objects.h"
#include "host/services/error_text.h"
#include "host/services/interrupt.h"
#include "hostapi/status.h"
#include "platform/com/error_info.h"
#include "platform/text.h"

namespace plover::host {
namespace {

// Null for any other value, and for no object.
ComPtr<IDispatch> ObjectIn(const VARIANT& value) {
  const auto* object = std::get_if<ComPtr<IUnknown>>(&value);
  return object ? As<IDispatch>(*object) : nullptr;
}

// A script has no cancel button, so without Ctrl-C only a question can have stopped the task.
HRESULT ExplainCancel() {
  return Fail(TASK_E_CANCELLED,
              "the task did not run, as it was not allowed to overwrite an existing file; "
              "choose another output name or delete the file");
}

class Runner {
 public:
  Runner(TaskSession& session, ComPtr<IComDatabase> database) : session_(session) {
    // Both are ordinary entries of the table, so a script that assigns to `db` or `Client`
    // replaces them.
    Store({"db"}, MakeScriptDatabase(session, std::move(database)));
    Store({"Client"}, MakeScriptClient(session));
  }

  HRESULT Run(const ScriptStatement& statement) {
    if (InterruptRequested()) return Fail(TASK_E_CANCELLED, "cancelled");
    return std::visit([this](const auto& form) { return Execute(form); }, statement.form);
  }

 private:
  HRESULT Execute(const Assignment& assignment) {
    VARIANT value;
    RETURN_IF_FAILED(Evaluate(assignment.value, &value));
    // Set demands an object, but an assignment without it takes any value: `x = db` stores the
    // same object as `Set x = db`.
    if (assignment.needs_object && !ObjectIn(value)) {
      return Fail(DISP_E_TYPEMISMATCH, "Set needs an object for " + assignment.target.name);
    }
    Store(assignment.target, std::move(value));
    return S_OK;
  }

  HRESULT Execute(const PropertyAssignment& assignment) {
    return Invoke(assignment.call, InvokeKind::kPut, nullptr);
  }

  HRESULT Execute(const MemberCall& call) { return Invoke(call, InvokeKind::kCall, nullptr); }

  HRESULT Evaluate(const Expression& expression, VARIANT* value) {
    return std::visit([&](const auto& form) { return ValueOf(form, value); }, expression.form);
  }

  HRESULT ValueOf(const VARIANT& literal, VARIANT* value) const { return CopyOut(value, literal); }

  HRESULT ValueOf(const Variable& variable, VARIANT* value) const {
    const auto found = variables_.find(ToUpper(variable.name));
    if (found != variables_.end()) return CopyOut(value, found->second);
    // A name that was not assigned is an error, not an empty value, so a misspelt variable stops
    // the script.
    return Fail(DISP_E_UNKNOWNNAME, "the variable " + variable.name + " has not been set");
  }

  HRESULT ValueOf(const MemberCall& call, VARIANT* value) {
    return Invoke(call, InvokeKind::kCall, value);
  }

  HRESULT ValueOf(const Concatenation& concatenation, VARIANT* value) {
    std::u16string joined;
    for (const Expression& expression : concatenation.parts) {
      VARIANT part;
      BSTR text;
      RETURN_IF_FAILED(Evaluate(expression, &part));
      // Each part becomes text on its own, so `1 & 2` gives "12", not a sum.
      if (const HRESULT status = ChangeType(part, &text); Failed(status)) {
        return Fail(status, "an object cannot be joined with &");
      }
      joined += text.Units();
    }
    return CopyOut(value, BSTR(std::move(joined)));
  }

  HRESULT Invoke(const MemberCall& call, InvokeKind kind, VARIANT* result) {
    VARIANT target;
    RETURN_IF_FAILED(ValueOf(call.object, &target));
    const ComPtr<IDispatch> object = ObjectIn(target);
    // Checked before the arguments are evaluated, so calls among them do not run for a target that
    // cannot take them.
    if (!object) return Fail(DISP_E_TYPEMISMATCH, call.object.name + " is not an object");

    std::vector<VARIANT> arguments;
    for (const Expression& argument : call.arguments) {
      RETURN_IF_FAILED(Evaluate(argument, &arguments.emplace_back()));
    }

    const HRESULT status = session_.Call(*object, [&] {
      // The guard lives as long as the member runs and is gone before InterruptRequested is asked
      // below.
      const DeferInterrupts deferred;
      return InvokeByName(*object, call.member, kind, arguments, result);
    });
    // After Ctrl-C the status keeps its own text and is passed on below, where success codes other
    // than S_OK also become S_OK.
    if (status == TASK_E_CANCELLED && !InterruptRequested()) return ExplainCancel();
    return Failed(status) ? FailIn(call.object.name + '.' + call.member, status) : S_OK;
  }

  void Store(const Variable& variable, VARIANT value) {
    // Stored under the same upper-case form that the lookup uses, so `Task` and `TASK` are one
    // variable.
    variables_[ToUpper(variable.name)] = std::move(value);
  }

  TaskSession& session_;
  TextMap<VARIANT> variables_;  // by their names in upper case
};

}  // namespace

HRESULT RunScript(const Script& script, TaskSession& session, ComPtr<IComDatabase> database) {
  Runner runner(session, std::move(database));
  for (const ScriptStatement& statement : script) {
    const HRESULT status = runner.Run(statement);
    // Later statements do not run, but what the earlier ones did is not undone.
    if (Failed(status)) return FailIn("line " + std::to_string(statement.line), status);
  }
  return S_OK;
}

}  // namespace plover::host
