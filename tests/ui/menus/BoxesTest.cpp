// The editor's own boxes on the real dialogs, the pop-up value menu and the
// label painter.

#include <gtest/gtest.h>

#include <QPointer>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "model/core/A_____A.h"
#include "model/core/ZZZZA.h"
#include "model/files/Plv_Initial_Module.h"
#include "support/ScriptedDialogs.h"
#include "support/Screens.h"
#include "ui/files/QtUserDialogs.h"
#include "ui/menus/MessageBoxes.h"
#include "ui/resources/PictureGlobals.h"
#include "ui/resources/Pictures.h"
#include "ui/resources/ResourcePath.h"

namespace {

// Runs step on the modal box once it is shown.
void WhenModal(std::function<void(Mes_Q*)> step) {
  // The timer has no parent so it can outlive this call. Every 5 ms it ticks inside the nested
  // event loop that runs while the box call blocks, and it deletes itself once the step has run.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, step] {
    // A tick before the box is up, or while some other kind of modal widget is active, simply
    // waits for the next tick.
    auto* box = qobject_cast<Mes_Q*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    // The timer is stopped before the step runs, so a step that spins the event loop cannot run it
    // a second time. deleteLater frees the timer only after this lambda has returned.
    timer->stop();
    timer->deleteLater();
    step(box);
  });
  timer->start();
}

// Each test starts with the real Qt dialogs filled into UserDialogs and A_____A reset, with NL set
// to "\r", the line break the message texts below are written with. TearDown undoes both in the
// same order.
class Boxes : public ::testing::Test {
 protected:
  void SetUp() override {
    QtUserDialogs::fill(UserDialogs::current());
    A_____A.reset();
    A_____A.NL = "\r";
  }
  void TearDown() override {
    UserDialogs::current().reset();
    // A note box left open by a test (MxBOX returns at once) is deleted here. The QPointer is null
    // if the box was already closed and deleted, and then nothing is deleted.
    if (QPointer<MesX> x = MesX::current()) delete x;
    A_____A.reset();
  }
};

// The starting value 2 is neither the value seen while the box is open (0) nor the answer (1). So
// both checks prove writes made by MqBOX itself.
TEST_F(Boxes, QuestionAnswersAndTheStateWhileOpen) {
  // MqBOX: 0 from the call until the click.
  A_____A.OKselect = 2;
  // No answer can be -1, so an unchanged -1 would mean the step never ran.
  int64_t whileOpen = -1;
  WhenModal([&](Mes_Q* box) {
    whileOpen = A_____A.OKselect;
    EXPECT_EQ(box->windowTitle(), "Quentara");
    EXPECT_EQ(box->size(), QSize(327, 88));
    EXPECT_FALSE(box->windowFlags() & Qt::WindowCloseButtonHint);
    box->grab().save(zidtest::screensDir() + "/box-Mes_Q.png");
    // Clicking button 1 must leave OKselect at 1 after the call returns.
    QTest::mouseClick(box->cmdOK[1], Qt::LeftButton);
  });
  Plv_Initial_Module::MqBOX("Write -Warm Pad-  to\r001 Old Name\r in the Duvedid Bank?");
  EXPECT_EQ(whileOpen, 0);
  EXPECT_EQ(A_____A.OKselect, 1);

  // MOK_Box: the last answer stays until the click; NO answers 2, Cancel 0.
  struct Case {
    // button is an index into cmdOK; answer is the OKselect expected after clicking that button.
    int button;
    int64_t answer;
  };
  for (Case c : {Case{2, 2}, Case{0, 0}, Case{1, 1}}) {
    // No button answers 7, so seeing 7 inside the box shows that MOK_Box does not touch OKselect
    // until a button is clicked.
    A_____A.OKselect = 7;
    WhenModal([&](Mes_Q* box) {
      whileOpen = A_____A.OKselect;
      QTest::mouseClick(box->cmdOK[static_cast<size_t>(c.button)], Qt::LeftButton);
    });
    ZZZZA.MOK_Box("Sort bank presets into corresponding library categories?");
    EXPECT_EQ(whileOpen, 7);
    EXPECT_EQ(A_____A.OKselect, c.answer);
  }
}

TEST_F(Boxes, KeysAndAWindowManagersClose) {
  // Escape answers nothing and the box stays; Return answers OK.
  bool stillOpen = false;
  WhenModal([&](Mes_Q* box) {
    // The box's visibility is read in the same step, right after Escape, so a close caused by
    // Escape would show up as stillOpen being false.
    QTest::keyClick(box, Qt::Key_Escape);
    stillOpen = box->isVisible();
    QTest::keyClick(box, Qt::Key_Return);
  });
  // Starting from 0 means the expected 1 can only come from Return.
  A_____A.OKselect = 0;
  ZZZZA.MOK_Box("Return?");
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(A_____A.OKselect, 1);

  // Closed without a button: 0, never the answer an earlier box left.
  for (int which = 0; which < 3; ++which) {
    // Each pass uses one of the three entry points and starts from 1. A 0 afterwards therefore
    // proves that closing the box writes 0 rather than keeping the earlier answer.
    A_____A.OKselect = 1;
    // close() ends the box without any button, as a window manager's close would.
    WhenModal([](Mes_Q* box) { box->close(); });
    if (which == 0) ZZZZA.MOK_Box("closed");
    if (which == 1) Plv_Initial_Module::MqBOX("closed");
    if (which == 2) Plv_Initial_Module::MOKBox("closed", true, true, true);
    EXPECT_EQ(A_____A.OKselect, 0) << which;
  }
}

