#pragma once
// One editor per preferences folder. Every file of the editor is written whole
// at the quit, so a second editor on the same folder would silently undo the
// first one's work, and its start-up clean-up could remove the first one's save
// in progress. The start therefore takes its locks before the clean-up and
// before any file is read, and keeps them until the last save of the quit is
// done.
//
// The locks are advisory locks (flock), and only on what is the editor's
// own: the preferences folder is shared with every other program of the
// user, and a lock another program takes on it must not keep the editor from
// starting. A start takes, each where it can:
// - the "Quentara" folder, made first where missing (a lock on a folder needs
//   no space, and the folder is there also when no file can be made);
// - the lock file "zidedav-editor.lock" in the preferences folder, which
//   stays empty but for the holder's process id and host, written when there
//   is room (an editor of an earlier version holds this file too);
// - a lock file in the user's runtime folder ($XDG_RUNTIME_DIR) named after
//   the preferences folder, for a start that can make nothing of its own in
//   it (a disk without a free inode, a read-only folder); where the user has
//   no runtime folder, in the system's temporary folder, named after the user
//   too and opened as a file in a folder shared with other users must be
//   (never through a link, only a file of this user's that no one else can
//   write).
// A start refuses when another holds any of them, so two editors on one
// folder never both run, whichever of them each could take: an editor that
// could make neither "Quentara" nor the lock file holds the runtime lock, and
// a later start that can make them takes that lock too. The system drops the
// locks of an editor that crashed or was killed, so the next start takes the
// folder at once. A start that finds the folder held by a running editor says
// so and ends without touching any file; the running editor is asked to bring
// its bank window to the front, through a local socket beside the lock file
// that only its own user can reach and that carries no data.

#include <functional>
#include <string>

namespace EditorLock {

// What a start that finds another editor running tells the user.
extern const char* const kAlreadyRunning;

// The lock file: "zidedav-editor.lock" in the preferences folder; "" when
// there is no preferences folder.
std::string LockPath();
// The lock in the user's runtime folder: "zidedav-editor-<sixteen hex
// digits>.lock", the digits a hash of the preferences folder's real path, so
// that every start on that folder names the same file. The runtime folder is
// $XDG_RUNTIME_DIR, or where that is unset or not a folder of this user's,
// /run/user/<user id>; where neither is, the lock is
// "zidedav-editor-<user id>-<the same digits>.lock" in the temporary folder
// ($TMPDIR where it names a folder, else /tmp). "" when there is no
// preferences folder.
std::string RuntimeLockPath();
// The socket a later start calls on: "zidedav-editor-<user id>.socket" beside
// the lock file; "" when there is no preferences folder.
std::string CallPath();

// Takes the preferences folder for this editor. False when a running editor
// holds it: the user is told kAlreadyRunning (through the dialog seam; the
// holder's process and host go to standard error), that editor is asked to
// show its bank window, and this start must end without touching a file.
// The holder is named only while its process is alive on this host. True
// when a lock is taken, and also when none can be taken at all (no
// preferences folder, or nothing of the editor's there nor in the runtime or
// temporary folder: the start-up then says what is not saved).
bool Claim();

// True while this editor holds a lock.
bool Held();

// Where the last Claim could take no lock at all (nothing of the editor's can
// be made in the preferences folder, and the lock in the runtime or temporary
// folder was not taken either), what the start-up tells the user: that a
// second editor could not be kept out, and each lock with why it was not
// taken. "" when a lock is held, when there is no preferences folder (the
// start-up says so on its own), and after Release.
std::string Unguarded();

// Lets the folder go: stops answering later starts, empties the lock files and
// unlocks them. The files stay: removing one would let a start that opened it
// a moment before lock a file that no longer has a name, beside a later start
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
