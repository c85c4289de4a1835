#pragma once
// Requests from the system to end the editor: SIGTERM (a logout, a shutdown,
// a service manager), SIGHUP (the terminal it runs from closes), SIGINT
// (Ctrl+C), and the desktop's session manager asking the editor to save. None
// of them can wait for an answer, so each does what the quit's Yes does,
// without asking (App::endWithoutAsking), and ends the editor.
//
// A signal is taken safely: its handler only writes the signal's number to one
// end of a socket pair, and the event loop, watching the other end, runs the
// saves on the GUI thread. The handlers stay in place until the process ends,
// so a second signal during the saves only adds a byte that is no longer read:
// it never cuts them. The start installs them once the start-up is done:
// before, no work of the user's can be lost, and such a signal ends the start
// as it always did.

namespace EndRequests {

// Installs the handlers of SIGTERM, SIGHUP and SIGINT and answers the session
// manager. A second call changes nothing. False (with the reason on standard
// error) when the socket pair or a handler could not be made: those signals
// then end the editor as before.
bool Install();

}  // namespace EndRequests
