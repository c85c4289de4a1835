#pragma once
// The phantom-bank window's menu bar, with the item sets LoadFromProgramBank
// and MIDIDumpBanktoBank (index 0-6: bank A-G).

#include "ui/menus/MenuBarBuilder.h"

class PhanBar : public MenuBarBuilt {
  Q_OBJECT

 public:
  explicit PhanBar(QWidget* parent = nullptr) : MenuBarBuilt(Menus::PhanBar(), parent) {}
};
