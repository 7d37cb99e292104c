/*
 * Checks how RunningTask::fromListElement reads one task-list element from a PObject map, which
 * statuses count as runnable, and how RunningTaskList answers lookups, removal and its
 * replaced-listener. Elements are built with element() and extra members added per test, then
 * compared against the reader's defaults and against values of the wrong type. List tests skip the
 * reader and build tasks with task(), placing duplicate ids so that first-match and any-match
 * lookups give different answers.
 */
#include "warden/state/running_task.h"

#include <gtest/gtest.h>

#include <vector>

#include "warden/state/running_task_list.h"

namespace {

// The id goes in as unsigned long long so a full 64-bit id survives; the tests add every other
// member they need.
PObject element(uint64_t id, int type, int status) {
  PObject e;
  e["id"] = static_cast<unsigned long long>(id);
  e["type"] = type;
  e["status"] = status;
  return e;
}

// Builds a task directly for the list tests; the error code goes into backup_task, which is where
// getStatus5ErrorCode reads it (task(1, 5, 42) yields 42 below).
RunningTask task(uint64_t id, int status, int error_code = 0) {
  RunningTask t;
  t.id = id;
  t.status = status;
  t.backup_task.error_code = error_code;
  return t;
}

TEST(RunningTaskRead, MissingAndMistypedMembers) {
  // An unread task has -1 in job_id and result_id, while a read sets them to 0 when absent or not
  // numeric, as the checks after the read show.
  RunningTask never_read;
  EXPECT_EQ(-1, never_read.job_id);
  EXPECT_EQ(-1, never_read.result_id);

  PObject e = element(9, RUNNING_TASK_BACKUP, 1);
  e["job_id"] = "12";  // text is never parsed
  // Larger than 32 bits, so the check proves create_time keeps all 64.
  e["create_time"] = 0x100000001ULL;
  // A number where text is expected reads as its decimal text, "5".
  e["backup_task"]["task_name"] = 5;
  e["backup_task"]["total_size"] = "100";
  e["backup_task"]["is_cbt"] = "false";  // a non-empty text is true
  e["backup_task"]["error_code"] = -7;
  e["file_restore_task"]["task_name"] = "ignored for a backup";
  RunningTask t = RunningTask::fromListElement(e);
  EXPECT_EQ(9u, t.id);
  EXPECT_EQ(0, t.job_id);
  EXPECT_EQ(0, t.result_id);
  EXPECT_EQ(0, t.trigger_uid);
  EXPECT_EQ(0x100000001ULL, t.create_time);
  EXPECT_EQ("5", t.backup_task.task_name);
  EXPECT_EQ(0u, t.backup_task.total_size);
  EXPECT_TRUE(t.backup_task.is_cbt);
  EXPECT_EQ(-7, t.backup_task.error_code);
  // The restore part keeps its defaults.
  EXPECT_TRUE(t.file_restore_task.encryption);
  EXPECT_TRUE(t.file_restore_task.compression);
  EXPECT_EQ("overwrite", t.file_restore_task.conflict_handle);
  EXPECT_EQ("", t.file_restore_task.task_name);
}

TEST(RunningTaskRead, FileRestorePart) {
  PObject e = element(4, RUNNING_TASK_FILE_RESTORE, 3);
  PObject& r = e["file_restore_task"];
  r["destination"] = "D:\\restore";
  r["selected_paths"].asArray().push_back(PObject("C:\\a"));
  r["selected_paths"].asArray().push_back(PObject(7));
  r["selected_paths"].asArray().push_back(PObject());
  r["total_count"] = 3;
  r["encryption"] = 1;
  RunningTask t = RunningTask::fromListElement(e);
  EXPECT_EQ("D:\\restore", t.file_restore_task.destination);
  ASSERT_EQ(3u, t.file_restore_task.selected_paths.size());
  EXPECT_EQ("C:\\a", t.file_restore_task.selected_paths[0].asString());
  EXPECT_EQ("7", t.file_restore_task.selected_paths[1].asString());
  EXPECT_EQ("", t.file_restore_task.selected_paths[2].asString());
  EXPECT_TRUE(t.file_restore_task.encryption);
  EXPECT_FALSE(t.file_restore_task.compression);       // absent reads false
  EXPECT_EQ("", t.file_restore_task.conflict_handle);  // absent reads ""
  EXPECT_EQ(3u, t.file_restore_task.total_count);
  EXPECT_EQ(0, t.backup_task.version_id);

  PObject not_array = element(4, RUNNING_TASK_FILE_RESTORE, 3);
  // Text where an array is expected gives an empty path list rather than one entry.
  not_array["file_restore_task"]["selected_paths"] = "C:\\a";
  EXPECT_EQ(0u, RunningTask::fromListElement(not_array).file_restore_task.selected_paths.size());
  // A non-map element reads as all zeros.
  RunningTask z = RunningTask::fromListElement(PObject("x"));
  EXPECT_EQ(0u, z.id);
  EXPECT_EQ(0, z.job_id);
}

TEST(RunningTaskRead, RunnableStates) {
  struct Case {
    int status;
    bool runnable;
  } cases[] = {{0, false}, {1, true}, {2, false}, {3, true}, {5, true}, {7, false}, {-1, false}};
  for (const Case& c : cases) EXPECT_EQ(c.runnable, task(1, c.status).isRunnable()) << c.status;
}

TEST(RunningTaskListOps, DuplicateIds) {
  RunningTaskList list;
  // Id 1 appears twice: first with status 3, later with status 5 and error 42, so first-match
  // lookups see status 3 while any-match lookups find the status 5 entry.
  list.replaceAll({task(1, 3), task(2, 1), task(1, 5, 42), task(3, 5, 8)});
  EXPECT_TRUE(list.isAbsentOrStatus3(1));   // only the first with id 1
  EXPECT_TRUE(list.hasStatus5(1));          // any with id 1
  EXPECT_FALSE(list.isAbsentOrStatus3(2));
  EXPECT_TRUE(list.isAbsentOrStatus3(99));  // not listed
  int code = -1;
  EXPECT_TRUE(list.getStatus5ErrorCode(1, code));
  EXPECT_EQ(42, code);
  code = -1;
  // Id 2 has status 1, so the call fails and leaves code at its -1.
  EXPECT_FALSE(list.getStatus5ErrorCode(2, code));
  EXPECT_EQ(-1, code);

  list.remove(1);  // only the first
  std::vector<RunningTask> left = list.snapshot();
  ASSERT_EQ(3u, left.size());
  EXPECT_EQ(2u, left[0].id);
  EXPECT_EQ(1u, left[1].id);
  EXPECT_EQ(3u, left[2].id);
  // With the first id-1 entry gone, the status 5 one is now first, so the lookup turns false; the
  // other entries keep their order.
  EXPECT_FALSE(list.isAbsentOrStatus3(1));
  list.remove(99);
  EXPECT_EQ(3u, list.snapshot().size());
  list.clear();
  EXPECT_TRUE(list.snapshot().empty());
}

TEST(RunningTaskListOps, ReplacedListenerHearsEachReplaceAfterIt) {
  RunningTaskList list;
  std::vector<size_t> sizes_heard;
  // The listener may read the list: it is called outside the list's lock, after the swap.
  list.setReplacedListener([&] { sizes_heard.push_back(list.snapshot().size()); });
  list.replaceAll({task(1, 1), task(2, 1)});
  list.replaceAll({});
  list.remove(1);
  list.clear();
  // Only the two replaceAll calls were heard, the empty one included; remove and clear do not call
  // the listener.
  EXPECT_EQ((std::vector<size_t>{2, 0}), sizes_heard);
  // A null listener unsets it, so the following replace is not heard.
  list.setReplacedListener(nullptr);
  list.replaceAll({task(3, 1)});
  EXPECT_EQ(2u, sizes_heard.size());
  EXPECT_EQ(1u, list.snapshot().size());
}

}  // namespace
