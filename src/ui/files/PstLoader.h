#pragma once
// The Bank Loader window: previews the banks of an all-data or bank file and
// takes them over into user banks A-G. A modal dialog over a BankLoaderModel,
// which holds the loaded banks and does the copies.

#include <QDialog>
#include <array>

#include "model/files/BankLoaderModel.h"

class QLabel;
class QPushButton;
class QTableWidget;

class PstLoader : public QDialog {
  Q_OBJECT

 public:
  explicit PstLoader(BankLoaderModel& model, QWidget* parent = nullptr);

  // Refills the list with the shown loaded bank; clears the selection.
  void Bank_Disp();

  // The controls, in creation order (tests drive them).
  std::array<QPushButton*, 7> PushL{};
  QTableWidget* LDbank = nullptr;
  QLabel* StaticText1 = nullptr;
  QLabel* StaticText2 = nullptr;
  QLabel* StaticText3 = nullptr;
  QPushButton* ButAll = nullptr;
  std::array<QPushButton*, 7> PushA{};
  QPushButton* ButApp = nullptr;
  QPushButton* ButClose = nullptr;
  QPushButton* ButCancel = nullptr;
  QPushButton* ButAll1 = nullptr;

  void PushL_Action(int k);
  void PushA_Action(int k);
  void ButApp_Action();
  void ButAll_Action();
  void ButAll1_Action();
  void ButCancel_Action();
  void ButClose_Action();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  void ShowPressed();

  BankLoaderModel& model_;
};
