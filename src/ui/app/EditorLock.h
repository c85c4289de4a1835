#pragma once
// One editor per preferences folder. Every file of the editor is written whole
// at the quit, so a second editor on the same folder would silently undo the
// first one's work, and its start-up clean-up could remove the first one's save
// in progress. The start therefore takes a lock file in the preferences folder
// before the clean-up and before any file is read, and keeps it until the last
// save of the quit is done.
//
// The lock is a QLockFile holding the editor's process id and host: a lock
// left by an editor that crashed or was killed on this machine is taken over
// at once by the next start. A start that finds the lock held by a running
// editor says so and ends without touching any file; the running editor is
// asked to bring its bank window to the front, through a local socket beside
// the lock that only its own user can reach and that carries no data.

#include <functional>
#include <string>

namespace EditorLock {

// What a start that finds another editor running tells the user.
extern const char* const kAlreadyRunning;

// The lock file: "zidedav-editor.lock" in the preferences folder; "" when
// there is no preferences folder.
std::string LockPath();
// The socket a later start calls on: "zidedav-editor-<user id>.socket" beside
// the lock; "" when there is no preferences folder.
std::string CallPath();

// Takes the preferences folder for this editor. False when a running editor
// holds it: the user is told kAlreadyRunning (through the dialog seam; the
// holder's process and host go to standard error), that editor is asked to
// show its bank window, and this start must end without touching a file.
// True when the lock is taken, and also when it cannot be made at all (no
// preferences folder, or one that cannot be written: the start-up then says
// what is not saved).
bool Claim();

// True while this editor holds the lock.
bool Held();

// Lets the folder go: stops answering later starts and removes the lock file.
// Called once the quit's last save is done; nothing happens when the lock is
// not held.
void Release();

// While the lock is held: answers each later start's call by running show.
// A socket of that name left by an editor that crashed is replaced. False when
// the socket cannot be made (the later start then only tells the user).
bool AnswerLaterStarts(std::function<void()> show);

// Asks the editor holding the lock to show its bank window; true when one
// took the call.
bool CallRunningEditor();

}  // namespace EditorLock
