/*
 * Runs the morph panel. Picking programs A and B in the two lists copies them into the filters
 * panel's model, GEN_OBJ, and runs Morph_Function on it. Moving the scroll then sends the program
 * of that step from NG::Morphers as the edit and redraws the graph into MBUF, which GraphCanvas
 * shows. Add and Write act on NG::EVL_EDIT, the last step sent.
 */
#include "ui/generator/MorpherCont.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <functional>

#include "model/core/A_____A.h"
#include "model/core/GonotGuard.h"
#include "model/generator/GeneratParClass.h"
#include "model/generator/New_Generat_Module.h"
#include "model/program/Rodo_Program.h"
#include "ui/controls/ControlFonts.h"
#include "ui/controls/VdrGridCont.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/core/ModelBridge.h"
#include "ui/generator/AddToWin.h"
#include "ui/generator/GenFilters_cont.h"
#include "ui/generator/MorphGraph.h"
#include "ui/generator/PadControl.h"

namespace NG = New_Generat_Module;

namespace {

constexpr int kGraphWidth = 607, kGraphHeight = 130;

// The graph's canvas: shows the panel's off-screen graph picture.
class GraphCanvas : public QWidget {
 public:
  GraphCanvas(QWidget* parent, std::function<void(QPainter&)> paint) : QWidget(parent), m_paint(std::move(paint)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    m_paint(g);
  }

 private:
  std::function<void(QPainter&)> m_paint;
};

QString sourceCaption(int index) { return index == 11 ? QStringLiteral("By Category") : GenControls::bankCaption(index); }

QString trimmedName(const std::string& name) {
  const auto first = name.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // The code trims surrounding spaces, so "  Pad  " shows as "Pad" and an all-space name shows as
  // empty.
  return ModelBridge::shownText(name.substr(first, name.find_last_not_of(' ') - first + 1));
}

QLabel* makeSummary(QWidget* parent, const char* name, int y) {
  auto* l = new QLabel("Morph", parent);
  l->setObjectName(name);
  l->setGeometry(232, y, 163, 16);
  QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  f.setPixelSize(12);
  f.setBold(true);
  l->setFont(f);
  l->setStyleSheet("QLabel { color: #F7F7F7; background: transparent; }");
  return l;
}

}  // namespace

