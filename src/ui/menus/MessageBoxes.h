#pragma once
// The editor's own boxes, 327 x 88, titled "Quentara", without a close button:
// MesX, a note with "OK" that the caller does not wait for; Mes_Q, a question
// with "&Cancel", "&NO" and "&OK"; MesQ, the same with smaller buttons any of
// which can be hidden. A question's button set cmdOK is indexed by the answer
// (0 Cancel, 1 OK, 2 NO) and stands Cancel, NO, OK from left to right; OK is
// the default (Return), no button answers Escape.

#include <QDialog>
#include <QPointer>
#include <array>

class QLabel;
class QPushButton;

class Mes_Q : public QDialog {
  Q_OBJECT

 public:
  explicit Mes_Q(QWidget* parent = nullptr) : Mes_Q(false, parent) {}

  std::array<QPushButton*, 3> cmdOK{};
  QLabel* Label = nullptr;

  // The clicked button's index, or -1 while none has been clicked.
  int answer() const { return m_answer; }
  // Shows the box modally; the clicked index, or -1 when it ended without a click.
  int ask();

 protected:
  Mes_Q(bool compact, QWidget* parent);
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void cmdOK_Action(int index);
  int m_answer = -1;
};

class MesQ : public Mes_Q {
  Q_OBJECT

 public:
  explicit MesQ(QWidget* parent = nullptr) : Mes_Q(true, parent) {}

 protected:
  // A press on the background is taken and ignored.
  void mousePressEvent(QMouseEvent* event) override;
};

class MesX : public QDialog {
  Q_OBJECT

 public:
  QPushButton* cmdOK = nullptr;
  QLabel* Label = nullptr;

  // The open note, or a new one; shows text in it without waiting.
  static MesX* showNote(const QString& text, QWidget* parent = nullptr);
  // The open note, or nullptr.
  static MesX* current();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  explicit MesX(QWidget* parent);
  static QPointer<MesX> s_open;
};
