// The on-line help page and its replaceable opener.

#include "ui/core/HelpOnLine.h"

#include <QDesktopServices>
#include <QString>

#include "model/core/UserDialogs.h"

namespace HelpOnLine {
namespace {
// A function-local static, so the opener exists on first use; empty means the system browser.
Opener& current() {
  static Opener opener;
  return opener;
}
}  // namespace

QUrl PageUrl() { return QUrl(QString::fromLatin1(kHelpHost) + QString::fromLatin1(kHelpPath)); }

void SetOpener(Opener opener) { current() = std::move(opener); }

bool Open() {
  const QUrl url = PageUrl();
  // An installed opener decides alone, and only an empty one falls back to the system browser. A
  // false answer from either brings the message.
  const bool opened = current() ? current()(url) : QDesktopServices::openUrl(url);
  if (!opened) UserDialogs::current().tell(NotOpenedText());
  return opened;
}

std::string NotOpenedText() {
  // The host and path joined, as Latin-1 bytes.
  const QByteArray address = PageUrl().toString().toLatin1();
  return "The on-line help could not be opened: no web browser answered.\nThe help page is at\n" +
         std::string(address.constData(), static_cast<size_t>(address.size()));
}

}  // namespace HelpOnLine
