#include "ui/app/EditorLock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>

#include "model/core/Additions_Module.h"
#include "model/core/UserDialogs.h"

namespace EditorLock {

const char* const kAlreadyRunning = "Zidedav Editor is already running.";

namespace {

// What this editor holds: the "Quentara" folder, the lock file, the runtime
// folder's lock; -1 where it holds nothing.
int g_folder = -1;
int g_file = -1;
int g_runtime = -1;
std::unique_ptr<QLocalServer> g_server;
// Why the last Claim took no lock at all, one text a lock; "" when it took one.
std::string g_unguarded;

QString qtPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string inPreferences(const std::string& name) {
  const std::string prefs = Additions_Module::Path_EditorPref();
  return prefs.empty() ? std::string() : prefs + name;
}

// A folder of this user's only: a lock another user could hold is no lock.
bool ownFolder(const std::string& dir) {
  struct stat st {};
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

// The user's runtime folder, ending in the separator: $XDG_RUNTIME_DIR, or
// where it is not set (or is not a folder of this user's) the one the system
// makes for each user. "" when there is none.
std::string runtimeFolder() {
  if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && xdg[0] == '/' && ownFolder(xdg)) {
    std::string dir = xdg;
    if (dir.back() != '/') dir += '/';
    return dir;
  }
  const std::string dir = "/run/user/" + std::to_string(::geteuid());
  return ownFolder(dir) ? dir + "/" : std::string();
}

// The system's temporary folder, ending in the separator: $TMPDIR where it
// names a folder, else /tmp. Shared by every user of the machine, so a lock
// file there carries the user's id in its name and is opened with care
// (openSharedLockFile).
std::string temporaryFolder() {
  std::string dir = "/tmp";
  if (const char* tmp = std::getenv("TMPDIR"); tmp && tmp[0] == '/') {
    struct stat st {};
    if (::stat(tmp, &st) == 0 && S_ISDIR(st.st_mode)) dir = tmp;
  }
  if (dir.back() != '/') dir += '/';
  return dir;
}

// 64-bit FNV-1a: a hash fixed here, so that every build of the editor names
// the runtime lock of one folder alike.
uint64_t fnv1a(const std::string& text) {
  uint64_t h = 14695981039346656037ull;
  for (const unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string thisHost() {
  char host[256] = {};
  if (::gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
  return host;
}

// True when the process at the other end of the connection runs as this user.
bool sameUser(qintptr fd) {
#if defined(__linux__)
  struct ucred cred {};
  socklen_t size = sizeof cred;
  return ::getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0 && cred.uid == ::geteuid();
#elif defined(__APPLE__)
  uid_t uid = 0;
  gid_t gid = 0;
  return ::getpeereid(static_cast<int>(fd), &uid, &gid) == 0 && uid == ::geteuid();
#else
  (void)fd;
  return false;
#endif
}

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

enum class Take { Taken, HeldByAnother, Unavailable };

// An exclusive lock on fd, without waiting. Unavailable leaves the system's
// reason in errno.
Take lockFd(int fd) {
  if (fd < 0) return Take::Unavailable;
  int r;
  do r = ::flock(fd, LOCK_EX | LOCK_NB);
  while (r != 0 && errno == EINTR);
  if (r == 0) return Take::Taken;
  return errno == EWOULDBLOCK || errno == EAGAIN ? Take::HeldByAnother : Take::Unavailable;
}

// A lock file, made when missing (an empty file needs no data space); one
// that cannot be written but is there is still locked through a reading
// handle. -1 with why it was not taken in *why ("could not be made: ...").
int openLockFile(const std::string& path, std::string* why) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd >= 0) return fd;
  const int notMade = errno;
  fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // A file that is not there names why it could not be made.
  if (fd < 0) *why = std::string("could not be made: ") + std::strerror(errno == ENOENT ? notMade : errno);
  return fd;
}

// A lock file in the temporary folder, which every user of the machine
// shares, opened as a file there must be: never through a link, and only a
// plain file with one name that no one else can write, made by this start or
// else owned by this user. One made by another user, or a link put in its
// place, is not taken: the start then has no lock there rather than one that
// someone else controls. -1 with why it was not taken in *why ("could not be
// taken: it belongs to another user", ...).
int openSharedLockFile(const std::string& path, std::string* why) {
  bool made = true;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0 && errno == EEXIST) {
    made = false;
    fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  }
  if (fd < 0) {
    const int failed = errno;
    // O_NOFOLLOW meets a link with ELOOP. Another user's file that this user
    // may not even read (one of mode 0600) is named by its owner, as one
    // that opens is.
    struct stat st {};
    if (made)
      *why = std::string("could not be made: ") + std::strerror(failed);
    else if (failed == ELOOP)
      *why = "could not be taken: it is a link";
    else if (::lstat(path.c_str(), &st) == 0 && !S_ISLNK(st.st_mode) && st.st_uid != ::geteuid())
      *why = "could not be taken: it belongs to another user";
    else
      *why = std::string("could not be taken: ") + std::strerror(failed);
    return -1;
  }
  // A file this start has just made is its own, whichever id the file system
  // wrote it under. One found there is named by its owner first, whatever
  // else is wrong with it.
  struct stat st {};
  if (::fstat(fd, &st) != 0)
    *why = std::string("could not be taken: ") + std::strerror(errno);
  else if (!made && st.st_uid != ::geteuid())
    *why = "could not be taken: it belongs to another user";
  else if (!S_ISREG(st.st_mode))
    *why = "could not be taken: it is not a plain file";
  else if (st.st_nlink != 1)
    *why = "could not be taken: it has more than one name";
  else if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    *why = "could not be taken: others can write it";
  else
    return fd;
  ::close(fd);
  return -1;
}

// The socket a later start calls on, listening, for this user alone; -1 with
// the system's reason in errno when it cannot be made. Made here rather than
// by QLocalServer, which names a reason it has no words of its own for by its
// number only ("Unknown error 28" on a disk without a free inode).
int listeningSocket(const std::string& path) {
  sockaddr_un addr{};
  if (path.size() >= sizeof addr.sun_path) {
    errno = ENAMETOOLONG;
    return -1;
  }
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  // The socket's file takes its rights from the socket where the system
  // allows, so that it is never open to others; and from chmod in any case.
  ::fchmod(fd, S_IRUSR | S_IWUSR);
  bool bound = false;
  if ((bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) &&
      ::chmod(path.c_str(), S_IRUSR | S_IWUSR) == 0 && ::listen(fd, SOMAXCONN) == 0)
    return fd;
  const int kept = errno;
  if (bound) ::unlink(path.c_str());
  ::close(fd);
  errno = kept;
  return -1;
}

// The holder's process and host in a lock file, for a later start to name; a
// disk without room (or a lock file that can only be read) leaves it as it
// is, which the later start checks.
void recordHolder(int fd) {
  if (fd < 0 || ::ftruncate(fd, 0) != 0) return;
  const std::string line = std::to_string(::getpid()) + " " + thisHost() + "\n";
  [[maybe_unused]] const ssize_t n = ::pwrite(fd, line.data(), line.size(), 0);
}

// "process 123 on "host"" as a lock file names the holder, only while that
// process is alive on this host: a record that an editor killed left behind,
// or one from another host that cannot be checked, names no one.
std::string describeHolder(const std::string& path) {
  if (path.empty()) return {};
  std::ifstream in(path);
  long long pid = 0;
  std::string host;
  if (!(in >> pid >> host) || pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return {};
  if (host != thisHost()) return {};
  // EPERM: a process of another user, alive all the same.
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return {};
  return "process " + std::to_string(pid) + " on \"" + host + "\"";
}

}  // namespace

std::string LockPath() {
  return inPreferences("zidedav-editor.lock");
}

std::string RuntimeLockPath() {
  const std::string prefs = Additions_Module::Path_EditorPref();
  if (prefs.empty()) return {};
  const std::string runtime = runtimeFolder();
  // The real path, so that a start through a link to the folder names the
  // same lock.
  std::string real = prefs;
  if (char* resolved = ::realpath(prefs.c_str(), nullptr)) {
    real = resolved;
    std::free(resolved);
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1a(real)));
  if (!runtime.empty()) return runtime + "zidedav-editor-" + hex + ".lock";
  // Without a runtime folder, in the temporary folder that every user shares:
  // the user's id in the name keeps the users' locks apart.
  return temporaryFolder() + "zidedav-editor-" + std::to_string(::geteuid()) + "-" + hex + ".lock";
}

std::string CallPath() {
  return inPreferences("zidedav-editor-" + std::to_string(::geteuid()) + ".socket");
}

bool Held() {
  return g_folder >= 0 || g_file >= 0 || g_runtime >= 0;
}

bool Claim() {
  if (Held()) return true;
  const std::string file = LockPath();
  if (file.empty()) return true;
  // "Quentara" first, made where missing: an editor that could lock only the
  // folder (no lock file could be made then) holds it still. Then the runtime
  // folder's lock, which an editor that could make neither holds; the lock
  // file last, so that a start refused by either makes nothing in the
  // preferences folder.
  struct Place {
    std::string path;
    bool folder;
    bool shared = false;  // in a folder other users can write in
    int fd = -1;
    const char* what;  // how the start-up names it
    std::string why;   // why it was not taken: "the lock file "..." could not be made: ..."
  };
  g_unguarded.clear();
  std::string folderWhy;
  const std::string folder = Additions_Module::Path_Pref_Folder(&folderWhy);
  Place places[] = {{folder, true, false, -1, "the folder", folderWhy},
                    {RuntimeLockPath(), false, runtimeFolder().empty(), -1, "the lock", {}},
                    {file, false, false, -1, "the lock file", {}}};
  const Place* held = nullptr;
  for (Place& p : places) {
    if (p.path.empty()) continue;
    const std::string named = std::string(p.what) + " \"" + p.path + "\" ";
    std::string why;
    if (p.folder) {
      p.fd = ::open(p.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (p.fd < 0) why = std::string("could not be opened: ") + std::strerror(errno);
    } else {
      p.fd = p.shared ? openSharedLockFile(p.path, &why) : openLockFile(p.path, &why);
    }
    if (p.fd < 0) {
      p.why = named + why;
      continue;
    }
    const Take take = lockFd(p.fd);
    if (take == Take::HeldByAnother) {
      held = &p;
      break;
    }
    if (take != Take::Taken) {
      p.why = named + "could not be locked: " + std::strerror(errno);
      closeFd(p.fd);
    }
  }
  if (held) {
    for (Place& p : places) closeFd(p.fd);
    std::cerr << "zidedav-editor: the preferences folder is in use";
    std::string who = describeHolder(file);
    if (who.empty()) who = describeHolder(places[1].path);
    if (!who.empty()) std::cerr << " by " << who;
    std::cerr << " (" << (held->folder ? "folder" : "lock file") << " \"" << held->path << "\")" << std::endl;
    CallRunningEditor();
    UserDialogs::current().tell(kAlreadyRunning);
    return false;
  }
  g_folder = places[0].fd;
  g_runtime = places[1].fd;
  g_file = places[2].fd;
  if (!Held()) {
    // A second editor cannot be kept out: the start-up says so, with every
    // lock and why it was not taken.
    for (const Place& p : places)
      if (!p.why.empty()) g_unguarded += (g_unguarded.empty() ? "" : "; ") + p.why;
    std::cerr << "zidedav-editor: no lock could be taken on the preferences folder; starting without one: "
              << g_unguarded << std::endl;
    return true;
  }
  recordHolder(g_file);
  recordHolder(g_runtime);
  return true;
}

std::string Unguarded() {
  if (g_unguarded.empty()) return {};
  return "A second Zidedav Editor started on the preferences folder \"" + Additions_Module::Path_EditorPref() +
         "\" could not be kept out: no lock could be taken (" + g_unguarded + ").";
}

void Release() {
  g_unguarded.clear();
  g_server.reset();  // removes the socket
  // Emptied while still locked, so that no later start names this process.
  for (int* fd : {&g_file, &g_runtime}) {
    if (*fd >= 0) (void)!::ftruncate(*fd, 0);
    closeFd(*fd);  // closing the last handle lets the lock go
  }
  closeFd(g_folder);
}

bool AnswerLaterStarts(std::function<void()> show) {
  const std::string path = CallPath();
  if (!Held() || path.empty()) return false;
  // A socket of this name is ours to replace while we hold the lock (one that
  // an editor left when it crashed); anything else of that name stays.
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) {
    if (!S_ISSOCK(st.st_mode) || st.st_uid != ::geteuid()) return false;
    ::unlink(path.c_str());
  }
  const int fd = listeningSocket(path);
  if (fd < 0) {
    std::cerr << "zidedav-editor: a later start cannot call this editor: its socket \"" << path
              << "\" could not be made: " << std::strerror(errno) << std::endl;
    return false;
  }
  auto server = std::make_unique<QLocalServer>();
  if (!server->listen(fd)) {
    std::cerr << "zidedav-editor: a later start cannot call this editor: " << server->errorString().toStdString()
              << std::endl;
    ::close(fd);
    ::unlink(path.c_str());
    return false;
  }
  // A call carries nothing: it only brings the bank window to the front, and
  // only for a process of this user.
  QLocalServer* s = server.get();
  QObject::connect(s, &QLocalServer::newConnection, s, [s, show = std::move(show)] {
    while (QLocalSocket* peer = s->nextPendingConnection()) {
      const bool ours = sameUser(peer->socketDescriptor());
      peer->abort();
      peer->deleteLater();
      if (ours && show) show();
    }
  });
  g_server = std::move(server);
  return true;
}

bool CallRunningEditor() {
  const std::string path = CallPath();
  if (path.empty()) return false;
  QLocalSocket socket;
  socket.connectToServer(qtPath(path));
  // A local socket connects at once or not at all; the wait is a bound only.
  if (!socket.waitForConnected(2000)) return false;
  socket.disconnectFromServer();
  return true;
}

}  // namespace EditorLock
