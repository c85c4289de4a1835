// Renders every canvas control in several states to
// build/screens/controls-<class>.png, and paints each one with an empty
// resources folder too.
#include <gtest/gtest.h>

#include <QPainter>
#include <functional>
#include <memory>
#include <vector>

#include "ControlsTestSupport.h"
#include "model/banks/Rodo_Banks.h"
#include "model/controls/uRodo_Module.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "support/MidiState.h"
#include "support/TestEnv.h"
#include "ui/controls/ArrowButton.h"
#include "ui/controls/EnvelopSM.h"
#include "ui/controls/GF_CheckClass.h"
#include "ui/controls/LscrollClass.h"
#include "ui/controls/Parameter.h"
#include "ui/controls/SliderN.h"
#include "ui/controls/SmallRodoClass.h"
#include "ui/controls/VdrBut.h"
#include "ui/controls/uRodoClass.h"

namespace {

using namespace controlstest;

// Widgets laid out left to right on one host, grabbed together.
class Sheet {
 public:
  // The host fills its background with 0x2A2A2A, so transparent parts of the controls grab as that
  // dark grey.
  Sheet() {
    host_.setAutoFillBackground(true);
    QPalette p = host_.palette();
    p.setColor(QPalette::Window, QColor(0x2A2A2A));
    host_.setPalette(p);
  }
  template <class W>
  W* add(std::function<void(W&)> setUp = {}, std::function<void(W&)> after = {}) {
    auto* w = new W(&host_);
    if (setUp) setUp(*w);
    after_.push_back([w, after] {
      if (after) after(*w);
    });
    widgets_.push_back(w);
    return w;
  }
  QImage grab() {
    host_.show();
    for (auto& f : after_) f();
    // Widgets sit 8 pixels from the top and from each other: widths 30 and 20 land at x 8 and 46,
    // and the host becomes 74 wide and the tallest height plus 16 high.
    int x = 8, h = 0;
    for (QWidget* w : widgets_) {
      w->move(x, 8);
      x += w->width() + 8;
      h = qMax(h, w->height());
    }
    host_.resize(x, h + 16);
    return host_.grab().toImage();
  }

 private:
  QWidget host_;
  std::vector<QWidget*> widgets_;
  std::vector<std::function<void()>> after_;
};

class CanvasControlsGallery : public ::testing::Test {
 protected:
  // Strings, the category named "Lead" and a freshly initialised uRodo_Module give every test the
  // same starting globals.
  void SetUp() override {
    zidtest::resetMidiState();
    Rodo_Functions_Module::LoadStrings();
    A_____A.CatLabel[3] = "Lead";
    uRodo_Module::reset();
    uRodo_Module::InitializeSmMoon();
  }
  void TearDown() override {
    // Undoes the module, picture and A_____A state that the set-up and the renders changed.
    uRodo_Module::reset();
    forgetPictures();
    A_____A.reset();
  }

  static void value(int p, int64_t v) { Module_New_Module::StoreParam(p, v, ParamOrigin::Program, false); }

  // Builds a full program and puts it in bank 2, slot 9: parameters 17 to 45 get (p * 7919) %
  // 65536, so 17 gives 3551; 46, 49 and 52 get p % 4; the other selectors 2 + p % 6; and 56 to 66
  // alternate 0 and 1.
  static void storeProgram() {
    std::array<int64_t, 112> values{};
    for (int p = 17; p <= 45; ++p) values[static_cast<size_t>(p)] = (p * 7919) % 65536;
    for (int p : {46, 49, 52}) values[static_cast<size_t>(p)] = p % 4;
    for (int p : {47, 48, 50, 51, 53, 54, 55}) values[static_cast<size_t>(p)] = 2 + p % 6;
    for (int p = 56; p <= 66; ++p) values[static_cast<size_t>(p)] = p % 2;
    std::array<int64_t, 24> chars{};
    const std::string name = "Glass Bells Warm Strings";
    // The name must have at least 24 characters, since each of the 24 slots reads one; "Glass
    // Bells Warm Strings" has exactly 24.
    for (size_t i = 0; i < 24; ++i) chars[i] = static_cast<unsigned char>(name[i]);
    auto rec = std::make_shared<Rodo_Program>();
    rec->setDataStr(Rodo_Pack_Module::PanelDump(Rodo_Pack_Module::PackValues(values, chars, 3)));
    Rodo_Banks::Put(2, 9, rec);
  }

