#pragma once
// The on-line help: the page "/veza/zidedav/help" on the help host, opened in
// the user's web browser. The opener is replaceable so that tests record the
// address instead of starting a browser.

#include <QUrl>
#include <functional>
#include <string>

namespace HelpOnLine {

// The help web server.
inline constexpr const char* kHelpHost = "https://help.zidedav-editor.example";
// The path of the help page on it.
inline constexpr const char* kHelpPath = "/veza/zidedav/help";

// The full address of the help page.
QUrl PageUrl();

// What opens an address; by default the system's web browser. Answers
// whether the address was handed over.
using Opener = std::function<bool(const QUrl&)>;
void SetOpener(Opener opener);  // an empty opener restores the default

// Opens the help page through the opener; when nothing opened it, tells the
// user so, with the page's address.
bool Open();
// What the user is told then.
std::string NotOpenedText();

}  // namespace HelpOnLine
