#include "testserver/core/agent_actions.h"

namespace testserver {

void addAccountActions(ActionTable& table) { (void)table; }

}  // namespace testserver
