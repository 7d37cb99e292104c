#pragma once

#include <memory>

#include "warden/gui/service_handler.h"

// "redirect" {"content": the event's parameters, "auto_retry", "synchronization"}: turns one
// of the desktop program's authentication steps into an event for the event workers (action
// content."type", always "auth", with a "subaction" of "auth", "confirm_auth", "cancel_auth" or
// "edit_connection"; other requests are refused without queueing anything). Without
// "synchronization" the response stays empty. With it the request waits until a worker has
// handled the event and answers {"status", "content"} from the result the handler left in
// status slot 1; a verified edited connection is applied first (workers stopped, queues
// emptied, connection replaced and stored, workers restarted, start-up events queued) and
// answered as SS_IDLE.
//
// The answer never carries a token, a password or a proxy password: members of those names
// are left out at any depth (a stored proxy password shows as the placeholder).
//
// "cancel_auth" forgets the connection, so it is refused while a connection is stored unless a
// password login is waiting for its confirmation: otherwise it would be a logout without the
// administrator check.
class ServiceRedirectHandler : public ServiceHandler {
 public:
  // Nesting beyond this depth is not copied into an answer.
  static constexpr int kMaxAnswerDepth = 32;

  std::unique_ptr<ServiceHandler> create() const override {
    return std::make_unique<ServiceRedirectHandler>();
  }
  int handle(const PObject& request, PObject& response) override;

  // The slot content as the desktop program may see it: without secrets (see above).
  static PObject answerContent(const PObject& content);
};
