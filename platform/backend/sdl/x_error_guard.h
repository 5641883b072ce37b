#pragma once

// The X11 error that SDL's own wake-up can cause, kept from ending the
// program.
//
// While SDL waits for events it may send a wake-up message to one of our
// windows over a second connection to the X server.  When that window is
// destroyed a moment later (the user closed it), the server can take the
// destruction first and answer the wake-up with BadWindow, and Xlib's
// default handler for an error ends the process with status 1: a window
// closed by its close button would end the program with the wrong status.
//
// GuardAgainstStaleWakeUps() installs, once per process and before SDL
// opens its connections, a handler that ignores exactly that error (a
// SendEvent to a window that no longer exists) and hands every other error
// to the handler it replaced.  It does nothing where SDL has no X11 driver.
namespace evap::platform {

void GuardAgainstStaleWakeUps();

}  // namespace evap::platform
