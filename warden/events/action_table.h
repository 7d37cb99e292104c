#pragma once

#include "warden/events/base/action_table.h"

// The service's table of the thirteen actions.
ActionTable defaultActionTable();
