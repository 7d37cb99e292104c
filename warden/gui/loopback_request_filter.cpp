/*
 * Filters requests from the desktop program by action and lets every action other than "redirect"
 * through untouched.
 */
#include "warden/gui/loopback_request_filter.h"

namespace {

const char kRedirectAction[] = "redirect";
const char kAuthType[] = "auth";
const char* const kAuthSubactions[] = {"auth", "confirm_auth", "cancel_auth", "edit_connection"};

}  // namespace

bool isAcceptedLoopbackRequest(const std::string& action, const PObject& request) {
  if (action != kRedirectAction) return true;
  const PObject& content = request["content"];
  // A redirect passes only when its content is a map whose "type" is the text "auth" and whose
  // subaction is one of the listed texts.
  if (!content.isMap() || !content["type"].isString() || content["type"].asString() != kAuthType) {
    return false;
  }
  const PObject& subaction = content["subaction"];
  if (!subaction.isString()) return false;
  for (const char* accepted : kAuthSubactions) {
    if (subaction.asString() == accepted) return true;
  }
  return false;
}