MorpherCont::MorpherCont(QWidget* parent) : QWidget(parent) {
  setGeometry(32, 32, 1012, 632);
  setFocusPolicy(Qt::NoFocus);

  m_gft = new GenFilters_cont(this);
  m_gft->setObjectName("GFT");
  m_gft->setGeometry(628, 28, 383, 620);

  m_static2 = new QLabel("Use Controller:", this);
  m_static2->setObjectName("StaticText2");
  m_static2->setGeometry(362, -51, 82, 20);

  m_scr = GenControls::makeScroll(this);
  m_scr->setObjectName("SCR");
  m_scr->setGeometry(172, 150, 280, 16);
  m_scr->Max = 100;
  m_scr->Orient = 1;
  m_scr->LargeChange = 10;
  m_scr->Value = 0;
  m_scr->GetCaption = [this] { return QString::number(m_scr->Value) + " %"; };

  auto makeSource = [this](bool a, int index, int x, int y, int w) {
    GenButton* b =
        GenControls::makeSourceButton(this, a ? "BUT_A" : "BUT_B", QRect(x, y, w, 18), sourceCaption(index));
    connect(b, &GenButton::Changed, this, [this, a, index] { GenControls::fillProgramList(*(a ? m_prgA : m_prgB), index); });
    (a ? m_butA : m_butB)[static_cast<size_t>(index)] = b;
  };
  for (bool a : {true, false}) {
    const int x0 = a ? 10 : 407;
    // Four source buttons sit 53 px apart at y 174 and three more at y 195, so button 5 stands at
    // x0+53, y 195. "By Category" takes index 11.
    for (int i = 0; i < 7; ++i) makeSource(a, i, x0 + 53 * (i % 4), i < 4 ? 174 : 195, 50);
    makeSource(a, 11, x0, 216, 80);
  }

  for (bool a : {true, false}) {
    VdrGridCont* grid = GenControls::makeProgramList(this, a ? "PrGA" : "PrGB", QRect(a ? 10 : 407, 245, 210, 222));
    connect(grid, &VdrGridCont::ValueChanged, this, [this, a](int) {
      // A lit Reset box jumps the morph to the pure program: 0 for a new A, 100 for a new B.
      // Otherwise the morph keeps the current step.
      if (a)
        SetPrograms(m_resetM->Value ? 0 : static_cast<int>(m_scr->Value));
      else
        SetPrograms(m_resetD->Value ? 100 : static_cast<int>(m_scr->Value));
    });
    (a ? m_prgA : m_prgB) = grid;
  }

  m_pad = new PadControl(this);
  m_pad->setObjectName("PadC");
  m_pad->setGeometry(223, 245, 180, 380);

  for (bool a : {true, false}) {
    GenCheck* box = new GenCheck(this);
    box->setObjectName(a ? "ResetMBut" : "ResetDBut");
    box->setGeometry(a ? 155 : 551, 218, 64, 13);
    box->GroupType = 1;
    box->fcolor = 0xFFFFFF;
    box->tSize = 11;
    (a ? m_resetM : m_resetD) = box;
  }

  m_add = GenControls::makeButton(this);
  m_add->setObjectName("BUT_ADD1");
  m_add->setGeometry(628, 4, 92, 16);
  connect(m_add, &GenButton::OpenMe, m_add, [this] { m_add->SetMe("Add to Lib", 9999, 202); });
  connect(m_add, &GenButton::Changed, this, &MorpherCont::BUT_ADD1_Changed);
  m_write = GenControls::makeButton(this);
  m_write->setObjectName("BUT_WRITE1");
  m_write->setGeometry(723, 4, 92, 16);
  connect(m_write, &GenButton::OpenMe, m_write, [this] { m_write->SetMe("Write", 9999, 202); });
  connect(m_write, &GenButton::Changed, this, &MorpherCont::BUT_WRITE1_Changed);

  m_labelT = makeSummary(this, "mLabelT", 178);
  m_labelM = makeSummary(this, "mLabelM", 198);
  m_labelB = makeSummary(this, "mLabelB", 218);

  m_mmsf = new GraphCanvas(this, [this](QPainter& g) { g.drawImage(QPointF(0, 0), MBUF); });
  m_mmsf->setObjectName("MMSF");
  m_mmsf->setGeometry(10, 10, kGraphWidth, kGraphHeight);

  connect(m_scr, &GenScroll::Changed, this, &MorpherCont::RepaintSURF);
  connect(m_gft, &GenFilters_cont::OpenMe, this, &MorpherCont::GFT_OpenMe);
  connect(m_gft, &GenFilters_cont::Changed, this, &MorpherCont::GFT_Changed);
  m_gft->Event_Open();
  // The graph is built on the filters panel's model only after that panel's open event.
  m_graph = std::make_unique<MorphGraph>(*m_gft->GEN_OBJ);

  // The panel's open event: both "Reset" boxes lit, the graph's picture made.
  m_resetM->Value = true;
  m_resetD->Value = true;
  const qreal dpr = devicePixelRatioF();
  MBUF = QImage(qRound(kGraphWidth * dpr), qRound(kGraphHeight * dpr), QImage::Format_ARGB32);
  MBUF.setDevicePixelRatio(dpr);
  MBUF.fill(Qt::black);
}

MorpherCont::~MorpherCont() = default;

GenButton* MorpherCont::BUT_A(int index) const {
  // Indexes 7-10 have no button and give nullptr.
  return (index >= 0 && index <= 6) || index == 11 ? m_butA[static_cast<size_t>(index)] : nullptr;
}
GenButton* MorpherCont::BUT_B(int index) const {
  return (index >= 0 && index <= 6) || index == 11 ? m_butB[static_cast<size_t>(index)] : nullptr;
}

// --- building and fitting

