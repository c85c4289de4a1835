#include "ui/core/EndingDialog.h"

#include <QCloseEvent>

EndingDialog::EndingDialog(QWidget* parent, Qt::WindowFlags f) : QDialog(parent, f) {}

void EndingDialog::done(int r) {
  if (MustStay()) return;
  endOnce(r);
  QDialog::done(r);
}

void EndingDialog::closeEvent(QCloseEvent* e) {
  if (MustStay()) {
    e->ignore();
    return;
  }
  // Also for a window already hidden, which QDialog closes without reject().
  endOnce(QDialog::Rejected);
  QDialog::closeEvent(e);
}

void EndingDialog::endOnce(int r) {
  if (ended_) return;
  ended_ = true;
  End_Window(r);
}
