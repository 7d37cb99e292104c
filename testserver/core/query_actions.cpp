#include "testserver/core/agent_actions.h"

namespace testserver {

void addQueryActions(ActionTable& table) { (void)table; }

}  // namespace testserver
