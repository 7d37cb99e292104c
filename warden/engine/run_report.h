#pragma once

#include <cstdint>

#include "common/value/pobject.h"

class RunStopCheck;

// A report of a finished run (a backup's device description, a backup's or a restore's end) to
// the server, sent until the server has it: an exchange that fails (a reset, garbage, an answer
// that never came whole, an answer that says the server is busy or failed inside:
// busy_answer.h) is tried again alone after a growing pause (growing_wait from 1 s, at
// most two minutes), never by running the task again, for as long as the run may still report. The pause ends early
// once `stop` says the run must stop. The cause is logged once per run.
//
// 0 with the server's answer in `answer` (an answer with any other "error" included: the caller
// looks), or -1 once the run may no longer report (the service stops, running tasks are aborted, the
// server dropped the task or set it to status 3 or 5).
int sendRunReport(PObject& request, PObject& answer, const RunStopCheck& stop);

// sendEndReport's result for a report kept to be sent later.
constexpr int kRunReportKept = 1;
// The tries of a finished run's end report before it is kept for later.
constexpr int kEndReportTriesInPlace = 3;

// The end report of a finished run (its check_complete): written to the system database first
// (PendingRunReports::store), then sent as sendRunReport, but tried only
// kEndReportTriesInPlace times in place. One the server has not taken by then is held in
// PendingRunReports and sent again alone once the link is back, so an outage never holds the
// running-task worker; with `done_ids` (the done-ids report the server did not take, null when
// none) it is held at once, and those go first. The written end leaves the database once the
// server took it, or when the run may no longer report for any cause but the service's stop.
// 0 with the answer, kRunReportKept (the answer empty; the caller says that the end waits), or
// -1 as sendRunReport.
int sendEndReport(uint64_t running_task_id, PObject& request, PObject& answer, const RunStopCheck& stop,
                  const PObject& done_ids = PObject());
