// The one way texts are fitted to their room: a text that fits is left alone,
// a wider one is drawn up to two pixels smaller, and only the user's data is
// ever shortened; an editor's text that still does not fit is told to the
// hook, never cut silently.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QtMath>
#include <vector>

#include "ui/controls/ControlFonts.h"

namespace {

struct Told {
  QString text;
  qreal need, room;
};

class ControlFontsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ControlFonts::TextCut = [this](const QString& t, qreal need, qreal room) { told.push_back({t, need, room}); };
  }
  void TearDown() override { ControlFonts::TextCut = nullptr; }
  std::vector<Told> told;
};

// The rightmost column with ink in a picture painted on white.
int InkRight(const QImage& img) {
  for (int x = img.width() - 1; x >= 0; --x)
    for (int y = 0; y < img.height(); ++y)
      if (img.pixel(x, y) != qRgb(255, 255, 255)) return x;
  return -1;
}

TEST_F(ControlFontsTest, DrawLineShrinksThenShortensOnlyTheUsersText) {
  const QFont f = ControlFonts::Arial(11);
  const QString text = QStringLiteral("Velocity Attack");
  const qreal at11 = ControlFonts::TextWidth(f, text);
  const qreal at9 = ControlFonts::TextWidth(ControlFonts::Arial(9), text);
  const struct {
    const char* what;
    qreal room;
    ControlFonts::Owner owner;
    bool reported;
  } cases[] = {
      {"fits at its size", at11 + 1, ControlFonts::Owner::Editor, false},
      {"fits two pixels smaller", at9 + 1, ControlFonts::Owner::Editor, false},
      {"editor's text too wide even so", at9 - 10, ControlFonts::Owner::Editor, true},
      {"user's text too wide even so", at9 - 10, ControlFonts::Owner::User, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    told.clear();
    QImage img(300, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
      QPainter p(&img);
      p.setFont(f);
      p.setPen(Qt::black);
      ControlFonts::DrawLine(p, QPointF(0, 14), text, c.room, c.owner);
      EXPECT_EQ(p.font(), f) << "the painter's font is left as it was";
    }
    const int right = InkRight(img);
    ASSERT_EQ(told.size(), c.reported ? 1u : 0u);
    if (c.reported) {
      EXPECT_EQ(told[0].text, text);
      EXPECT_GT(told[0].need, c.room);
      EXPECT_GT(right, c.room);  // drawn whole, not cut
    } else {
      EXPECT_LE(right, c.room + 1);
    }
  }
}

// DrawLine keeps what it measured: drawn again from what it kept, every text
// looks as it did when first measured and is told as cut as often, however
// the text, the font, the room, the owner or the alignment changed in between.
TEST_F(ControlFontsTest, ATextDrawnFromItsKeptMeasureLooksAsWhenMeasured) {
  const QString text = QStringLiteral("Velocity Attack");
  const QString other = QStringLiteral("Velocity Attacks");
  const qreal at11 = ControlFonts::TextWidth(ControlFonts::Arial(11), text);
  QFont points = ControlFonts::Arial(11);
  points.setPointSizeF(8.5);
  const struct {
    const char* what;
    QString text;
    QFont font;
    qreal room;
    ControlFonts::Owner owner;
    Qt::Alignment align;
    int smallest = 0;  // 0: at most kShrink smaller
  } cases[] = {
      {"fits", text, ControlFonts::Arial(11), at11 + 1, ControlFonts::Owner::Editor, Qt::AlignLeft},
      {"a narrower room: smaller", text, ControlFonts::Arial(11), at11 - 8, ControlFonts::Owner::Editor, Qt::AlignLeft},
      {"another text, same room", other, ControlFonts::Arial(11), at11 - 8, ControlFonts::Owner::Editor, Qt::AlignLeft},
      {"bold", text, ControlFonts::Arial(11, true), at11 - 8, ControlFonts::Owner::Editor, Qt::AlignLeft},
      {"a larger font", text, ControlFonts::Arial(14), at11, ControlFonts::Owner::Editor, Qt::AlignLeft},
      {"editor's, far too wide", text, ControlFonts::Arial(11), 40, ControlFonts::Owner::Editor, Qt::AlignLeft},
      {"user's, far too wide", text, ControlFonts::Arial(11), 40, ControlFonts::Owner::User, Qt::AlignLeft},
      {"user's, centred", text, ControlFonts::Arial(11), 40, ControlFonts::Owner::User, Qt::AlignHCenter},
      {"centred", text, ControlFonts::Arial(11), 200, ControlFonts::Owner::Editor, Qt::AlignHCenter},
      {"right", text, ControlFonts::Arial(11), 200, ControlFonts::Owner::Editor, Qt::AlignRight},
      {"a point size", text, points, at11 - 8, ControlFonts::Owner::Editor, Qt::AlignLeft},
      {"editor's, allowed far smaller", text, ControlFonts::Arial(11), 40, ControlFonts::Owner::Editor, Qt::AlignLeft,
       4},
  };
  struct Drawn {
    QImage img;
    std::vector<Told> told;
  };
  auto draw = [&](const auto& c) {
    told.clear();
    QImage img(300, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(c.font);
    p.setPen(Qt::black);
    if (c.smallest > 0)
      ControlFonts::DrawLine(p, QPointF(0, 14), c.text, c.room, c.smallest, c.owner, c.align);
    else
      ControlFonts::DrawLine(p, QPointF(0, 14), c.text, c.room, c.owner, c.align);
    EXPECT_EQ(p.font(), c.font) << "the painter's font is left as it was";
    return Drawn{img, told};
  };
  std::vector<Drawn> measured;
  for (const auto& c : cases) {
    ControlFonts::ForgetMeasures();
    measured.push_back(draw(c));
  }
  ControlFonts::ForgetMeasures();
  for (const auto& c : cases) draw(c);
  // Cases that differ only in their alignment share one measure; a point size is not kept.
  EXPECT_EQ(ControlFonts::MeasuresKept(), static_cast<qsizetype>(std::size(cases)) - 3);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    const Drawn kept = draw(cases[i]);
    EXPECT_EQ(kept.img, measured[i].img);
    ASSERT_EQ(kept.told.size(), measured[i].told.size());
    for (size_t k = 0; k < kept.told.size(); ++k) {
      EXPECT_EQ(kept.told[k].text, measured[i].told[k].text);
      EXPECT_EQ(kept.told[k].need, measured[i].told[k].need);
      EXPECT_EQ(kept.told[k].room, measured[i].told[k].room);
    }
  }
  EXPECT_FALSE(measured[5].told.empty());  // the editor's text too wide is told, measured or kept
}

TEST_F(ControlFontsTest, FitLabelKeepsItsDesignSizeAndTheWholeText) {
  QLabel label;
  QFont bold = label.font();
  bold.setBold(true);
  label.setFont(bold);
  const QString wide = QStringLiteral("Library (Not Assigned)");
  bold.setPixelSize(12);
  label.setGeometry(0, 0, qCeil(ControlFonts::TextWidth(bold, wide)) + 1, 15);  // too narrow at 13 only
  ControlFonts::FitLabel(&label, wide, 13);
  const int shrunk = label.font().pixelSize();
  EXPECT_EQ(shrunk, 12);
  EXPECT_TRUE(label.font().bold());
  // Fitting again, or fitting a short text, starts from the design size, not from the last one.
  ControlFonts::FitLabel(&label, wide);
  EXPECT_EQ(label.font().pixelSize(), shrunk);
  ControlFonts::FitLabel(&label, QStringLiteral("Pads"));
  EXPECT_EQ(label.font().pixelSize(), 13);
  // A user's name too wide even two pixels smaller stays whole in the label (it is read back).
  const QString name = QStringLiteral("A category name that is far too long");
  ControlFonts::FitLabel(&label, name, 13, ControlFonts::Owner::User);
  EXPECT_EQ(label.text(), name);
  EXPECT_EQ(label.font().pixelSize(), 11);
  EXPECT_TRUE(told.empty());
  ControlFonts::FitLabel(&label, name, 13);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].text, name);
}

TEST_F(ControlFontsTest, CondensedNarrowsWithoutChangingTheSize) {
  const QFont f = ControlFonts::Default(8);
  const QString half = QStringLiteral("Atmosphere");
  const qreal full = ControlFonts::TextWidth(f, half);
  EXPECT_EQ(ControlFonts::Condensed(f, half, full + 1), f);
  const QFont narrow = ControlFonts::Condensed(f, half, full * 0.8);
  EXPECT_EQ(narrow.pixelSize(), 8);
  EXPECT_LT(narrow.stretch(), 100);
  EXPECT_LE(ControlFonts::TextWidth(narrow, half), full * 0.8 + 0.01);
  // Never below the least stretch: a name too long even so is left to be shortened.
  EXPECT_EQ(ControlFonts::Condensed(f, half, full * 0.3).stretch(), 62);
}

}  // namespace
