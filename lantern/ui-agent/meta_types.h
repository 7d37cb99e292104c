#pragma once

#include <QMetaType>
#include <QObject>
#include <cstdint>

#include "common/base/service_status.h"
#include "common/value/pobject.h"
#include "lantern/ui-agent/connection_info.h"

// The values that travel between lantern's threads in queued signals. GlobalConnecter
// registers them when it is first created.
Q_DECLARE_METATYPE(PObject)
Q_DECLARE_METATYPE(ServiceStatus)
// The requester identity of sigQueryService and sigQueryServiceDone.
Q_DECLARE_METATYPE(const QObject*)

// Registers "uint64_t" and the value types above with Qt's meta-type system; safe to repeat.
void registerLanternMetaTypes();
