#include "testserver/core/agent_actions.h"

namespace testserver {

void addEventLoopActions(ActionTable& table) { (void)table; }

}  // namespace testserver