TEST_F(Boxes, MOKBoxHidesButtonsInTheirPlaces) {
  WhenModal([&](Mes_Q* box) {
    EXPECT_EQ(box->objectName(), "MesQ");
    EXPECT_TRUE(box->cmdOK[0]->isVisible());
    EXPECT_TRUE(box->cmdOK[1]->isVisible());
    EXPECT_FALSE(box->cmdOK[2]->isVisible());
    // Hiding the third button moves neither of the others: button 0 stays at x 43 and button 1 at
    // x 217.
    EXPECT_EQ(box->cmdOK[0]->geometry(), QRect(43, 59, 75, 20));
    EXPECT_EQ(box->cmdOK[1]->geometry(), QRect(217, 59, 75, 20));
    // The "\r" breaks of the message arrive in the label as "\n".
    EXPECT_EQ(box->Label->text(), "Write/Replace Program: \nA: 001  Pad\n in the Bank A ?");
    box->grab().save(zidtest::screensDir() + "/box-MesQ.png");
    QTest::mouseClick(box->cmdOK[0], Qt::LeftButton);
  });
  // Starting from 1, so that clicking button 0 must write 0.
  A_____A.OKselect = 1;
  Plv_Initial_Module::MOKBox("Write/Replace Program: \rA: 001  Pad\r in the Bank A ?", true, true, false);
  EXPECT_EQ(A_____A.OKselect, 0);
}

TEST_F(Boxes, NoteReturnsAtOnceAndStaysOne) {
  A_____A.OKselect = 2;
  Plv_Initial_Module::MxBOX("Nothing in the Library!");
  // A QPointer goes null once the box is deleted; the last wait depends on that.
  QPointer<MesX> first = MesX::current();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(A_____A.OKselect, 2);
  Plv_Initial_Module::MxBOX("Second text");
  EXPECT_EQ(MesX::current(), first);
  EXPECT_EQ(first->Label->text(), "Second text");
  int notes = 0;
  // Two MxBOX calls must leave exactly one visible MesX among the top-level windows.
  for (QWidget* w : QApplication::topLevelWidgets()) notes += (qobject_cast<MesX*>(w) && w->isVisible()) ? 1 : 0;
  EXPECT_EQ(notes, 1);
  EXPECT_EQ(first->cmdOK->text(), "OK");
  EXPECT_TRUE(first->cmdOK->isDefault());
  Plv_Initial_Module::MxBOX("Nothing in the Library!");
  first->grab().save(zidtest::screensDir() + "/box-MesX.png");
  QTest::mouseClick(first->cmdOK, Qt::LeftButton);
  // qWaitFor spins the event loop for up to 10 s, so that OK's deferred delete can run and both
  // current() and first become null.
  EXPECT_TRUE(QTest::qWaitFor([] { return MesX::current() == nullptr; }, 10000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 10000)) << "closed, it is deleted";
  EXPECT_EQ(A_____A.OKselect, 2);
}

TEST(PopUpMenu, ThroughTheSeam) {
  zidtest::ScriptedDialogs dialogs;
  // Choices are matched by item text in order. "" dismisses the menu, and "Same" picks the first
  // of two equal items, giving 0.
  dialogs.popUpChoices = {"Channel: 1", "", "Same"};
  EXPECT_EQ(ZZZZA.Pop_Up_Menu(0, 0, {"Channel: 1", "Channel: 2"}), 0);
  EXPECT_EQ(ZZZZA.Pop_Up_Menu(0, 0, {"Channel: 1", "Channel: 2"}), -1);  // dismissed
  EXPECT_EQ(ZZZZA.Pop_Up_Menu(300, 200, {"Same", "Same"}), 0);
  // An empty list returns -1 without reaching the dialogs, so only three pop-ups are recorded.
  EXPECT_EQ(ZZZZA.Pop_Up_Menu(0, 0, {}), -1);
  ASSERT_EQ(dialogs.popUps.size(), 3u) << "an empty list shows nothing";
  // A 0, 0 position reaches the dialog with a negative x.
  EXPECT_LT(dialogs.popUps[0].x, 0) << "0, 0: at the mouse";
  EXPECT_EQ(dialogs.popUps[2].x, 300);
  EXPECT_EQ(dialogs.popUps[2].y, 200);
  // Each item carries its own index as its tag.
  EXPECT_EQ(dialogs.popUps[2].items[1].tag, 1);
}

