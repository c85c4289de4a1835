#pragma once
// A one-line label that paints itself: a filled background and its caption in
// a chosen size and colour, the text's left end at x 3 and its baseline at y 12.
// The Classic view's status line is one.

#include <QColor>
#include <QString>
#include <QWidget>

class LabelClass : public QWidget {
  Q_OBJECT

 public:
  explicit LabelClass(QWidget* parent = nullptr);

  QString mCaption;
  int FontSize = 0;  // pixels
  QColor ForeColor;
  QColor BackColor;

  QString Caption() const { return mCaption; }
  // Stores the text and repaints, even when it is the same text.
  void setCaption(const QString& text);
  void reDraw(bool eraseBackground);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
