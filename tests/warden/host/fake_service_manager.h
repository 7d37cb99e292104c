#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/service/service_manager.h"

namespace host_test {

// A service manager that records what it is asked and answers from a script.
class FakeServiceManager : public platform::ServiceManager {
 public:
  // Results by operation name ("Open", "Install", ...); 0 unless set.
  std::map<std::string, int> results;
  // Query answers in turn; the last one repeats. Stopped when empty.
  std::deque<platform::ServiceStatus> states;
  std::vector<std::string> calls;  // "Install MyName /path", "Start MyName", ...
  std::vector<platform::ServiceStatus> reports;
  platform::ServiceControlHandler handler = nullptr;
  // Runs when Start is called, as the started service would (it may write its log).
  std::function<void()> on_start;
  // What OutputPlace answers.
  std::string output_place;
  std::string killed;  // what StartedProcessKill says
  // What the next TakeWarnings answers.
  std::vector<std::string> warnings;

  int Open() override { return record("Open", ""); }
  int Install(const std::string& name, const std::string& program) override {
    return record("Install", name + " " + program);
  }
  int Exists(const std::string& name) override { return record("Exists", name); }
  int Start(const std::string& name) override {
    if (on_start) on_start();
    return record("Start", name);
  }
  int Stop(const std::string& name) override { return record("Stop", name); }
  int WaitForStoppedProcess(int /*limit_ms*/) override { return record("WaitForStoppedProcess", ""); }
  int Uninstall(const std::string& name) override { return record("Uninstall", name); }
  int Query(const std::string& name, platform::ServiceStatus* status) override {
    int rc = record("Query", name);
    if (rc != 0) return rc;
    if (!states.empty()) {
      *status = states.front();
      if (states.size() > 1) states.pop_front();
    } else {
      *status = platform::ServiceStatus();
    }
    return 0;
  }
  std::string OutputPlace(const std::string& name) const override { return output_place; }
  std::string StartedProcessKill() override { return killed; }
  std::vector<std::string> TakeWarnings() override {
    std::vector<std::string> out;
    out.swap(warnings);
    return out;
  }
  int RunDispatcher(platform::ServiceMainFn main) override {
    int rc = record("RunDispatcher", "");
    if (rc != 0) return rc;
    char name[] = "";
    char* argv[] = {name, nullptr};
    main(1, argv);
    return 0;
  }
  int RegisterControlHandler(platform::ServiceControlHandler h) override {
    handler = h;
    return record("RegisterControlHandler", "");
  }
  int ReportStatus(const platform::ServiceStatus& status) override {
    reports.push_back(status);
    return record("ReportStatus", "");
  }

  bool called(const std::string& call) const {
    for (const auto& c : calls) {
      if (c == call) return true;
    }
    return false;
  }

 private:
  int record(const std::string& op, const std::string& args) {
    calls.push_back(args.empty() ? op : op + " " + args);
    auto it = results.find(op);
    return it == results.end() ? 0 : it->second;
  }
};

inline platform::ServiceStatus statusOf(platform::ServiceState state, uint32_t check_point = 0,
                                        uint32_t wait_hint_ms = 0, int32_t exit_code = 0) {
  platform::ServiceStatus s;
  s.state = state;
  s.check_point = check_point;
  s.wait_hint_ms = wait_hint_ms;
  s.exit_code = exit_code;
  return s;
}

}  // namespace host_test