TEST(PopUpMenu, RealMenuOpensAtThePoint) {
  QtUserDialogs::fill(UserDialogs::current());
  QPoint at;
  // The single shot fires inside the menu's own event loop. It records where the menu opened and
  // closes it, which makes Pop_Up_Menu return -1.
  QTimer::singleShot(50, [&at] {
    if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      at = m->pos();
      m->close();
    }
  });
  EXPECT_EQ(ZZZZA.Pop_Up_Menu(300, 200, {"a", "b"}), -1);
  EXPECT_EQ(at, QPoint(300, 200));
  UserDialogs::current().reset();
}

TEST(PaintLabel, TheValueBox) {
  // ZID_RESOURCES_DIR is a build-time path; the folder is reset to empty at the end.
  ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
  const QImage* left = _x_LabelBackL::LabelBackL();
  const QImage* right = _x_LabelBackR::LabelBackR();
  ASSERT_TRUE(left && right);
  // The image is filled transparent, so any pixel the label paints has a non-zero alpha.
  QImage img(200, 60, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  {
    QPainter g(&img);
    ZZZZA_Pic.Paint_Label(g, "", 10, 20, 100);
    // The state is left as set.
    EXPECT_EQ(g.font().pixelSize(), 11);
    EXPECT_EQ(g.pen().color(), QColor(0xF0, 0xB8, 0x0D));
  }
  // The left piece covers x 10 to 99 and y 20 to 37; nothing left of 10 or below 38.
  EXPECT_NE(qAlpha(img.pixel(10, 20)), 0);
  EXPECT_NE(qAlpha(img.pixel(89, 37)), 0);
  EXPECT_EQ(qAlpha(img.pixel(9, 25)), 0);
  EXPECT_EQ(qAlpha(img.pixel(50, 38)), 0);
  // The right piece at its own size from x 90.
  EXPECT_EQ(img.pixel(90 + right->width() / 2, 20 + right->height() / 2) != 0u, true);

  // The text is centred by its measured width, truncated toward zero. A text
  // wider than the box less its ends (8) is drawn a pixel or two smaller,
  // centred inside the ends; one too wide even so overhangs both ends alike.
  auto paint = [](const QString& text) {
    // The label goes at x 150 on a 400-wide image, so a text that overhangs either end still lands
    // inside the picture.
    QImage t(400, 60, QImage::Format_ARGB32_Premultiplied);
    t.fill(Qt::transparent);
    QPainter g(&t);
    ZZZZA_Pic.Paint_Label(g, text, 150, 20, 100);
    return t;
  };
  // The blank label is the reference: any pixel that differs from it belongs to the text.
  const QImage blank = paint("");
  // size is the pixel size Paint_Label is expected to fall back to for each text.
  const struct {
    QString text;
    int size;  // the pixel size it is drawn at
  } cases[] = {{"Saw", 11}, {"Filter Resonance A", 10}, {"A very long value text that overhangs", 9}};
  for (const auto& c : cases) {
    const QImage t = paint(c.text);
    // first and last start outside 0..399, so a text that paints nothing leaves last at -1.
    int first = 400, last = -1;
    for (int x = 0; x < 400; ++x) {
      for (int y = 0; y < 60; ++y) {
        if (t.pixel(x, y) != blank.pixel(x, y)) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
      }
    }
    // The width is measured with the same family and pixel size, using the image as the paint
    // device, so it matches what was drawn.
    QFont f("Arial");
    f.setPixelSize(c.size);
    const double w = QFontMetricsF(f, &t).horizontalAdvance(c.text);
    // At full size the text must fit in 92, and its left edge is 150 + trunc((100 - w) / 2). For
    // example, w = 20.6 gives 150 + 39 = 189.
    if (c.size == 11) {
      ASSERT_LE(w, 92) << c.text.toStdString();
      EXPECT_NEAR(first, 150 + static_cast<int>((100 - w) / 2.0), 2) << c.text.toStdString();
    } else {
      // The next pixel size up must measure wider than 92, otherwise this smaller size would not
      // have been chosen. The text is then centred in the 92 between the ends, from 154. For
      // example, w = 90 gives 155.
      QFont larger = f;
      larger.setPixelSize(c.size + 1);
      ASSERT_GT(QFontMetricsF(larger, &t).horizontalAdvance(c.text), 92) << c.text.toStdString();
      EXPECT_NEAR(first, 154 + (92 - w) / 2.0, 2) << c.text.toStdString();
    }
    // Wider than the whole box, the text overhangs both ends by nearly equal amounts, within 3 px.
    if (w > 100) {
      EXPECT_LT(first, 150);
      EXPECT_GT(last, 250);
      EXPECT_NEAR(150 - first, last - 250, 3);
    } else {
      EXPECT_GE(first, 150) << c.text.toStdString();
      EXPECT_LE(last, 250) << c.text.toStdString();
    }
  }
  ResourcePath::setFolder(QString());
}

}  // namespace
