#pragma once

namespace window_services {

// Each time the event loop has handled everything and waits for the user again, the next
// action begins a new command for the store, which may then wait for a busy file once more.
// A message box's own loop inside a command does not begin one. Connected once, however
// often it is called.
void StartCommandsWhenIdle();

} // namespace window_services
