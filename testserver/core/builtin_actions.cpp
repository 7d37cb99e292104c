// The requests every test server understands without a script.
#include "testserver/core/action_table.h"
#include "testserver/core/agent_actions.h"
#include "testserver/core/script.h"

namespace testserver {
namespace {

// The version the server reports besides its build.
constexpr unsigned kVersionMajor = 2;
constexpr unsigned kVersionMinor = 0;
constexpr unsigned kVersionMini = 0;

HandlerResult encryptChannel(ActionContext& ctx) {
  ctx.upgrade_to_tls = true;
  return HandlerResult::kAnswer;
}

HandlerResult queryServerInfo(ActionContext& ctx) {
  ctx.answer["cb_id"] = ctx.script.cb_id;
  PObject& version = ctx.answer["server"]["package_version"];
  version["major"] = kVersionMajor;
  version["minor"] = kVersionMinor;
  version["mini"] = kVersionMini;
  version["build"] = ctx.script.build;
  return HandlerResult::kAnswer;
}

}  // namespace

void addBuiltinActions(ActionTable& table) {
  table.add("encrypt_channel", encryptChannel);
  table.add("query_server_info", queryServerInfo);
  addAccountActions(table);
  addQueryActions(table);
}

}  // namespace testserver