void MorpherCont::ConstructMe() {
  Loaded = true;
  CheckVal[1] = true;
  m_resetM->Value = true;
  m_resetD->Value = true;
  m_graph->mh_InitializeMe(kGraphWidth, kGraphHeight, devicePixelRatioF());
  NG::Populate_Bank(0, *m_prgA);
  NG::Populate_Bank(0, *m_prgB);
  // The panel starts with A at bank 0 row 50, B at bank 0 row 93, step 41 and pad preset 1.
  SetMorphPreset(0, 50, 0, 93, 41, 1);
}

void MorpherCont::OpenMe() {
  Loaded = true;
  CheckVal[1] = true;
  m_graph->mh_InitializeMe(kGraphWidth, kGraphHeight, devicePixelRatioF());
  NG::Populate_Bank(0, *m_prgA);
  // Unlike ConstructMe, OpenMe takes B from bank 4 and leaves the Reset boxes as they are.
  NG::Populate_Bank(4, *m_prgB);
  SetMorphPreset(4, 50, 4, 93, 41, 1);
}

void MorpherCont::ResizeMe(int width, int height) {
  if (height < 10) return;
  setGeometry(0, 0, width, height);
  // The lists stretch to 10 px above the bottom, so a height of 632 gives lists 377 high at y 245.
  // Heights that leave less than 10 px change nothing.
  const int listHeight = height - m_prgA->y() - 10;
  if (listHeight < 10) return;
  m_prgA->resize(m_prgA->width(), listHeight);
  m_prgB->resize(m_prgB->width(), listHeight);
  m_gft->ResizeMe(height - 24);
}

void MorpherCont::HideMe() {
  setVisible(false);
  // A hidden panel is also shrunk and moved left, out of the visible area.
  resize(100, 100);
  move(-200, y());
}

// --- lists

QString MorpherCont::pairLabel(VdrGridCont* list) const {
  // SetPrograms calls this only after it has checked that the selected program exists.
  const auto r = static_cast<size_t>(list->Row);
  const auto p = NG::SelectedProgram(*list);
  return QString::fromStdString(NG::FormatPrg(list->BN[r], list->PR[r])) + "  " + trimmedName(p->Name);
}

// --- morphing

void MorpherCont::SetPrograms(int position) {
  // A list without a selected row, Row -1, stops the morph before anything changes.
  if (m_prgA->Row < 0 || m_prgB->Row < 0) return;
  const auto a = NG::SelectedProgram(*m_prgA);
  const auto b = NG::SelectedProgram(*m_prgB);
  // A slot without a program cannot be morphed: nothing is sent or changed.
  if (!a || !a->OK() || !b || !b->OK()) return;
  // The pairs name programs: a pixel or two smaller when too wide.
  ControlFonts::FitLabel(m_labelT, pairLabel(m_prgA), 12, ControlFonts::Owner::User);
  m_labelM->setText(" to -> ");
  ControlFonts::FitLabel(m_labelB, pairLabel(m_prgB), 12, ControlFonts::Owner::User);
  GeneratParClass& model = *m_gft->GEN_OBJ;
  // The model receives its own copies, so later edits to the banks do not reach it.
  model.MOM_P12 = std::make_shared<Rodo_Program>();
  model.MOM_P12->CopyFrom(a.get());
  model.DAD_P12 = std::make_shared<Rodo_Program>();
  model.DAD_P12->CopyFrom(b.get());
  // When Morph_Function fails, the labels have already changed but the scroll and the sent edit
  // stay as they were.
  if (!model.Morph_Function()) return;
  SlidTag = -1;
  // Value and SlidTag are set to -1 first, so SetPosition always sees a change and qSv_Change
  // resends the step even when it equals the old one.
  m_scr->Value = -1;
  m_scr->SetPosition(position);
}

void MorpherCont::Q_A_Click(int index) {
  if (index < 0 || index > 10) return;
  auto& flag = MorpherModule::UseCurMph[static_cast<size_t>(index)];
  // Indexes 0-10 are valid, and each click flips the flag between 0 and 1 before the morph is
  // rerun.
  flag = flag == 0 ? 1 : 0;
  m_gft->GEN_OBJ->Morph_Function();
}

