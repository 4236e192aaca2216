// The phase of the main loop within one cycle of StepApp: messages first, then
// one tick, a draw or a sleep, and done once nothing is left for the cycle.
#pragma once

namespace vantor {

enum class UpdateAppState {
  Messages = 0,    // dispatching window messages and the deferred queue
  TickOrDraw = 1,  // a tick runs when enough time built up, else a draw or a sleep
  AfterTick = 2,   // a tick ran: the smooth update follows
  Done = 3,        // the next StepApp starts over with the messages
};

constexpr const char* UpdateAppStateName(UpdateAppState state) {
  switch (state) {
    case UpdateAppState::Messages:
      return "messages";
    case UpdateAppState::TickOrDraw:
      return "tick or draw";
    case UpdateAppState::AfterTick:
      return "after tick";
    case UpdateAppState::Done:
      return "done";
  }
  return "unknown";
}

}  // namespace vantor
