#include "ui/app/EditorLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <cerrno>
#include <fstream>
#include <iostream>
#include <memory>

#include "model/core/Additions_Module.h"
#include "model/core/UserDialogs.h"

namespace EditorLock {

const char* const kAlreadyRunning = "Zidedav Editor is already running.";

namespace {

// The lock file and the preferences folder while this editor holds them; -1
// otherwise.
int g_file = -1;
int g_folder = -1;
std::unique_ptr<QLocalServer> g_server;

QString qtPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string inPreferences(const std::string& name) {
  const std::string prefs = Additions_Module::Path_EditorPref();
  return prefs.empty() ? std::string() : prefs + name;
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

// An exclusive lock on fd, without waiting.
Take lockFd(int fd) {
  if (fd < 0) return Take::Unavailable;
  int r;
  do r = ::flock(fd, LOCK_EX | LOCK_NB);
  while (r != 0 && errno == EINTR);
  if (r == 0) return Take::Taken;
  return errno == EWOULDBLOCK || errno == EAGAIN ? Take::HeldByAnother : Take::Unavailable;
}

// The lock file, made when missing (an empty file needs no data space); one
// that cannot be written but is there is still locked through a reading handle.
int openLockFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  return fd;
}

// The holder's process and host, for a later start to name; a disk without
// room leaves the file empty, which is as good.
void recordHolder() {
  if (g_file < 0 || ::ftruncate(g_file, 0) != 0) return;
  char host[256] = {};
  if (::gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
  const std::string line = std::to_string(::getpid()) + " " + host + "\n";
  [[maybe_unused]] const ssize_t n = ::pwrite(g_file, line.data(), line.size(), 0);
}

// "process 123 on "host"" as the lock file names the holder; "" when it does not.
std::string describeHolder(const std::string& path) {
  std::ifstream in(path);
  long long pid = 0;
  std::string host;
  if (!(in >> pid) || pid <= 0) return {};
  in >> host;
  return "process " + std::to_string(pid) + (host.empty() ? std::string() : " on \"" + host + "\"");
}

}  // namespace

std::string LockPath() {
  return inPreferences("zidedav-editor.lock");
}

std::string CallPath() {
  return inPreferences("zidedav-editor-" + std::to_string(::geteuid()) + ".socket");
}

bool Held() {
  return g_file >= 0 || g_folder >= 0;
}

long long HolderProcess() {
  const std::string path = LockPath();
  if (path.empty()) return 0;
  std::ifstream in(path);
  long long pid = 0;
  return in >> pid && pid > 0 ? pid : 0;
}

bool Claim() {
  if (Held()) return true;
  const std::string path = LockPath();
  if (path.empty()) return true;
  // The folder first: an editor that could lock only the folder (no lock file
  // could be made then) holds it still, and nothing is made beside it. Then the
  // file, which an editor holds also where the folder cannot be locked.
  int folder = ::open(Additions_Module::Path_EditorPref().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const Take onFolder = lockFd(folder);
  int file = onFolder == Take::HeldByAnother ? -1 : openLockFile(path);
  const Take onFile = lockFd(file);
  if (onFile == Take::HeldByAnother || onFolder == Take::HeldByAnother) {
    closeFd(file);
    closeFd(folder);
    std::cerr << "zidedav-editor: the preferences folder is in use";
    if (const std::string who = describeHolder(path); !who.empty()) std::cerr << " by " << who;
    std::cerr << " (lock file \"" << path << "\")" << std::endl;
    CallRunningEditor();
    UserDialogs::current().tell(kAlreadyRunning);
    return false;
  }
  if (onFile != Take::Taken) closeFd(file);
  if (onFolder != Take::Taken) closeFd(folder);
  if (file < 0 && folder < 0) {
    // Neither can be locked here: nothing of the editor's can be saved there
    // either, and the start-up says so.
    std::cerr << "zidedav-editor: the lock file \"" << path << "\" cannot be made; starting without it" << std::endl;
    return true;
  }
  g_file = file;
  g_folder = folder;
  recordHolder();
  return true;
}

void Release() {
  g_server.reset();  // removes the socket
  // Emptied while still locked, so that no later start names this process.
  if (g_file >= 0) (void)!::ftruncate(g_file, 0);
  closeFd(g_file);  // closing the last handle lets the lock go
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
  auto server = std::make_unique<QLocalServer>();
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server->listen(qtPath(path))) {
    std::cerr << "zidedav-editor: a later start cannot call this editor: " << server->errorString().toStdString()
              << std::endl;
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
