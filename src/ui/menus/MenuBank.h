#pragma once
// The bank window's menu bar.

#include "ui/menus/MenuBarBuilder.h"

class MenuBank : public MenuBarBuilt {
  Q_OBJECT

 public:
  explicit MenuBank(QWidget* parent = nullptr) : MenuBarBuilt(Menus::MenuBank(), parent) {}
};
