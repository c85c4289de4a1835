// The on-line help page and its replaceable opener.

#include "ui/banks/HelpOnLine.h"

#include <QDesktopServices>
#include <QString>

namespace HelpOnLine {
namespace {
Opener& current() {
  static Opener opener;
  return opener;
}
}  // namespace

QUrl PageUrl() { return QUrl(QString::fromLatin1(kHelpHost) + QString::fromLatin1(kHelpPath)); }

void SetOpener(Opener opener) { current() = std::move(opener); }

bool Open() {
  const QUrl url = PageUrl();
  if (current()) return current()(url);
  return QDesktopServices::openUrl(url);
}

}  // namespace HelpOnLine
