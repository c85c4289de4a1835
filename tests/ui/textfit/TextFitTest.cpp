// Every text the editor writes into its windows fits the control that shows
// it: the editor is started as main() starts it, every window is opened
// through the call the editor makes, and every label, button, check box,
// header section, list cell, combo box entry, field and drawn caption is
// measured with its font's metrics against the room its widget gives it.
// Drawn controls fit their texts through ControlFonts, which tells its hook of
// any editor text it could not fit; the windows are rendered so that every
// one of them paints. Only the user's own data may be cut.
//
// The test runs twice (tests/CMakeLists.txt), on a 1920 x 1080 screen that
// the offscreen platform takes from a screen description: once at one device
// pixel a pixel and once at two, as on a high-density display. At two the
// windows keep their logical sizes and fonts their pixel sizes, while every
// window is painted into a backing store, and every drawn control into its
// buffers, of twice the pixels; the test checks that the windows it measures
// really render at that ratio.

#include <gtest/gtest.h>

#include <QPointer>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QtMath>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <memory>

#include "model/core/A_____A.h"
#include "model/midi/Midi_Module.h"
#include "port/FakeMidiBackend.h"
#include "port/MidiOutputQueue.h"
#include "port/Midi_OSX_Module.h"
#include "support/Screens.h"
#include "support/ScriptedDialogs.h"
#include "ui/banks/CatLabel.h"
#include "ui/banks/IntroCon.h"
#include "ui/banks/MBANK.h"
#include "ui/controls/ControlFonts.h"
#include "ui/app/App.h"
#include "ui/app/WindowHooks.h"
#include "model/core/ZZZZA.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/program/Rodo_Program.h"
#include "ui/banks/BankLists.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/resources/FactoryBanks.h"
#include "ui/generator/AddToWin.h"
#include "ui/generator/Gene.h"
#include "ui/generator/MousePad.h"
#include "ui/generator/S_H.h"
#include "ui/generator/SndGen.h"
#include "ui/menus/MessageBoxes.h"
#include "ui/midi/MIDI_IO.h"
#include "ui/midi/VPiano.h"
#include "ui/phantom/PhanSnd.h"
#include "ui/resources/ResourcePath.h"
#include "ui/tools/RenWin.h"
#include "ui/tools/SPA.h"
#include "ui/tools/WriteSnd.h"
#include "ui/tools/uBank.h"
#include "ui/transfer/About.h"
#include "ui/transfer/M_REC.h"
#include "ui/transfer/M_TRN.h"
#include "ui/transfer/M_UP.h"
#include "ui/transfer/MsgTr.h"
#include "ui/transfer/OS_Firmware340.h"
#include "ui/transfer/RavevUzur.h"
#include "ui/transfer/RenWinE.h"
#include "ui/transfer/SmRodo.h"
#include "ui/transfer/StatWin.h"
#include "ui/views/classic/AdvCont.h"
#include "ui/views/classic/BandC.h"
#include "ui/views/classic/MoonLG.h"
#include "ui/views/classic/RodoBarClass.h"
#include "ui/views/expert/MMAIN.h"

namespace {

// One widget whose text does not fit.
struct Cut {
  QString where, text;
  int need = 0, room = 0;
};

QString pathOf(const QWidget* w, const QWidget* top) {
  QStringList parts;
  for (const QWidget* p = w; p && p != top; p = p->parentWidget())
    parts.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
  return parts.join('/');
}

// Blanks at the end of a text show nothing.
QString trimmedEnd(QString t) {
  while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
  return t;
}

// The text as shown: mnemonic markers removed.
QString shownText(QString t) {
  t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  t.remove('&');
  t.replace(QChar(1), QChar('&'));
  return t;
}

class Walker {
 public:
  Walker(QWidget* window, const QString& name, const QStringList& userData)
      : window_(window), name_(name), userData_(userData) {}

  std::vector<Cut> cuts;

