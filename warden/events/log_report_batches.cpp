#include "warden/events/log_report_batches.h"

#include <algorithm>
#include <utility>

#include "warden/db/log_report_queue.h"
#include "warden/log/log.h"

namespace {

constexpr const char kComponent[] = "default_component";

}  // namespace

LogReportBatches::LogReportBatches(LogReportQueue& queue, Clock clock) : queue_(queue), clock_(std::move(clock)) {}

LogReportBatches::~LogReportBatches() {
  if (aside_) queue_.putFront({*aside_});
}

void LogReportBatches::take(std::vector<LogData>* batch) {
  if (aside_ && !queue_.waiting()) {
    // Nothing else to send: the entry set aside is tried again, paced as any refused batch. It
    // goes through the queue, so the queue counts it in flight until it is answered.
    queue_.putFront({*aside_});
    aside_.reset();
  }
  queue_.take(limit_, batch);
}

void LogReportBatches::refused(const std::vector<LogData>& batch) {
  if (last_chance_ && batch.size() == 1) {
    // Refused alone right after the server took the others: the server will not take it.
    last_chance_ = false;
    drop(batch.front());
    return;
  }
  queue_.putFront(batch);
  if (splitting_ && batch.size() > 1) {
    // Looking for the entry the server refuses: the half that holds it is refused again.
    limit_ = std::max<size_t>(1, batch.size() / 2);
    tries_ = 0;
    return;
  }
  const auto now = clock_();
  if (tries_++ == 0) first_refused_ = now;
  if (tries_ < kMostTries && now - first_refused_ < kLongestAge) return;
  tries_ = 0;
  if (batch.size() > 1) {
    splitting_ = true;
    took_while_splitting_ = false;
    limit_ = std::max<size_t>(1, batch.size() / 2);
    return;
  }
  std::vector<LogData> lone;
  queue_.take(1, &lone);
  const bool took_others = splitting_ && took_while_splitting_;
  splitting_ = false;
  limit_ = kMostEntries;
  if (took_others) {
    // Refused alone past its bounds while the server took the entries around it.
    drop(lone.front());
    return;
  }
  // Nothing shows yet that the server takes reports: the entries after it go on. One already
  // aside means the server refuses everything alike; it goes back first, and nothing is dropped.
  if (aside_) queue_.putFront({*aside_});
  aside_ = lone.front();
}

void LogReportBatches::delivered() {
  tries_ = 0;
  last_chance_ = false;
  limit_ = std::min(kMostEntries, limit_ * 2);
  if (splitting_) {
    took_while_splitting_ = true;
    // A whole batch went: the entry looked for was taken after all.
    if (limit_ == kMostEntries) splitting_ = false;
  }
  if (!aside_) return;
  // The server takes reports again: the entry set aside is tried alone once more.
  queue_.putFront({*aside_});
  aside_.reset();
  last_chance_ = true;
  limit_ = 1;
}

void LogReportBatches::drop(const LogData& entry) {
  ++dropped_;
  WLOG_WARNING(kComponent,
               "log_report: the server refuses the activity entry %d (type %d, time %llu) while it takes the "
               "others: it is not sent again\n",
               entry.id, entry.type, static_cast<unsigned long long>(entry.time));
}
