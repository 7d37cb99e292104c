#pragma once

#include <cstdint>
#include <string>

// The end of a finished run that the server has not taken yet, as the system database keeps it
// until the server does: the run's end report and, before it, the report of its done ids that
// is still owed ("" when none), each the JSON text of the request.
struct KeptRunEnd {
  uint64_t running_task_id = 0;
  std::string end_report;
  std::string done_ids;
};