  void walk() {
    check(window_);
    for (QWidget* w : window_->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(window_) && w != window_) continue;
      // A widget put out of its parent's area (as some designs park one) is not seen.
      if (w->parentWidget() && !w->geometry().intersects(w->parentWidget()->rect())) continue;
      check(w);
    }
  }

 private:
  QWidget* window_;
  QString name_;
  QStringList userData_;

  bool isUserData(const QWidget* w, const QString& extra = QString()) const {
    const QString path = pathOf(w, window_) + extra;
    for (const QString& u : userData_)
      if (path.endsWith(u)) return true;
    return false;
  }

  void report(const QWidget* w, const QString& text, int need, int room, const QString& extra = QString()) {
    if (need <= room) return;
    if (isUserData(w, extra)) return;
    for (const Cut& c : cuts)
      if (c.where.endsWith(pathOf(w, window_) + extra) && c.text == text) return;  // one report a text
    cuts.push_back({name_ + ": " + pathOf(w, window_) + extra, text, need, room});
  }

  void check(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return label(l);
    if (auto* h = qobject_cast<QHeaderView*>(w)) return header(h);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return button(b);
    if (auto* t = qobject_cast<QTabBar*>(w)) return tabs(t);
    if (auto* g = qobject_cast<QGroupBox*>(w)) return group(g);
    if (auto* v = qobject_cast<QAbstractItemView*>(w)) return cells(v);
    if (auto* c = qobject_cast<QComboBox*>(w)) return combo(c);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return field(e);
  }

  // Every entry a combo box offers is shown in its field once chosen.
  void combo(QComboBox* c) {
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = c->isEditable();
    const QRect room = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
    const QFontMetricsF fm(c->font());
    for (int i = 0; i < c->count(); ++i) {
      const QString text = trimmedEnd(c->itemText(i));
      if (text.isEmpty()) continue;
      report(c, text, qCeil(fm.horizontalAdvance(text) - 0.01), room.width());
    }
  }

