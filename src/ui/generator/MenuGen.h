#pragma once
// The genetics window's menu bar: File (the Top Offspring commands, Refresh
// Parent Banks, Replace Duvedid Bank with The Kids Bank, Close), Mommy and
// Daddy (Bank A to Bank G). Every command is chosen directly; the bar holds no
// blank entries.

#include <vector>

#include "ui/menus/MenuBarBuilder.h"

class MenuGen : public MenuBarBuilt {
  Q_OBJECT

 public:
  explicit MenuGen(QWidget* parent = nullptr) : MenuBarBuilt(Table(), parent) {}

  // The bar's entries in the order they are appended.
  static const std::vector<Menus::Entry>& Table();
};
