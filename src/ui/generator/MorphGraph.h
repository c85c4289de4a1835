#pragma once
// The morph graph's picture: for every included generator row a mark where
// program A, program B and the current morph step stand, coloured by group,
// over the morph background. One per generator model; the model holds the
// lists, this draws them.

#include <QImage>

class GeneratParClass;
class QPainter;

class MorphGraph {
 public:
  explicit MorphGraph(GeneratParClass& model) : m_model(model) {}

  // A new picture of width × height (at the device pixel ratio) and the colours.
  void mh_InitializeMe(int width, int height, qreal devicePixelRatio = 1.0);
  // Rebuilds the lists for step (0-100) and paints them onto g. A step without
  // a record paints nothing; with every row excluded only the background shows.
  void mh_SetGraph(QPainter& g, int step);
  // Paints the lists into the picture and the picture onto g at (0, 0).
  void mh_PaintGraph(QPainter& g);

  const QImage& mh_PPP_image() const { return m_image; }

 private:
  GeneratParClass& m_model;
  QImage m_image;
};