  // A field's text, as the field shows it without scrolling.
  void field(QLineEdit* e) {
    const QString text = trimmedEnd(e->text());
    if (text.isEmpty() || e->echoMode() != QLineEdit::Normal) return;
    QStyleOptionFrame o;
    o.initFrom(e);
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    const QMargins m = e->textMargins();
    const int room = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).width() - m.left() - m.right() - 4;
    report(e, text, qCeil(QFontMetricsF(e->font()).horizontalAdvance(text) - 0.01), room);
  }

  // Whether the ink of one line of text, laid out in box by alignment, stays
  // within the widget's height (painting is clipped to the widget).
  void inkHeight(const QWidget* w, const QFontMetricsF& fm, const QString& text, const QRectF& box, Qt::Alignment a,
                 int lines = 1) {
    const qreal textHeight = fm.height() * lines;
    qreal top = box.top() + (box.height() - textHeight) / 2;
    if (a & Qt::AlignTop) top = box.top();
    if (a & Qt::AlignBottom) top = box.bottom() - textHeight;
    const QRectF ink = fm.tightBoundingRect(text);
    const qreal inkTop = top + fm.ascent() + ink.top();
    const qreal inkBottom = top + fm.height() * (lines - 1) + fm.ascent() + ink.bottom();
    const int over = qCeil(std::max(-inkTop, inkBottom - w->height()) - 0.5);
    report(w, text, w->height() + over, w->height(), QStringLiteral(" (height)"));
  }

  void label(QLabel* l) {
    if (l->text().isEmpty() || !l->pixmap().isNull()) return;
    QString text = l->text();
    const bool rich = l->textFormat() == Qt::RichText ||
                      (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
      QTextDocument doc;
      doc.setDefaultFont(l->font());
      doc.setHtml(text);
      text = doc.toPlainText();
    }
    text = shownText(text);
    const QFontMetricsF fm(l->font());
    QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0) indent = QFontMetrics(l->font()).horizontalAdvance(QChar('x')) / 2;
    if (indent > 0) cr.setWidth(cr.width() - indent);
    if (l->wordWrap()) {
      const QRect need =
          QFontMetrics(l->font()).boundingRect(QRect(0, 0, cr.width(), 100000), Qt::TextWordWrap | l->alignment(), text);
      report(l, text, need.height(), cr.height(), QStringLiteral(" (lines)"));
      for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        report(l, word, qCeil(fm.horizontalAdvance(word)), cr.width());
      return;
    }
    const QStringList lines = text.split('\n');
    for (const QString& line : lines) {
      const QString shown = trimmedEnd(line);
      if (shown.isEmpty()) continue;
      report(l, shown, qCeil(fm.horizontalAdvance(shown) - 0.01), cr.width());
    }
    if (lines.size() == 1) inkHeight(l, fm, trimmedEnd(text), cr, l->alignment());
  }

  void button(QAbstractButton* b) {
    const QString text = trimmedEnd(shownText(b->text()));
    if (text.trimmed().isEmpty()) return;
    if (auto* t = qobject_cast<QToolButton*>(b); t && t->toolButtonStyle() == Qt::ToolButtonIconOnly) return;
    const QFontMetricsF fm(b->font());
    QStyle* s = b->style();
    QRect room = b->rect();
    if (auto* p = qobject_cast<QPushButton*>(b)) {
      QStyleOptionButton o;
      o.initFrom(p);
      o.text = b->text();
      o.icon = b->icon();
      o.iconSize = b->iconSize();
      if (p->isFlat()) o.features |= QStyleOptionButton::Flat;
      room = s->subElementRect(QStyle::SE_PushButtonContents, &o, p);
      if (!b->icon().isNull()) room.setWidth(room.width() - b->iconSize().width() - 4);
    } else if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
      QStyleOptionButton o;
      o.initFrom(b);
      o.text = b->text();
      const bool check = qobject_cast<QCheckBox*>(b) != nullptr;
      room = s->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, b);
    }
    report(b, text, qCeil(fm.horizontalAdvance(text) - 0.01), room.width());
    inkHeight(b, fm, text, room, Qt::AlignVCenter);
  }

  void header(QHeaderView* h) {
    if (!h->model()) return;
    for (int i = 0; i < h->count(); ++i) {
      if (h->isSectionHidden(i) || h->sectionSize(i) == 0) continue;
      const QString text = h->model()->headerData(i, h->orientation(), Qt::DisplayRole).toString();
      if (text.isEmpty()) continue;
      QStyleOptionHeader o;
      o.initFrom(h);
      o.section = i;
      o.text = text;
      o.fontMetrics = QFontMetrics(h->font());
      const int need = h->style()->sizeFromContents(QStyle::CT_HeaderSection, &o, QSize(), h).width();
      // What lies beyond the header's visible area is cut too.
      const int left = h->sectionViewportPosition(i);
      const int room = std::min(left + h->sectionSize(i), h->viewport()->width()) - left;
      report(h, text, need, room, QStringLiteral("[%1]").arg(i));
    }
  }

  void tabs(QTabBar* t) {
    for (int i = 0; i < t->count(); ++i) {
      const QString text = shownText(t->tabText(i));
      const int need = QFontMetrics(t->font()).horizontalAdvance(text) +
                       t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
      report(t, text, need, t->tabRect(i).width(), QStringLiteral("[%1]").arg(i));
    }
  }

  void group(QGroupBox* g) {
    const QString text = shownText(g->title());
    if (text.isEmpty()) return;
    report(g, text, QFontMetrics(g->font()).horizontalAdvance(text), g->width());
  }

  void cells(QAbstractItemView* v) {
    QAbstractItemModel* m = v->model();
    if (!m) return;
    const int rows = std::min(m->rowCount(), 200);
    for (int c = 0; c < m->columnCount(); ++c) {
      for (int r = 0; r < rows; ++r) {
        const QModelIndex i = m->index(r, c);
        const QRect rect = v->visualRect(i);
        if (rect.width() <= 0) continue;  // a hidden column
        const QString text = trimmedEnd(i.data(Qt::DisplayRole).toString());
        if (text.isEmpty()) continue;
        const QVariant f = i.data(Qt::FontRole);
        const QFontMetricsF fm(f.isValid() ? f.value<QFont>() : v->font());
        const int margin = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
        const int need = qCeil(fm.horizontalAdvance(text) - 0.01) + 2 * margin;
        // What lies beyond the list's visible area is cut too.
        const int room = std::min(rect.right(), v->viewport()->width() - 1) - rect.left() + 1;
        report(v, text, need, room, QStringLiteral("[column %1]").arg(c));
      }
    }
  }
};

