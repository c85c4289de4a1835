// Pictures of the list, envelope, LED and MIDI set-up widgets in several
// states, written to build/screens/controls-<class>.png for a look; and every
// one of them painting without any picture file.

#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <vector>

#include "IndicatorWidgetsSupport.h"
#include "model/core/Module_New_Module.h"
#include "model/core/VdrVirClass.h"
#include "support/MidiState.h"
#include "support/TestEnv.h"
#include "ui/controls/EnvClass.h"
#include "ui/controls/LedCheckClass.h"
#include "ui/controls/LedCheckClassLb.h"
#include "ui/controls/MChannelClass.h"
#include "ui/controls/MIDIIndicator.h"
#include "ui/controls/MSButton.h"
#include "ui/controls/VdrGridCont.h"
#include "ui/controls/msCheckClass.h"
#include "ui/resources/Pictures.h"
#include "ui/resources/ResourcePath.h"

namespace {

// A surface of the given size with the widgets made by build() on it.
struct IndicatorSheet {
  // Parent of every widget on the sheet; it fills its own background with the palette's window
  // colour before they paint.
  QWidget host;
  explicit IndicatorSheet(QSize size) {
    host.resize(size);
    host.setAutoFillBackground(true);
    QPalette p = host.palette();
    p.setColor(QPalette::Window, QColor(0x33, 0x36, 0x3a));
    host.setPalette(p);
  }
  // Shows the sheet, waits until it is exposed and drains pending events so every child has
  // painted, then grabs the window as an image.
  QImage shot() {
    host.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    QCoreApplication::processEvents();
    return host.grab().toImage();
  }
};

// Column 0 gives a bank letter and a three-digit 1-based number, e.g. row 130 gives "B:003"; any
// other column cycles the nine names by row, so row 130 gives "Soft Keys".
QString gridCaption(int row, int col) {
  static const char* names[] = {"Warm Strings", "Bass Drive", "Glass Pad", "Sync Lead", "Brass Stab",
                                "Soft Keys",    "Noise Sweep", "Pluck",    "Vox Choir"};
  if (col == 0) return QStringLiteral("%1:%2").arg(QChar('A' + row / 128)).arg(row % 128 + 1, 3, 10, QLatin1Char('0'));
  return QString::fromLatin1(names[row % 9]);
}

// Stores four consecutive parameters from base, each level times 512.
void setEnvelope(int base, int a, int d, int s, int r) {
  Module_New_Module::StoreParam(base, a * 512, ParamOrigin::Program, false);
  Module_New_Module::StoreParam(base + 1, d * 512, ParamOrigin::Program, false);
  Module_New_Module::StoreParam(base + 2, s * 512, ParamOrigin::Program, false);
  Module_New_Module::StoreParam(base + 3, r * 512, ParamOrigin::Program, false);
}

// Every widget of this family, in several states, on one sheet per class.
std::vector<std::pair<QString, QImage>> renderAll() {
  std::vector<std::pair<QString, QImage>> out;
  // Resets the MIDI state so the envelope parameters start from a known table.
  zidtest::resetMidiState();
  {
    IndicatorSheet s({560, 200});
    setEnvelope(37, 30, 40, 80, 60);
    setEnvelope(41, 0, 127, 127, 127);
    // f and z read the envelope from base 37 and v and z from base 41, which has zero attack and
    // full decay, sustain and release.
    auto* f = new EnvClass(&s.host, 0);
    f->move(10, 10);
    auto* v = new EnvClass(&s.host, 1);
    v->move(290, 10);
    auto* d = new EnvClass(&s.host, 0);  // dragging: the readout shows
    d->move(10, 100);
    // Open and ReadParams place the points before MouseDown, so the press lands on point 2's
    // handle and starts a drag without a mouse event.
    d->Open();
    d->ReadParams();
    d->MouseDown(d->XX[2] + d->Eleft, d->YY[2] + d->ETop);
    auto* z = new EnvClass(&s.host, 1);
    z->move(290, 100);
    (void)z;
    out.emplace_back("EnvClass", s.shot());
    // The shot is taken by now, so table 41 is zeroed only for what runs after this sheet.
    setEnvelope(41, 0, 0, 0, 0);
  }
  {
    IndicatorSheet s({900, 240});
    // Pairs of row count and selected row: a full bank with no selection, a full bank with row 3
    // in a taller list, five rows with row 1, and an empty list.
    const std::vector<std::pair<int, int>> setups = {{128, -1}, {128, 3}, {5, 1}, {0, -1}};
    int x = 10;
    for (const auto& [rows, sel] : setups) {
      auto* g = new VdrGridCont(&s.host);
      g->Style = 1;
      g->GetCaption = gridCaption;
      g->setGeometry(x, 10, 210, rows == 128 && sel == 3 ? 222 : 154);
      g->Open();
      g->Rows = rows;
      g->ResetTopIndex();
      g->Row = sel;
      // Both steps run only when sel is 3: the list scrolls to 40 and then row 42 is selected.
      if (sel == 3) g->SetPosition(40), g->Row = 42;
      x += 220;
    }
    out.emplace_back("VdrGridCont", s.shot());
  }
  {
    IndicatorSheet s({300, 70});
    // Caption and on state per box; the last box has no caption.
    const std::vector<std::pair<QString, bool>> states = {{"Auto Audition", true}, {"Auto Audition", false}, {"", true}};
    int y = 5;
    for (const auto& [cap, on] : states) {
      auto* b = new LedCheckClass(&s.host);
      b->setGeometry(10, y, 140, 20);
      b->Caption = cap;
      b->Value = on;
      y += 22;
    }
    out.emplace_back("LedCheckClass", s.shot());
  }
  {
    IndicatorSheet s({300, 60});
    auto* a = new LedCheckClassLb(&s.host);
    a->setGeometry(10, 5, 150, 14);
    a->Caption = "Use Loaded Data";
    a->tSize = 10;
    a->Value = true;
    auto* b = new LedCheckClassLb(&s.host);
    b->setGeometry(10, 25, 150, 16);
    b->Caption = "Auto Audition";
    b->tSize = 10;
    // c keeps every default: no caption, unlit, default text size.
    auto* c = new LedCheckClassLb(&s.host);
    c->setGeometry(170, 5, 40, 16);
    out.emplace_back("LedCheckClassLb", s.shot());
  }
  {
    IndicatorSheet s({80, 30});
    auto* a = new msCheckClass(&s.host);
    a->move(5, 5);
    a->mValue = true;
    auto* b = new msCheckClass(&s.host);
    b->move(40, 5);
    out.emplace_back("msCheckClass", s.shot());
  }
  {
    IndicatorSheet s({620, 70});
    const QString caps[] = {"MIDI PORTS", "MIDI IN - KEYBOARD CONTROLLER", ""};
    for (int i = 0; i < 3; ++i) {
      auto* b = new MSButton(&s.host);
      // Three columns 201 pixels apart; the top row uses style 16 throughout.
      b->setGeometry(1 + 201 * i, 10, 198, 16);
      b->Style = 16;
      b->FontSize = 12;
      b->Caption = caps[i];
      auto* d = new MSButton(&s.host);  // held down, and the style-18 face
      d->setGeometry(1 + 201 * i, 40, 198, 16);
      d->Style = i == 2 ? 18 : 16;
      d->Caption = caps[i];
      // Opening resets Down, so the held state is set from OpenMe, which comes after that reset;
      // the style-18 button (i = 2) stays up.
      QObject::connect(d, &MSButton::OpenMe, d, [d, i] { d->Down = i != 2; });
    }
    out.emplace_back("MSButton", s.shot());
  }
  {
    IndicatorSheet s({160, 40});
    auto* a = new MIDIIndicator(&s.host);
    a->setGeometry(5, 5, 156, 16);
    auto* b = new MIDIIndicator(&s.host);
    b->setGeometry(5, 22, 156, 16);
    // Only b is triggered, so the shot has one dark and one lit indicator.
    b->Trigger_IN();
    b->Trigger_OUT();
    out.emplace_back("MIDIIndicator", s.shot());
    // The lamp timers are stopped once the shot is taken.
    b->Timer_IN->stop();
    b->Timer_OUT->stop();
  }
  {
    IndicatorSheet s({250, 30});
    auto* a = new MChannelClass(&s.host);
    a->move(5, 5);
    // a shows channel 0 as "Channel 1"; b is left with no caption.
    a->SetChannel(0);
    auto* b = new MChannelClass(&s.host);
    b->move(125, 5);
    out.emplace_back("MChannelClass", s.shot());
  }
  // Clears the parameter table the envelope sheets filled.
  Module_New_Module::reset();
  return out;
}

// The shots land in the screens folder, one file per widget class.
TEST(IndicatorGallery, EveryWidgetIsRenderedForALook) {
  for (const auto& [name, img] : renderAll()) {
    ASSERT_FALSE(img.isNull()) << name.toStdString();
    // On a screen of twice the pixel density the pictures get their own names.
    const QString suffix = img.devicePixelRatio() > 1.0 ? QStringLiteral("@2x") : QString();
    EXPECT_TRUE(img.save(indicatortest::screenPath("controls-" + name + suffix))) << name.toStdString();
  }
}

TEST(IndicatorGallery, WithAnEmptyResourcesFolderEveryWidgetStillPaints) {
  // Pointing the resources at a new empty folder and dropping the cached pictures makes every
  // picture lookup fail from here on.
  ResourcePath::setFolder(QString::fromStdString(zidtest::makeTempDir("noart")));
  Pictures::forgetAll();
  EXPECT_EQ(_x_EnvBk::EnvBk(), nullptr);
  const auto shots = renderAll();
  // One image per sheet: eight sheets, each painted without a picture file.
  EXPECT_EQ(shots.size(), 8u);
  // The default folder is restored and the cache dropped again, so later tests load the real
  // pictures.
  ResourcePath::setFolder(QString());
  Pictures::forgetAll();
}

}  // namespace
