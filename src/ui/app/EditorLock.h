#pragma once
// One editor per preferences folder. Every file of the editor is written whole
// at the quit, so a second editor on the same folder would silently undo the
// first one's work, and its start-up clean-up could remove the first one's save
// in progress. The start therefore takes a lock file in the preferences folder
// before the clean-up and before any file is read, and keeps it until the last
// save of the quit is done.
//
// The lock is an advisory lock (flock) on the lock file, which stays empty
// but for the holder's process id and host, written when there is room: the
// lock itself needs no space, so a full disk refuses a second editor as any
// other day does. The system drops the lock of an editor that crashed or was
// killed, so the next start takes the folder at once. Where the lock file
// cannot be made at all (a file system without a free inode), the lock is
// taken on the preferences folder itself; every start takes the folder too
// where it can, so either way two editors never both hold the folder. A
// start that finds the lock held by a running editor says so and ends without
// touching any file; the running editor is asked to bring its bank window to
// the front, through a local socket beside the lock that only its own user can
// reach and that carries no data.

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
// True when the lock is taken, and also when it cannot be taken at all (no
// preferences folder, or one where neither the lock file nor the folder can
// be locked: the start-up then says what is not saved).
bool Claim();

// True while this editor holds the lock.
bool Held();

// The process id that the editor holding the lock wrote into the lock file,
// or 0 when none is there (none holds it, or its disk had no room).
long long HolderProcess();

// Lets the folder go: stops answering later starts, empties the lock file and
// unlocks it. The file stays: removing it would let a start that opened it a
// moment before lock a file that no longer has a name, beside a later start
// that makes a new one. Called once the quit's last save is done; nothing
// happens when the lock is not held.
void Release();

// While the lock is held: answers each later start's call by running show.
// A socket of that name left by an editor that crashed is replaced. False when
// the socket cannot be made (the later start then only tells the user).
bool AnswerLaterStarts(std::function<void()> show);

// Asks the editor holding the lock to show its bank window; true when one
// took the call.
bool CallRunningEditor();

}  // namespace EditorLock
