/*
 * Checks how a computation turns record counts into percent reports on a progress display.
 * StartProgress fixes the total and the step size, StepProgress reports when a step is due or
 * enough time has passed, and EndProgress closes the display. A cancel request travels the other
 * way and comes back as the status of StepProgress. The tests read the fixture's progress_ log,
 * which gathers steps and ends until it is cleared.
 */
#include <thread>

#include "tests/framework/fixture.h"

namespace plover::test {
namespace {

using testing::ElementsAre;

using ProgressTest = FrameworkTest;

TEST_F(ProgressTest, LongerPhasesReportInFinerSteps) {
  // From 20 records on, a step is the total divided by the number of whole increments in 100:
  // 100,001 at 3 percent gives 33 steps of 3030 records. Below 20 every record is a step worth 100
  // divided by the total, so 19 gives 5.
  const struct {
    uint64_t total;
    uint64_t records_per_step;
    int increment;
  } cases[] = {{1, 1, 100},
               {19, 1, 5},
               {20, 1, 5},
               {10'000, 500, 5},
               {10'001, 400, 4},
               {100'000, 4000, 4},
               {100'001, 3030, 3},
               {500'000, 15'151, 3},
               {500'001, 10'000, 2},
               {1'000'000, 20'000, 2},
               {1'000'001, 10'000, 1}};
  clDBTask computation(&task_->Setup());
  for (const auto& [total, records_per_step, increment] : cases) {
    SCOPED_TRACE(total);
    computation.StartProgress(total);
    computation.StepProgress(0);  // reports or not, as the clock says
    progress_->steps.clear();
    for (const uint64_t due : {records_per_step, 2 * records_per_step}) {
      EXPECT_OK(computation.StepProgress(due - 1));
      // One record short of the due count nothing new may appear: no report before the first step,
      // one before the second.
      EXPECT_EQ(progress_->steps.size(), due / records_per_step - 1);
      EXPECT_OK(computation.StepProgress(due));
    }
    EXPECT_THAT(progress_->steps, ElementsAre(increment, 2 * increment));
  }
}

TEST_F(ProgressTest, ThePercentIsNotCapped) {
  clDBTask computation(&task_->Setup());
  // With 25 records a step is 25 / 20 = 1 record worth 5 percent, so the last report is 25 * 5 =
  // 125. A total of 0 behaves alike and must not divide by zero.
  for (const uint64_t total : {25, 0}) {
    computation.StartProgress(total);
    for (uint64_t done = 1; done <= 25; ++done) EXPECT_OK(computation.StepProgress(done));
    EXPECT_EQ(progress_->steps.back(), 125);
  }
}

TEST_F(ProgressTest, ASlowRunRepeatsItsPercent) {
  clDBTask computation(&task_->Setup());
  computation.StartProgress(1000);
  EXPECT_OK(computation.StepProgress(50));
  SetFastProgress(true);
  std::this_thread::sleep_for(std::chrono::milliseconds(550));
  // With 1000 records a step is 50, so 51 is not due by count; it is reported because of the time
  // that has passed. The percent still counts whole steps and stays at 5.
  EXPECT_OK(computation.StepProgress(51));
  SetFastProgress(false);
  EXPECT_THAT(progress_->steps, ElementsAre(5, 5));
}

TEST_F(ProgressTest, TheHostsCancelIsSeenAtTheNextReport) {
  clDBTask computation(&task_->Setup());
  computation.StartProgress(1000);
  EXPECT_OK(computation.StepProgress(50));
  ASSERT_OK(task_->put_CancelRequested(1));
  // Record 99 completes no step, so the cancel request goes unnoticed until 100.
  EXPECT_OK(computation.StepProgress(99));
  EXPECT_STATUS(computation.StepProgress(100), TASK_E_CANCELLED);
  computation.EndProgress(true);
  // A second end is ignored, so the log holds only the first one with its cancelled flag.
  computation.EndProgress(false);
  EXPECT_THAT(progress_->ends, ElementsAre(true));
}

TEST_F(ProgressTest, TheDisplayIsTheSitesOrTheHostsOrNone) {
  const auto fallback = MakeObject<ProgressLog>();
  const ClassRegistration offered(
      CLSID_DefaultProgress,
      MakeClassFactory([&](ComPtr<IUnknown>* object) { return Query(fallback, object); }));
  const auto step = [](IUnknown* owner, uint64_t total) {
    clDBTask computation(owner);
    computation.StartProgress(total);
    return computation.StepProgress(1);
  };
  const auto result = MakeObject<SampleResult>();
  ASSERT_OK(result->SetClientSite(site_.object()));
  // The result finds the display through its client site: 1 of 2 records is 50 percent.
  EXPECT_OK(step(As<IUnknown>(result).get(), 2));
  // A new task has no site, so the registered default display gets the 25 percent. The temporary
  // task lives until the call returns.
  EXPECT_OK(step(&NewTask()->Setup(), 4));

  ASSERT_OK(task_->put_DisableProgressNotification(1));
  ASSERT_OK(task_->put_CancelRequested(1));
  // With notification disabled neither log gets the 20 percent, and the pending cancel request is
  // not seen either.
  EXPECT_OK(step(&task_->Setup(), 5));
  EXPECT_THAT(progress_->steps, ElementsAre(50));
  EXPECT_THAT(fallback->steps, ElementsAre(25));
}

}  // namespace
}  // namespace plover::test
