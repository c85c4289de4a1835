/*
 * Builds the editor's fixed-size message boxes from shared helpers: SetupBox titles and sizes a
 * dialog, while MakeLabel and MakeButton place its text and buttons. Mes_Q stores the clicked
 * button's index in m_answer and ends its modal loop with it. ask resets the answer to -1 before
 * exec, so a box closed without a click reads as -1. MesX keeps at most one note open through the
 * static QPointer s_open, which empties itself when the note deletes itself on close.
 */
#include "ui/menus/MessageBoxes.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

constexpr int kWidth = 327, kHeight = 88;

void SetupBox(QDialog* box) {
  box->setWindowTitle("Quentara");
  // A title bar without a close, zoom or full-screen button.
  box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // Fixed size, so the label and buttons placed at absolute coordinates always fit.
  box->setFixedSize(kWidth, kHeight);
}

QLabel* MakeLabel(QWidget* box) {
  auto* label = new QLabel("-", box);
  label->setObjectName("Label");
  label->setGeometry(7, 5, 316, 48);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  QFont f = label->font();
  f.setPixelSize(12);
  label->setFont(f);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(p);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  return label;
}

QPushButton* MakeButton(QWidget* box, const QString& caption, const QRect& r, int pixelSize) {
  auto* b = new QPushButton(caption, box);
  b->setObjectName("cmdOK");
  b->setGeometry(r);
  // Without auto-default, moving focus between buttons does not move the Return target away from
  // OK.
  b->setAutoDefault(false);
  QFont f = b->font();
  f.setPixelSize(pixelSize);
  b->setFont(f);
  return b;
}

}  // namespace

Mes_Q::Mes_Q(bool compact, QWidget* parent) : QDialog(parent) {
  setObjectName(compact ? "MesQ" : "Mes_Q");
  SetupBox(this);
  setModal(true);
  const int h = compact ? 20 : 23;
  const int px = compact ? 11 : 12;
  // Created in tab order: Cancel, NO, OK.
  cmdOK[0] = MakeButton(this, "&Cancel", QRect(43, 59, 75, h), px);
  cmdOK[2] = MakeButton(this, "&NO", QRect(130, 59, 75, h), px);
  // Array slots follow answers, not screen order: slot 1 (OK) is the rightmost button and slot 2
  // (NO) sits in the middle.
  cmdOK[1] = MakeButton(this, "&OK", QRect(217, 59, 75, h), px);
  cmdOK[1]->setDefault(true);
  for (int i = 0; i < 3; ++i) {
    cmdOK[i]->setProperty("index", i);
    // Each click passes its slot index, so the answer is 0 for Cancel, 1 for OK and 2 for NO.
    connect(cmdOK[i], &QPushButton::clicked, this, [this, i] { cmdOK_Action(i); });
  }
  Label = MakeLabel(this);
}

void Mes_Q::cmdOK_Action(int index) {
  m_answer = index;
  // done also ends exec with the same code; ask returns m_answer, not exec's result.
  done(index);
}

int Mes_Q::ask() {
  // Reset first, so a box reused after an earlier answer reports -1 when it ends without a click.
  m_answer = -1;
  exec();
  return m_answer;
}

void Mes_Q::keyPressEvent(QKeyEvent* event) {
  // Escape answers nothing; Return and Enter click the default button.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
    // Return does nothing when OK is hidden, as it can be in MesQ, but the key is still consumed.
    if (cmdOK[1]->isVisibleTo(this)) cmdOK[1]->click();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void Mes_Q::closeEvent(QCloseEvent* event) {
  // Closed by the window manager or the editor quitting: no click, no answer.
  event->accept();
  QDialog::closeEvent(event);
}

void MesQ::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

// Null while no note is open; the QPointer clears itself when WA_DeleteOnClose deletes the note.
QPointer<MesX> MesX::s_open;

MesX::MesX(QWidget* parent) : QDialog(parent) {
  setObjectName("MesX");
  SetupBox(this);
  setAttribute(Qt::WA_DeleteOnClose);
  cmdOK = MakeButton(this, "OK", QRect(126, 59, 75, 20), 12);
  cmdOK->setDefault(true);
  // OK only closes the note; with WA_DeleteOnClose set, that close deletes it and empties s_open.
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);
  Label = MakeLabel(this);
}

MesX* MesX::current() {
  return s_open.data();
}

MesX* MesX::showNote(const QString& text, QWidget* parent) {
  // A second call reuses the open note and only replaces its text, so notes never stack up.
  if (!s_open) s_open = new MesX(parent);
  s_open->Label->setText(text);
  s_open->show();
  s_open->raise();
  return s_open.data();
}

void MesX::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
