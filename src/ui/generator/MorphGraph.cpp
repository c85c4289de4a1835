/*
 * Draws the morph graph into an off-screen picture at the device pixel ratio, then copies the
 * picture onto the caller's painter. GeneratParClass supplies the size, the spacing, the colours
 * and the per-row lists.
 */
#include "ui/generator/MorphGraph.h"

#include <QPainter>

#include "model/generator/GeneratParClass.h"
#include "ui/resources/Pictures.h"

void MorphGraph::mh_InitializeMe(int width, int height, qreal dpr) {
  m_model.mh_InitializeMe(width, height);
  // The picture is sized in device pixels, so 607×130 at a ratio of 2 becomes 1214×260 while still
  // drawing at logical size.
  m_image = QImage(qRound(width * dpr), qRound(height * dpr), QImage::Format_ARGB32);
  m_image.setDevicePixelRatio(dpr);
  m_image.fill(Qt::black);
}

void MorphGraph::mh_SetGraph(QPainter& g, int step) {
  // A step outside 0-100 or without a record draws nothing.
  if (m_model.mh_SetLists(step)) mh_PaintGraph(g);
}

void MorphGraph::mh_PaintGraph(QPainter& g) {
  // Before mh_InitializeMe the picture is null, and nothing reaches g.
  if (m_image.isNull()) return;
  QPainter p(&m_image);
  if (const QImage* back = _x_morphpic::morphpic()) {
    p.drawImage(QPointF(0, 0), *back);
  } else {
    p.fillRect(QRectF(0, 0, m_model.mh_Width, m_model.mh_Height), Qt::black);
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
  const double spacer = m_model.mh_Spacer;
  for (int64_t i = 0; i <= m_model.mh_Par_End; ++i) {
    const auto k = static_cast<size_t>(i);
    const int64_t group = m_model.mh_Par_G[k];
    // Rows whose group lies outside 0-256 are drawn in black.
    const uint32_t rgb = group >= 0 && group < 257 ? m_model.mh_Kolory[static_cast<size_t>(group)] : 0;
    QPen pen{QColor::fromRgb(rgb)};
    pen.setWidth(1);
    pen.setCosmetic(true);
    p.setPen(pen);
    // Each row takes a column spacer wide, so with a spacer of 3 row 10 starts at x 30. Its three
    // 4-high marks stand at the heights in the three lists.
    const double x = static_cast<double>(i) * spacer;
    for (int64_t y : {m_model.mh_Par_MA[k], m_model.mh_Par_DA[k], m_model.mh_Par_RA[k]})
      p.drawRect(QRectF(x, static_cast<double>(y), spacer, 4));
  }
  p.end();
  g.drawImage(QPointF(0, 0), m_image);
}
