#pragma once
// The Qt answers of the dialog seam: message boxes, file dialogs and pop-up
// menus. src/ui/core installs them (QtUserDialogs::fill) into UserDialogs::current().

#include <QString>
#include <QStringList>

#include "model/core/UserDialogs.h"

class QWidget;

class QtUserDialogs {
 public:
  // Points every hook of set at these answers.
  static void fill(UserDialogs& set);

  int ask(const std::string& text, const std::vector<std::string>& buttons);
  void tell(const std::string& text);
  std::string chooseOpenFile(const std::string& title, const std::vector<std::string>& filters);
  // The chosen name gets the extension of the first filter ("(*.mvr)") before
  // the replace question, so the question covers the file that will be written.
  std::string chooseSaveFile(const std::string& title, const std::string& suggestedName,
                             const std::vector<std::string>& filters);
  // A QMenu at (x, y), or at the mouse when either is below 0.
  int popUpMenu(const std::vector<PopUpEntry>& items, int x, int y);

  // The extension of a filter such as "Veza Zidedav Bank (*.mvbn)": ".mvbn"; "" when it has none.
  static QString extensionOf(const QString& filter);
  // The chosen save name with the first filter's extension appended, unless it
  // already ends in it (ignoring case).
  static QString completeSaveName(const QString& chosen, const QStringList& filters);
  // A model text made for display: CR and CR LF become line breaks.
  static QString displayText(const std::string& text);
  // A path as the model's file code takes it (the file system's bytes), and back.
  static std::string toPath(const QString& path);
  static QString fromPath(const std::string& path);

  // The window the dialogs are shown over (the active window when null).
  static void setParent(QWidget* parent);
};
