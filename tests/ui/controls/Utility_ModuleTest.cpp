// Moving a window without a title bar by its top strip.
#include <gtest/gtest.h>

#include <QMouseEvent>

#include "ControlsTestSupport.h"
#include "ui/controls/Utility_Module.h"

namespace {

using namespace controlstest;

// A window that forwards its mouse as the compact morph window does.
class StripWindow : public QWidget {
 public:
  // Holds what MoveWindowDown returned for the last press: true only when a window move started.
  bool lastDown = false;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    // 15 is the strip height: a press at y 14 starts a move, and one at y 15 does not.
    lastDown = Utility_Module::MoveWindowDown(e->position().toPoint().x(), e->position().toPoint().y(), 15, this);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    // With a button held the move drags the window. Without one it only sets the cursor.
    if (e->buttons() != Qt::NoButton) Utility_Module::MoveWindowDrag(this, e->position().toPoint().x(), e->position().toPoint().y());
    else Utility_Module::MoveWindowMove(this, e->position().toPoint().x(), e->position().toPoint().y());
  }
  void mouseReleaseEvent(QMouseEvent*) override { Utility_Module::MoveWindowUp(); }
};

TEST(Utility_ModuleTest, ADragStartsInTheTop15PixelsOnly) {
  StripWindow w;
  w.setWindowFlag(Qt::FramelessWindowHint);
  w.setGeometry(100, 100, 200, 120);
  w.show();
  press(&w, QPoint(190, 14));
  EXPECT_TRUE(w.lastDown);
  const QPoint start = w.pos();
  dragTo(&w, QPoint(200, 24));  // 10 right and 10 down of the press
  // The window follows the mouse's offset from the press point: a press at (190, 14) and a move to
  // (200, 24) shift it by (10, 10).
  EXPECT_EQ(w.pos(), start + QPoint(10, 10));
  release(&w, QPoint(200, 24));
  // After MoveWindowUp a drag is refused and the window stays where it is.
  EXPECT_FALSE(Utility_Module::MoveWindowDrag(&w, 50, 50));
  EXPECT_EQ(w.pos(), start + QPoint(10, 10));

  press(&w, QPoint(5, 15));
  EXPECT_FALSE(w.lastDown);
  // A refused press still records its point in MoveWindowX and MoveWindowY, but the drag after it
  // moves nothing.
  EXPECT_EQ(std::make_pair(Utility_Module::MoveWindowX, Utility_Module::MoveWindowY), std::make_pair(5, 15));
  dragTo(&w, QPoint(60, 60));
  EXPECT_EQ(w.pos(), start + QPoint(10, 10));
  release(&w, QPoint(60, 60));
}

TEST(Utility_ModuleTest, TheMoveCursorShowsOverTheStrip) {
  QWidget w;
  Utility_Module::MoveWindowMove(&w, 0, 14);
  // Rows 0 to 14 show the move cursor, and from row 15 the arrow.
  EXPECT_EQ(w.cursor().shape(), Qt::SizeAllCursor);
  Utility_Module::MoveWindowMove(&w, 0, 15);
  EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
