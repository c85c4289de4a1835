#pragma once
// The program's own push button: its face drawn into an off-screen picture in
// one of six looks (Style), pressed while the mouse holds it, Changed on a
// release inside; SetValue lights it (face and caption in the "on" colours).
// With menu items it is a pop-up button: a press opens the
// menu under it and the chosen item's index goes to PopMenu.

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

class VdrBut : public QWidget {
  Q_OBJECT
 public:
  int64_t CommandFlag = 0;
  QImage BackG;
  uint32_t UpFrame = 0, DnFrame = 0, BackColor = 0, BackColorDn = 0, BackColorOn = 0, ForeColor = 0, ForeColorOn = 0;
  int64_t FontSize = 0;
  int64_t leftOffset = 0;
  int64_t topOffset = 0;
  int64_t Justific = 0;
  bool Value = false;
  QString Caption;
  bool Down = false;
  std::vector<QString> Menu_Item{QString()};
  int64_t MenuItemsCount = 0;
  std::vector<bool> Menu_Check{false};
  int64_t tag = 0;

  explicit VdrBut(QWidget* parent = nullptr);

  void Open();
  int64_t style() const { return Style; }
  void SetMe(const QString& caption, int64_t commandFlag, int64_t style);
  void SetCaption(const QString& caption);
  void SetValue(bool value, uint32_t backOn, uint32_t foreOn);
  void setBounds(int left, int top, int width, int height);
  void Clicked() { emit Changed(); }
  void AddMenuItem(const QString& text, bool mark, bool unused = false);
  void PaintBUFF(bool refresh);
  void reDraw(bool erase = false);
  const QImage& face() const { return BUFF; }

 signals:
  void OpenMe();
  void Changed();
  void PopMenu(int index);
  void MenuStatus();

 protected:
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void SetJustific(int64_t justific, int64_t fontSize, int64_t leftOff, int64_t topOff);
  void PopUp_Menu(int x, int y);
  void makeBuffer();

  int64_t Style = 0;
  QImage BUFF;
  bool opened_ = false;
  bool tracking_ = false;
};
