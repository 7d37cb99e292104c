#pragma once

#include <string>

#include "common/log/logger.h"

// Every line of the channel goes to one component; the format begins with the level word,
// the source file and the line, which CHANNEL_SRC supplies.
inline const std::string& channelLogComponent() {
  static const std::string component = "channel_debug";
  return component;
}

#define CHANNEL_SRC __FILE_NAME__, __LINE__