void MorpherCont::SetMorphPreset(int bankA, int rowA, int bankB, int rowB, int position, int padPreset) {
  NG::Populate_Bank(bankA, *m_prgA);
  NG::Populate_Bank(bankB, *m_prgB);
  m_prgA->Row = rowA;
  m_prgB->Row = rowB;
  m_prgA->update();
  m_prgB->update();
  SetPrograms(0);
  // SetPosition is used only when the value differs. An equal position is repainted directly
  // instead.
  if (m_scr->Value == position)
    RepaintSURF();
  else
    m_scr->SetPosition(position);
  m_pad->Set_Preset(padPreset);
}

void MorpherCont::RepaintSURF() {
  // The step is sent before the graph is drawn.
  qSv_Change();
  {
    QPainter bmg(&MBUF);
    m_graph->mh_SetGraph(bmg, static_cast<int>(m_scr->Value));
    // The second paint puts the picture into MBUF, with the lists left from before, even when the
    // step has no record. The painter's scope closes before update.
    m_graph->mh_PaintGraph(bmg);
  }
  m_mmsf->update();
}

void MorpherCont::qSv_Change() {
  if (m_scr->Value == SlidTag) return;
  SendMorpher(static_cast<int>(m_scr->Value));
  SlidTag = static_cast<int>(m_scr->Value);
}

void MorpherCont::SendMorpher(int step) {
  // Only steps 0-100 with a valid program are sent. Any other step leaves EVL_EDIT unchanged.
  if (step < 0 || step > 100) return;
  const auto& p = NG::Morphers[static_cast<size_t>(step)];
  if (!p || !p->OK()) return;
  GonotGuard hold;
  // EVL_EDIT is created on first use and then overwritten with each step that is sent.
  if (!NG::EVL_EDIT) NG::EVL_EDIT = std::make_shared<Rodo_Program>();
  NG::EVL_EDIT->CopyFrom(p.get());
  p->SendEdit();
}

// --- handlers

void MorpherCont::GFT_OpenMe() {
  GonotGuard hold;
  m_gft->GEN_OBJ->set_ParFilter(59, true);
  m_gft->GEN_OBJ->set_ParFilter(60, true);
  m_gft->LoadPref();
}

void MorpherCont::GFT_Changed() { SetPrograms(static_cast<int>(m_scr->Value)); }

void MorpherCont::BUT_ADD1_Changed() {
  if (NG::EVL_EDIT && NG::EVL_EDIT->OK()) AddToWin::AddToLib(NG::EVL_EDIT);
}

void MorpherCont::BUT_WRITE1_Changed() {
  if (NG::EVL_EDIT && NG::EVL_EDIT->OK() && BankWindowHooks.writeProgram) BankWindowHooks.writeProgram(NG::EVL_EDIT);
}

// --- painting and keys

void MorpherCont::PaintBKG(QPainter& g) {
  GenControls::MakeBackGround(g, width(), height());
  g.setPen(QColor(0x606060));
  g.setBrush(Qt::NoBrush);
  const QRect m = m_mmsf->geometry();
  // QPainter's outlined drawRect covers width+1 pixels, so the -1 keeps the frames exactly 4 px
  // and 2 px outside the graph.
  g.drawRect(m.x() - 4, m.y() - 4, m.width() + 8 - 1, m.height() + 8 - 1);
  g.drawRect(m.x() - 2, m.y() - 2, m.width() + 4 - 1, m.height() + 4 - 1);
  g.setPen(QColor(0xF7F7F7));
  g.setFont(GenControls::font(11));
  for (GenCheck* box : {m_resetM, m_resetD})
    ControlFonts::DrawLine(g, QPointF(box->x() + 26, box->y() + 10), QStringLiteral("Reset"), box->width() - 26);
}

void MorpherCont::paintEvent(QPaintEvent*) {
  QPainter g(this);
  PaintBKG(g);
}

// Keys are ignored, so they pass on to the parent widget.
void MorpherCont::keyPressEvent(QKeyEvent* e) { e->ignore(); }
