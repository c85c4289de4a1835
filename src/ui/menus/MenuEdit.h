#pragma once
// The menu bar of the two editing views. A QMenuBar has one owner, so each
// view builds its own from the one table.

#include "ui/menus/MenuBarBuilder.h"

class MenuEdit : public MenuBarBuilt {
  Q_OBJECT

 public:
  explicit MenuEdit(QWidget* parent = nullptr) : MenuBarBuilt(Menus::MenuEdit(), parent) {}

  // The resolution marks: "16  BIT" when A_____A.BITRES is 1, "  8 BIT" for any other value.
  void BitResCheck();
};
