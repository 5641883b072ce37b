#pragma once

// What the X11 connections of the desktop screen do with errors.
//
// GuardAgainstXErrors() installs, once per process and before SDL opens its
// connections, two handlers.  Both do nothing where SDL has no X11 driver.
//
// The error that SDL's own wake-up can cause is kept from ending the
// program.  While SDL waits for events it may send a wake-up message to one
// of our windows over a second connection to the X server.  When that
// window is destroyed a moment later (the user closed it), the server can
// take the destruction first and answer the wake-up with BadWindow, and
// Xlib's default handler for an error ends the process with status 1: a
// window closed by its close button would end the program with the wrong
// status.  Exactly that error (a SendEvent to a window that no longer
// exists) is ignored; every other error goes to the handler it replaced.
//
// A lost connection (the X server ended or was killed) ends the process at
// once with status 1 and one line on standard error:
//
//     evapcalc: desktop screen: the connection to the X display ":0" was lost
//
// Xlib's own handler would print its own text and run the process's exit
// handlers from inside the call that met the loss, while other threads and
// our windows still run; nothing of the program can be saved then anyway.
namespace evap::platform {

void GuardAgainstXErrors();

}  // namespace evap::platform