// Runs check on the modal window that opens while open() runs, then closes it.
void whileModal(const std::function<void()>& open, const std::function<void(QWidget*)>& check) {
  bool seen = false;
  QTimer t;
  t.setInterval(10);
  QObject::connect(&t, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (!m || seen) return;
    seen = true;
    check(m);
    if (auto* d = qobject_cast<QDialog*>(m)) d->done(QDialog::Rejected);
    else m->close();
  });
  t.start();
  open();
  EXPECT_TRUE(seen) << "no modal window opened";
}

struct WindowCase {
  QString name;
  // Opens the window and hands it (each, when it opens several) to the check.
  std::function<void(const std::function<void(QWidget*)>& check)> open;
  // Ends of widget paths whose text is the user's data and may be cut.
  QStringList userData;
};

class TextFit : public ::testing::Test {
 protected:
  void SetUp() override {
    ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
    // An instrument on a MIDI connection of the test's own.
    Midi_OSX_Module::SetBackendFactory([] {
      auto f = std::make_unique<FakeMidiBackend>();
      f->destinationNames = {"Synth:in"};
      f->sourceNames = {"Synth:out"};
      return f;
    });
    WindowHooks::InstallModelSeams();
    dialogs.install();  // the questions and notes the start-up asks go to the script
    app = std::make_unique<App>();
    app->Event_Open();
    connectInstrument();
    app->MakeDefaultView();
    QApplication::processEvents();
  }
  void TearDown() override {
    MBANK::release();
    app.reset();
    Midi_OSX_Module::KillMidi_OSX();
    Midi_OSX_Module::SetBackendFactory(nullptr);
    ResourcePath::setFolder(QString());
  }
  // The instrument's ports chosen, as MIDI Setup leaves them.
  static void connectInstrument() {
    Midi_OSX_Module::KillMidi_OSX();
    std::filesystem::remove(Midi_Module::SettingsPath());
    Midi_Module::MIDI_OUT_STRING = "Synth:in";
    Midi_Module::MIDI_IN_STRING = "Synth:out";
    Midi_OSX_Module::Initialize_Midi_OSX();
    if (MidiOutputQueue* q = Midi_OSX_Module::Output()) q->setPace(1e7, 1e6);
  }
  zidtest::ScriptedDialogs dialogs;
  std::unique_ptr<App> app;
};

