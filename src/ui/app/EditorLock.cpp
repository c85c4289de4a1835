#include "ui/app/EditorLock.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QObject>
#include <iostream>
#include <memory>

#include "model/core/Additions_Module.h"
#include "model/core/UserDialogs.h"

namespace EditorLock {

const char* const kAlreadyRunning = "Zidedav Editor is already running.";

namespace {

std::unique_ptr<QLockFile> g_lock;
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

}  // namespace

std::string LockPath() {
  return inPreferences("zidedav-editor.lock");
}

std::string CallPath() {
  return inPreferences("zidedav-editor-" + std::to_string(::geteuid()) + ".socket");
}

bool Held() {
  return g_lock && g_lock->isLocked();
}

bool Claim() {
  if (Held()) return true;
  const std::string path = LockPath();
  if (path.empty()) return true;
  auto lock = std::make_unique<QLockFile>(qtPath(path));
  // An editor runs for hours: its lock is stale only when its process is gone
  // (the lock names the process and the machine), never for its age.
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) {
    g_lock = std::move(lock);
    return true;
  }
  if (lock->error() != QLockFile::LockFailedError) {
    // A folder that cannot be written: nothing of the editor's can be saved
    // there either, and the start-up says so.
    std::cerr << "zidedav-editor: the lock file \"" << path << "\" cannot be made; starting without it" << std::endl;
    return true;
  }
  qint64 pid = 0;
  QString host, name;
  std::cerr << "zidedav-editor: the preferences folder is in use";
  if (lock->getLockInfo(&pid, &host, &name)) std::cerr << " by process " << pid << " on \"" << host.toStdString() << '"';
  std::cerr << " (lock file \"" << path << "\")" << std::endl;
  CallRunningEditor();
  UserDialogs::current().tell(kAlreadyRunning);
  return false;
}

void Release() {
  g_server.reset();  // removes the socket
  if (g_lock) g_lock->unlock();
  g_lock.reset();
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
