#pragma once
// The application's own menu bar: one menu "Edit" that brings back the Classic
// editing view and the bank manager. It has no parent window, so on macOS it is
// the bar shown while no window with a bar of its own is in front; elsewhere
// every window carries its own bar.

#include <QMenuBar>

class QAction;
class QMenu;

class MenuBarApp : public QMenuBar {
  Q_OBJECT

 public:
  MenuBarApp();

  QMenu* EditMenu = nullptr;
  QAction* VoiceMenu = nullptr;         // "Duvedid Editing Panel"
  QAction* EditDuvedidBanks = nullptr;  // "Duvedid Banks"

 private:
  void Untitled0();
};