TEST_F(TextFit, EveryWindowsTextsFitTheirControls) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_GE(screen->availableGeometry().width(), 1920)
      << "run on the design screen: QT_QPA_PLATFORM=offscreen:configfile=tests/ui/textfit/screen-1x.json";
  const bool twice = screen->devicePixelRatio() > 1.5;
  const QString suffix = twice ? QStringLiteral("@2x") : QString();

  MBANK* bank = MBANK::instance();
  // Realistic contents: a factory bank in the current bank, its first row picked.
  ASSERT_TRUE(FactoryBanks::Load_Rodo_Factory(0));
  bank->PrGrid->selectViewRows({0});
  bank->Change_BankSelection(0);
  // Program 51 (its name's halves are among the widest of the bank) as the instrument sends its panel.
  RODO_Midi_Module::Panel_Dump(*A_____A.RODO_PRG[0][50]->DATA);
  QApplication::processEvents();

  const std::vector<WindowCase> windows = {
      {"bank window",
       [&](auto check) {
         // The current category's label is bold.
         QTest::mouseClick(bank->CatN[0], Qt::LeftButton);
         check(bank);
       },
       {"PrGrid[column 1]", "LbGrid[column 1]"}},
      {"splash",
       [&](auto check) {
         bank->IntroPanel->ShowIntro(bank->Canvas->width(), bank->Canvas->height());
         check(bank);
         bank->IntroPanel->HideMe();
       },
       {"PrGrid[column 1]", "LbGrid[column 1]"}},
      {"classic view",
       [](auto check) {
         QPointer<MoonLG> w = MoonLG::open();
         QApplication::processEvents();
         QTest::mouseClick(w->MoonBarC, Qt::LeftButton, Qt::NoModifier, QPoint(600, 10));
         for (int tick = 0; tick < 20 && !w->AdvC->isVisible(); ++tick) w->tTimer_Action();
         EXPECT_TRUE(w->AdvC->isVisible());
         check(w);
         check(BandC::ShowFor(w, w->MoonC));
       },
       {}},
      {"expert view", [&](auto check) { check(MMAIN::open(bank)); }, {}},
      {"midi setup",
       [](auto check) {
         MidiHooks.showMidiSetup();
         check(MIDI_IO::instance());
       },
       {}},
      {"v-piano",
       [](auto check) {
         VPiano::Show();
         check(VPiano::instance());
       },
       {}},
      {"receive",
       [&](auto check) {
         connectInstrument();
         M_REC::ShowWindow(false);
         QPointer<M_REC> w = M_REC::current();
         check(w);
         // No instrument answers: the receive stops and says where, on the status line.
         w->HScroll1->setValue(0);
         QTest::mouseClick(w->StartCom, Qt::LeftButton);
         EXPECT_TRUE(QTest::qWaitFor([] { return !A_____A.Receive_ON; }, 30000));
         EXPECT_TRUE(w->Stat->text().startsWith("No answer from Duvedid")) << w->Stat->text().toStdString();
         check(w);
       },
       {}},
      {"transmit", [](auto check) { M_TRN::ShowWindow(); check(M_TRN::current()); }, {}},
      {"update sender", [](auto check) { check(M_UP::ShowWindow()); }, {}},
      {"transfer note", [&](auto check) { check(MsgTr::Show(bank, QStringLiteral("Transmitting... 2"))); }, {}},
      {"update chooser",
       [](auto check) {
         check(OS_Firmware340::ShowWindow());
         check(OS_FirmwareEdition::ShowWindow("KBD"));
         check(OS_FirmwareEdition::ShowWindow("RME"));
       },
       {}},
      {"about box", [](auto check) { check(About::ShowWindow()); }, {}},
      {"status strip",
       [](auto check) {
         StatWin::Show(QStringLiteral("Note Velocity: 127"));
         check(StatWin::current());
       },
       {}},
      {"small panel", [](auto check) { check(SmRodo::ShowMe()); }, {}},
      {"program name box", [](auto check) { check(RenWinE::ShowMe("MMAIN", "Fat Bass", "Sweep", {})); }, {}},
      {"preset list viewer", [](auto check) { check(RavevUzur::ShowMe()); }, {}},
      {"bank loader",
       [](auto check) {
         whileModal([] { ZZZZA.Load_Rodo_Loader_File(ResourcePath::file("CobaltGlow.mvr").toStdString()); },
                    check);
       },
       {"LDbank[column 1]"}},
      {"phantom banks",
       [](auto check) {
         PhanSnd::ShowMe();
         PhanSnd& w = PhanSnd::instance();
         check(&w);
         QTest::mouseClick(w.Tab12, Qt::LeftButton);  // the factory list
         check(&w);
         // A factory bank chosen: its programs.
         const QRect row = w.FacList->visualRect(w.FacList->model()->index(0, 1));
         QTest::mouseClick(w.FacList->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
         EXPECT_GT(w.FPrGrid->rowCount(), 0);
         check(&w);
       },
       {}},
      {"rename",
       [&](auto check) {
         check(RenWin::ShowMe("MBANKB", "Fat Bass Sweep", 0, bank));
         RenWin::instance()->close();
         check(RenWin::ShowMe("MBANKL", "Fat Bass Sweep", 0, bank));
       },
       {}},
      {"single parameter adjustment",
       [](auto check) {
         BankWindowHooks.showSingleParameterAdjustment();
         check(SPA::instance());
       },
       {}},
      {"write panel", [&](auto check) { check(WriteSnd::WriteEdits(bank)); }, {}},
      {"bank select", [](auto check) { check(uBank::showBankSelect()); }, {}},
      {"generator",
       [](auto check) {
         SndGen::ShowGen(false);
         check(SndGen::instance());
       },
       {}},
      {"morpher",
       [](auto check) {
         SndGen::ShowGen(true);
         check(SndGen::instance());
       },
       {"mLabelT", "mLabelB"}},
      {"x-y pad",
       [](auto check) {
         MousePad::ShowXYPad();
         check(MousePad::instance());
       },
       {}},
      {"rivoV", [](auto check) { whileModal([] { S_H::Show_rivoV(); }, check); }, {}},
      {"genetics",
       [](auto check) {
         Gene::Show_generator();
         check(&Gene::instance());
       },
       {}},
      {"add to librarian",
       [](auto check) {
         check(AddToWin::AddToLib(A_____A.RODO_PRG[0][0]));
         check(AddToWin::AddToSnap(A_____A.RODO_PRG[0][0]));
       },
       {}},
      {"note box", [&](auto check) { check(MesX::showNote(QStringLiteral("File not loaded"), bank)); }, {}},
      {"question box",
       [&](auto check) {
         Mes_Q box(bank);
         box.Label->setText(QStringLiteral("Are you sure you want to exit?"));
         whileModal([&] { box.ask(); }, check);
         MesQ small(bank);
         small.Label->setText(QStringLiteral("Overwrite the selected presets?"));
         whileModal([&] { small.ask(); }, check);
       },
       {}},
  };

  std::vector<Cut> cuts;
  // The texts that the drawn controls paint are measured where they are painted.
  QString current;
  ControlFonts::TextCut = [&](const QString& text, qreal need, qreal room) {
    for (const Cut& c : cuts)
      if (c.where == current + ": drawn" && c.text == text) return;
    cuts.push_back({current + ": drawn", text, qCeil(need), qFloor(room)});
  };
  for (const WindowCase& c : windows) {
    SCOPED_TRACE(c.name.toStdString());
    current = c.name;
    int shownWindows = 0;
    c.open([&](QWidget* w) {
      ++shownWindows;
      QApplication::processEvents();
      if (twice) {
        EXPECT_EQ(w->devicePixelRatioF(), 2.0);
        EXPECT_EQ(w->grab().devicePixelRatio(), 2.0);
      }
      w->grab();  // every drawn control paints
      Walker walker(w, c.name, c.userData);
      walker.walk();
      cuts.insert(cuts.end(), walker.cuts.begin(), walker.cuts.end());
      const QString number = shownWindows > 1 ? QStringLiteral("-%1").arg(shownWindows) : QString();
      zidtest::saveScreen(w, "textfit-" + QString(c.name).replace(' ', '-') + number + suffix + ".png");
    });
    // Each window is looked at alone: every window but the bank window closes.
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t != bank && t->isVisible()) t->close();
    QApplication::processEvents();
  }
  ControlFonts::TextCut = nullptr;
  for (const Cut& c : cuts)
    ADD_FAILURE() << c.where.toStdString() << ": \"" << c.text.toStdString() << "\" needs " << c.need
                  << " px, has " << c.room;
}

}  // namespace
