/*
 * Pins down which text, code and status an error record reports for a failure. The candidates are
 * the task's own string table, the host's lookup and the error information already on the thread,
 * and the order in which they are tried depends on the record's setting. Later tests feed several
 * failures to one record and read it back through the getters that the host uses.
 */
#include "tests/framework/fixture.h"

namespace plover::test {
namespace {

using testing::FieldsAre;
using testing::Optional;
using Texts = AppErrorRecord::Texts;

constexpr char kUnspecified[] =
    "Ein nicht spezifizierter Fehler ist während des Vorgangs aufgetreten";

using ErrorsTest = FrameworkTest;

TEST_F(ErrorsTest, AFailureTakesTheFirstTextThatThereIs) {
  // The host's text for a cancel beats the cause even under kOwnFirst, while its text for a
  // missing input does so only under kHostFirst.
  const struct {
    HRESULT status;
    const char* cause;  // the thread's error information before
    Texts texts;
    const char* message;
  } cases[] = {
      {MakeHResult(0x80042456), "cause", Texts::kOwnFirst, "Kann  %1 nicht löschen"},
      {MakeHResult(0x80042456), "cause", Texts::kHostFirst, "cause"},
      {MakeHResult(0x80042456), nullptr, Texts::kHostFirst, "Kann  %1 nicht löschen"},
      {TASK_E_CANCELLED, "cause", Texts::kOwnFirst, "the task was cancelled"},
      {TASK_E_NOINPUT, "cause", Texts::kOwnFirst, "cause"},
      {TASK_E_NOINPUT, "cause", Texts::kHostFirst, "the task has no input database"},
      // The string table has a text with the number of this low word.
      {E_DISKFULL, "cause", Texts::kOwnFirst, "cause"},
      {E_DISKFULL, nullptr, Texts::kOwnFirst, "Der Datenträger ist voll.\r"},
      {E_NOTIMPL, nullptr, Texts::kOwnFirst, kUnspecified},
      {E_FAIL, nullptr, Texts::kOwnFirst, kUnspecified},
      {E_PENDING, nullptr, Texts::kOwnFirst, kUnspecified},
      {E_UNEXPECTED, nullptr, Texts::kHostFirst, kUnspecified},
  };
  for (const auto& [status, cause, texts, message] : cases) {
    SCOPED_TRACE(status);
    // Rows without a cause need a thread without error information, which TakeErrorText at the end
    // of the previous round provides.
    if (cause) SetErrorInfo(ErrorInfo{cause});
    AppErrorRecord record(SampleTask::kClass, texts);
    EXPECT_STATUS(record.RecordError(status), status);
    EXPECT_EQ(record.message(), message);
    EXPECT_EQ(record.error_code(), 1);
    EXPECT_EQ(TakeErrorText(), message);
  }
}

TEST_F(ErrorsTest, AFailureWithoutAnyTextLeavesRoomForTheNext) {
  // The thread gets a placeholder, but the record's message stays empty, so the next failure can
  // still fill it.
  task_->Errors().RecordError(MakeHResult(0x80041234));
  EXPECT_THAT(GetErrorInfo(), Optional(FieldsAre("Unknown Error", "Sample.Task.1")));
  EXPECT_EQ(task_->Errors().message(), "");
  task_->Errors().RecordError(E_FAIL);
  EXPECT_EQ(task_->Errors().message(), kUnspecified);
}

TEST_F(ErrorsTest, WithoutTheHostsLookupACancelKeepsTheCurrentText) {
  // Registering nothing under the lookup's class hides it until the end of the test.
  const ClassRegistration hidden(CLSID_ErrorTextLookup, nullptr);
  task_->Errors().RecordError(Fail(TASK_E_CANCELLED, "cause"));
  EXPECT_EQ(task_->Errors().message(), "cause");
}

TEST_F(ErrorsTest, TheHostReadsTheFirstTextAndTheLatestStatus) {
  const auto record = [&] {
    return std::tuple(Get(task_, &IAppErrorInfo::get_GetErrorCode),
                      Get(task_, &IAppErrorInfo::get_GetErrorString).ToUtf8(),
                      Get(task_, &IAppErrorInfo::get_GetHResult));
  };
  // The second status is a failure by its value, yet it too sets neither code nor text; only the
  // status is kept.
  for (const HRESULT silent : {S_FALSE, MakeHResult(0x800403B1)}) {
    task_->Errors().RecordError(silent);
    EXPECT_THAT(record(), FieldsAre(0, "", silent));
    EXPECT_FALSE(GetErrorInfo());
  }
  EXPECT_STATUS(task_->Errors().RecordErrorById(9463), E_FAIL);
  EXPECT_THAT(record(), FieldsAre(1, "Ungültige Feld ID.", E_FAIL));
  // Even S_OK replaces the status, while the first text and the code remain.
  for (const HRESULT later : {MakeHResult(0x80042456), S_OK}) {
    task_->Errors().RecordError(later);
    EXPECT_THAT(record(), FieldsAre(1, "Ungültige Feld ID.", later));
  }
  EXPECT_STATUS(task_->get_GetErrorString(nullptr), E_POINTER);
}

}  // namespace
}  // namespace plover::test
