/*
 * Checks FileRestoreContext's behaviour: its empty state, what init keeps of a running task,
 * progress capped at the task's total, and done ids keyed and removed by id alone. Also checks
 * that a final status is not replaced by a later one, and that the incomplete mark is kept apart
 * from the status.
 */
#include "warden/engine/restore/file_restore_context.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// task_name is filled only so that a test can see that init does not carry it over. current_size
// 10 of total 100 gives the progress sums their starting point.
RunningTask restoreTask() {
  RunningTask task;
  task.id = 77;
  task.type = RUNNING_TASK_FILE_RESTORE;
  task.task_id = 5;
  task.backup_task.task_name = "not copied";
  task.file_restore_task.destination = "C:\\restore";
  task.file_restore_task.conflict_handle = "skip";
  task.file_restore_task.total_size = 100;
  task.file_restore_task.current_size = 10;
  return task;
}

TEST(FileRestoreContext, StartsEmpty) {
  FileRestoreContext context;
  const RunningTask header = context.getHeader();
  // An empty header reads 0 for its id but -1 for the other three ids.
  EXPECT_EQ(0u, header.id);
  EXPECT_EQ(-1, header.job_id);
  EXPECT_EQ(-1, header.result_id);
  EXPECT_EQ(-1, header.trigger_uid);
  EXPECT_TRUE(context.getDoneIds().empty());
  EXPECT_EQ("", context.getStatus());
  EXPECT_EQ(0, *context.abortWord());
}

TEST(FileRestoreContext, CopiesHeaderAndRestorePart) {
  FileRestoreContext context;
  context.init(restoreTask());
  EXPECT_EQ(77u, context.getHeader().id);
  EXPECT_EQ(5, context.getHeader().task_id);
  EXPECT_EQ("", context.getHeader().backup_task.task_name);
  EXPECT_EQ("C:\\restore", context.getRestoreTask().destination);
  EXPECT_EQ("skip", context.getRestoreTask().conflict_handle);
}

TEST(FileRestoreContext, ProgressStopsAtTheTotal) {
  FileRestoreContext context;
  context.init(restoreTask());
  context.addProgress(50);
  // 10 from init plus 50 gives 60.
  EXPECT_EQ(60u, context.getRestoreTask().current_size);
  context.addProgress(50);
  // The second 50 reaches the total of 100 exactly.
  EXPECT_EQ(100u, context.getRestoreTask().current_size);
  // The largest value would overflow the sum, yet the size still stays at the total.
  context.addProgress(~0ull);
  EXPECT_EQ(100u, context.getRestoreTask().current_size);
}

TEST(FileRestoreContext, DoneIdsAreReplacedAndRemovedById) {
  FileRestoreContext context;
  context.setDoneId(3, 1);
  context.setDoneId(1, 0);
  // Setting id 3 again replaces its code 1 with 0, and the map orders the ids as 1 then 3.
  context.setDoneId(3, 0);
  const std::map<uint64_t, int> expected{{1, 0}, {3, 0}};
  EXPECT_EQ(expected, context.getDoneIds());
  context.setDoneId(2, 1);
  // Removal matches by id alone: the pair {1, 1} removes id 1 even though its stored code is 0.
  context.removeDoneIds({{1, 1}, {3, 0}});
  EXPECT_EQ((std::map<uint64_t, int>{{2, 1}}), context.getDoneIds());
}

TEST(FileRestoreContext, AFinalStatusStays) {
  FileRestoreContext context;
  context.setStatus(FileRestoreContext::kStatusDisconnected);
  // Disconnected is final, so this later error does not replace it.
  context.setStatus(FileRestoreContext::kStatusError);
  EXPECT_EQ("disconnected", context.getStatus());
}

}  // namespace

TEST(FileRestoreContext, IncompleteStaysAndLeavesTheStatusAlone) {
  FileRestoreContext context;
  EXPECT_FALSE(context.isIncomplete());
  context.markIncomplete();
  EXPECT_TRUE(context.isIncomplete());
  // Marking the run incomplete sets no status.
  EXPECT_EQ("", context.getStatus());
}
