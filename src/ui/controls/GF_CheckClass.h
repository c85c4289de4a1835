#pragma once
// An on/off box drawn as a lit or unlit LED with an optional caption to its
// right; every press flips it and raises Clicked.

#include <QString>
#include <QWidget>
#include <cstdint>

class GF_CheckClass : public QWidget {
  Q_OBJECT
 public:
  bool Value = false;
  int64_t GroupType = 0;
  QString Caption;
  uint32_t fcolor = 0x000000;
  int64_t tSize = 11;

  explicit GF_CheckClass(QWidget* parent = nullptr) : QWidget(parent) {}

  void Open();
  virtual void SetValue(bool value);
  void SetCaption(const QString& text);
  void reDraw(bool erase = false);
  void PaintMe(QPainter& g);

 signals:
  void Clicked();
  void OpenMe();

 protected:
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  bool opened_ = false;
};