  // Every control in several states; each class on its own sheet.
  std::vector<std::pair<QString, QImage>> renderAll() {
    std::vector<std::pair<QString, QImage>> out;
    // The live values use another multiplier than the stored program, 4099, so parameter 17 shows
    // 4147 here.
    for (int p = 17; p <= 45; ++p) value(p, (p * 4099) % 65536);
    for (int p : {46, 49, 52}) value(p, p % 4);
    for (int p : {47, 48, 50, 51, 53, 54, 55}) value(p, 2 + p % 6);
    for (int p = 56; p <= 66; ++p) value(p, p % 2);
    // Two 12-character halves of the program name, as the name display reads them.
    A_____A.MV_Name = {"Glass Bells ", "Warm Strings"};

    {
      Sheet s;
      // Each Parameter gets its kind, maximum and size before it is shown, and its value only
      // after, through SetValue.
      auto param = [&](int64_t kind, int64_t max, int64_t v, QSize size = QSize(30, 100)) {
        s.add<Parameter>(
            [=](Parameter& p) {
              p.CntType = kind;
              p.Max = max;
              p.resize(size);
            },
            [=](Parameter& p) { p.SetValue(v); });
      };
      param(10, 127, 0);
      param(11, 127, 64);
      param(12, 127, 100);
      param(13, 127, 127);
      param(4, 127, 30, QSize(20, 100));
      // Kinds 20 to 23 have a maximum of 1, so each is drawn once off and once on.
      for (int64_t k = 20; k <= 23; ++k) {
        param(k, 1, 0);
        param(k, 1, 1);
      }
      param(30, 127, 90);
      param(31, 16383, 64);
      param(3, 127, 0, QSize(27, 44));
      param(3, 127, 100, QSize(27, 44));
      out.emplace_back(QStringLiteral("Parameter"), s.grab());
    }
    {
      Sheet s;
      // Both ends and the middle of a slider whose maximum is 20.
      for (int64_t v : {0, 10, 20})
        s.add<SliderN>(
            [](SliderN& p) {
              p.CntType = 13;
              p.Max = 20;
            },
            [=](SliderN& p) { p.SetValue(v); });
      out.emplace_back(QStringLiteral("SliderN"), s.grab());
    }
    {
      Sheet s;
      s.add<SmallRodoClass>({}, [](SmallRodoClass& p) { p.ShowRodo(true); });
      out.emplace_back(QStringLiteral("SmallRodoClass"), s.grab());
    }
    {
      // The first uRodoClass reads the program stored just above; the second asks for slot 10,
      // which nothing here fills.
      storeProgram();
      Rodo_Banks::SetCurrentBank(2);
      Rodo_Banks::SetCurrentProgram(9);
      Sheet s;
      s.add<uRodoClass>([](uRodoClass& t) { t.resize(735, 233); }, [](uRodoClass& t) { t.GetURodo(2, 9); });
      s.add<uRodoClass>([](uRodoClass& t) { t.resize(500, 120); }, [](uRodoClass& t) { t.GetURodo(2, 10); });
      out.emplace_back(QStringLiteral("uRodoClass"), s.grab());
    }
    {
      Sheet s;
      auto button = [&](int64_t style, const QString& caption, QSize size, bool down, bool on) {
        s.add<VdrBut>(
            [=](VdrBut& b) {
              b.resize(size);
              // The styling runs from the button's own OpenMe signal, with the button as receiver,
              // so the captured reference cannot outlive it; style 0 gets explicit colours and
              // frames, 77 an on colour, and 9 the Tiny picture scaled 4 pixels under the button,
              // or an empty image when there is none.
              QObject::connect(&b, &VdrBut::OpenMe, &b, [&b, style, caption, size] {
                b.SetMe(caption, 9999, style);
                if (style == 0) {
                  b.FontSize = 11;
                  b.topOffset = 2;
                  b.leftOffset = 4;
                  b.BackColor = 0x4A4A55;
                  b.BackColorDn = 0x202020;
                  b.ForeColor = 0xFFFFFF;
                  b.UpFrame = 0x9090A0;
                  b.DnFrame = 0x101010;
                }
                if (style == 77) b.BackColorOn = 0xD0D0D0;
                if (style == 9) b.BackG = _x_Tiny::Tiny() ? _x_Tiny::Tiny()->scaled(size - QSize(4, 4)) : QImage();
              });
            },
            [=](VdrBut& b) {
              // Applied after showing: on lights the button with the given colours, down presses
              // it, and PaintBUFF(true) draws the result.
              if (on) b.SetValue(true, 0x2D8CBA, 0xFFFFFF);
              b.Down = down;
              b.PaintBUFF(true);
            });
      };
      button(202, QStringLiteral("SAVE"), QSize(72, 18), false, false);
      button(202, QStringLiteral("SAVE"), QSize(72, 18), true, false);
      button(201, QStringLiteral("LOAD"), QSize(72, 18), false, false);
      button(203, QStringLiteral("Bank A"), QSize(160, 17), false, false);
      button(203, QStringLiteral("Bank A"), QSize(160, 17), true, false);
      button(0, QStringLiteral("Plain"), QSize(60, 20), false, false);
      button(0, QStringLiteral("On"), QSize(60, 20), false, true);
      button(0, QStringLiteral("Pressed"), QSize(60, 20), true, false);
      button(77, QStringLiteral("Framed"), QSize(70, 20), false, true);
      button(9, QString(), QSize(30, 20), false, false);
      out.emplace_back(QStringLiteral("VdrBut"), s.grab());
    }
    {
      Sheet s;
      for (int64_t f : {0, 1, 2})
        s.add<ArrowButton>([=](ArrowButton& b) {
          b.Facing = f;
          b.resize(34, 140);
        });
      // A smaller button set as held through Arbdowm shows the held face without any mouse press.
      s.add<ArrowButton>([](ArrowButton& b) {
        b.Facing = 1;
        b.Arbdowm = true;
        b.resize(28, 84);
      });
      out.emplace_back(QStringLiteral("ArrowButton"), s.grab());
    }
    {
      // Parameters 37 to 44 are overwritten with fixed values just before the envelope sheet is
      // built.
      value(37, 8000);
      value(38, 30000);
      value(39, 40000);
      value(40, 20000);
      value(41, 65535);
      value(42, 65535);
      value(43, 65535);
      value(44, 65535);
      Sheet s;
      s.add<EnvelopSM>([](EnvelopSM& e) { e.resize(138, 46); }, [](EnvelopSM& e) { e.SetEnvelopeF(); });
      s.add<EnvelopSM>([](EnvelopSM& e) { e.resize(138, 46); }, [](EnvelopSM& e) { e.SetEnvelopeV(); });
      out.emplace_back(QStringLiteral("EnvelopSM"), s.grab());
    }
    {
      Sheet s;
      s.add<LscrollClass>([](LscrollClass& b) { b.resize(16, 131); }, [](LscrollClass& b) { b.SetPosition(50); });
      s.add<LscrollClass>([](LscrollClass& b) { b.resize(16, 100); }, [](LscrollClass& b) { b.SetPosition(100); });
      s.add<LscrollClass>(
          [](LscrollClass& b) {
            b.Orient = 1;
            b.Max = 1000;
            b.resize(186, 16);
            // With Max 1000 the caption shows tenths, so a Value of 500 is captioned "50%"; the
            // lambda reads the button through the reference it captured.
            b.GetCaption = [&b] { return QStringLiteral("%1%").arg(b.Value / 10); };
          },
          [](LscrollClass& b) { b.SetPosition(500); });
      s.add<LscrollClass>(
          [](LscrollClass& b) {
            b.Orient = 1;
            b.resize(280, 16);
            // No Max is set here, so the caption shows Value itself.
            b.GetCaption = [&b] { return QStringLiteral("%1%").arg(b.Value); };
          },
          [](LscrollClass& b) { b.SetPosition(100); });
      out.emplace_back(QStringLiteral("LscrollClass"), s.grab());
    }
    {
      Sheet s;
      // Each check box is drawn off and on, once bare and once with a white caption.
      for (bool on : {false, true}) {
        s.add<GF_CheckClass>([=](GF_CheckClass& c) {
          c.resize(16, 12);
          c.Value = on;
        });
        s.add<GF_CheckClass>([=](GF_CheckClass& c) {
          c.resize(90, 20);
          c.Value = on;
          c.fcolor = 0xFFFFFF;
          c.Caption = QStringLiteral("Reset");
        });
      }
      out.emplace_back(QStringLiteral("GF_CheckClass"), s.grab());
    }
    return out;
  }
};

TEST_F(CanvasControlsGallery, EveryControlInSeveralStates) {
  usePictures();
  for (const auto& [name, img] : renderAll()) {
    EXPECT_FALSE(img.isNull()) << name.toStdString();
    // Written to controls-<class>.png, with a density suffix on screens scaled above 1.
    saveScreen(img, QStringLiteral("controls-") + name);
  }
}

TEST_F(CanvasControlsGallery, EveryControlStillPaintsWithoutPictures) {
  // A new empty folder means every picture lookup finds nothing; the test only asks that each
  // sheet still yields a non-null grab.
  usePictures(QString::fromStdString(zidtest::makeTempDir("no-pictures")));
  for (const auto& [name, img] : renderAll()) EXPECT_FALSE(img.isNull()) << name.toStdString();
}

}  // namespace
