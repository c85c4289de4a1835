#pragma once
// The one installer of the hooks: every hook set of the model and of the
// windows is filled here, once at start-up, and nowhere else. A window that
// must hear from the model connects to the bridge's signals (ModelBridge); a
// hook that reaches a window goes to the window that is open, through its
// static accessor; a window opens another only through BankWindowHooks and
// ClassicViewHooks.

namespace WindowHooks {

// The model's seams with their Qt side: the bridge's forwarders, the Qt
// dialogs and the Bank Loader window. The first step of the start-up, before
// the application object exists.
void InstallModelSeams();

// Everything else: the note keys, the speech labels, the MIDI windows, the
// transfer windows, the program tools and every window opener. Called by the
// application object's start-up (App::Event_Open).
void InstallAll();

// Empties what InstallAll filled, and the hook sets of the windows whole
// (tests that install the start-up's hooks for a while).
void UninstallAll();

}  // namespace WindowHooks
