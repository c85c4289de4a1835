#pragma once
// The program grid: an owner-drawn list of programs with its own scroll strip
// along the right edge. It keeps a bank and a program number per row for its
// host, asks the host for every cell's text at every paint (GetCaption) and
// reports the row the user picks (ValueChanged).

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "model/controls/VdrGridModel.h"

class VdrGridCont : public QWidget, public VdrGridModel {
  Q_OBJECT

 public:
  explicit VdrGridCont(QWidget* parent = nullptr);

  // Questions to the host; empty ones answer "" and false.
  std::function<QString(int row, int column)> GetCaption;
  std::function<bool()> OpenMe;  // true keeps the grid from applying its Style
  // The columns that show the user's data (names): a text too wide for its
  // column is shortened there; the other columns' texts are only made smaller.
  std::array<bool, 6> UserColumns{};

  QImage LIST;  // the visible part of the list, made at every paint
  QImage SLD;   // the scroll strip's track

  void Open();
  // The picture of one row.
  QImage drawRow(int row);
  void Make_LIst();
  void Make_Scroll();
  void RePaint(QPainter& g);
  void Action() { reDraw(false); }
  void setRows() {}
  void Drag_End() {}
  void reDraw(bool erase) override;
  int gridWidth() const override { return width(); }
  int gridHeight() const override { return height(); }

 signals:
  void ValueChanged(int row);
  void Pop(int row, int column, int x, int y);
  void Pop_Menu(int row, int column, int x, int y);
  void mouse_DoubleClick();

 protected:
  bool isDoubleClick(int x, int y) override;
  void takeFocus() override;
  void clearHelpTag() override;
  void onValueChanged(int row) override { emit ValueChanged(row); }
  void onPop(int row, int column, int x, int y) override { emit Pop(row, column, x, y); }
  void onPopMenu(int row, int column, int x, int y) override { emit Pop_Menu(row, column, x, y); }
  void onDoubleClick() override { emit mouse_DoubleClick(); }

  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void drawRowAt(QPainter& g, int row, int y, int w);
  bool m_opened = false;
  bool m_tracking = false;
  struct StripKey {
    int top = -1, height = 0;
    qreal dpr = 0;
    const QImage* thumb = nullptr;
    bool operator==(const StripKey&) const = default;
  };
  StripKey m_strip;  // what the track picture shows
};
