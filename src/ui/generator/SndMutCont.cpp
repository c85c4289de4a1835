/*
 * Builds the genetics panel, which holds: two parent program lists with bank source buttons, four
 * breeding buttons, a list of 128 generated kids, a shared top-offspring list, filters and an X-Y
 * pad. A breeding button checks both parents' selected rows, asks the filter model to generate,
 * and then refills the kids list from A_____A.MW_Kid. Selecting a parent, kid or top entry
 * auditions it when auto audition is on. Kid and top auditions also copy the program into
 * New_Generat_Module::EVL_EDIT, which Add to Lib and Write act on. Drags pass programs through
 * A_____A.Drag_Prg and its count.
 */
#include "ui/generator/SndMutCont.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>
#include <QPainter>
#include <QStandardItemModel>

#include "model/core/A_____A.h"
#include "model/core/GonotGuard.h"
#include "model/core/Module_New_Module.h"
#include "model/core/UserDialogs.h"
#include "model/generator/GeneratParClass.h"
#include "model/generator/New_Generat_Module.h"
#include "model/program/Rodo_Program.h"
#include "ui/controls/ArrowButton.h"
#include "ui/controls/ControlFonts.h"
#include "ui/controls/LedCheckClass.h"
#include "ui/controls/VdrGridCont.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/core/ModelBridge.h"
#include "ui/generator/AddToWin.h"
#include "ui/generator/GenFilters_cont.h"
#include "ui/generator/OffspringList.h"
#include "ui/generator/PadControl.h"
#include "ui/generator/TopOffspringModel.h"

namespace NG = New_Generat_Module;

namespace {

// Source indexes 11 and 12 have fixed captions; every other index takes its bank caption.
QString sourceCaption(int index) {
  if (index == 11) return QStringLiteral("Category");
  if (index == 12) return QStringLiteral("From Kids");
  return GenControls::bankCaption(index);
}

// Child number k + 1 with at least two digits.
QString kidNumber(int k) { return QString("%1").arg(k + 1, 2, 10, QChar('0')); }

}  // namespace

SndMutCont::SndMutCont(QWidget* parent) : QWidget(parent) {
  setGeometry(0, 0, 1000, 600);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  setFocusPolicy(Qt::NoFocus);

  // Created in the order of the design: the tab order.
  m_topList = new OffspringList(OffspringList::Kind::Top, this);
  m_topList->setObjectName("TopList");
  m_topList->setGeometry(248, 293, 192, 128);
  // The model is a shared singleton, so changes made elsewhere show here too.
  m_topList->setModel(&TopOffspringModel::instance());
  m_topList->setAcceptDrops(true);

  m_kids = new OffspringList(OffspringList::Kind::Kids, this);
  m_kids->setObjectName("Kids");
  m_kids->setGeometry(6, 293, 192, 272);
  // Two columns, kid number and name; Generate fills the rows.
  m_kidsModel = new QStandardItemModel(0, 2, this);
  m_kids->setModel(m_kidsModel);

  m_gft = new GenFilters_cont(this);
  m_gft->setObjectName("GFT");
  m_gft->setGeometry(469, 28, 389, 556);

  m_topLS = GenControls::makeScroll(this);
  m_topLS->setObjectName("TopListLS");
  m_topLS->setGeometry(441, 293, 16, 131);
  m_topLS->hide();
  m_kidsLS = GenControls::makeScroll(this);
  m_kidsLS->setObjectName("KidsLS");
  m_kidsLS->setGeometry(198, 293, 16, 131);
  m_kidsLS->hide();

  // Each source button, when changed, refills its own parent list from its index. It is stored at
  // that index in m_butM or m_butD. Indexes 7-10 are never made, so BUT_M(8) gives nullptr.
  auto makeSource = [this](bool mother, int index, int x, int y, int w) {
    GenButton* b = GenControls::makeSourceButton(this, mother ? "BUT_M" : "BUT_D", QRect(x, y, w, 18),
                                                 sourceCaption(index));
    connect(b, &GenButton::Changed, this,
            [this, mother, index] { GenControls::fillProgramList(*(mother ? m_prgM : m_prgD), index); });
    (mother ? m_butM : m_butD)[static_cast<size_t>(index)] = b;
  };
  for (bool mother : {true, false}) {
    const int x0 = mother ? 6 : 248;
    // Indexes 0-3 fill the first row and 4-6 the second, 53 pixels apart: mother index 5 lands at
    // x 59, y 49.
    for (int i = 0; i < 7; ++i) makeSource(mother, i, x0 + 53 * (i % 4), i < 4 ? 28 : 49, 50);
    makeSource(mother, 11, x0, 70, 77);
  }

  const char* const genCaptions[] = {"Mix", "Morph", "Mutate", "Random"};
  const int genX[] = {6, 112, 217, 323};
  for (int i = 0; i < 4; ++i) {
    GenButton* b = GenControls::makeButton(this);
    b->setObjectName("ButGen");
    b->setGeometry(genX[i], 2, 102, 18);
    const QString caption = genCaptions[i];
    // The caption is set after SetMe, which is given empty text.
    connect(b, &GenButton::OpenMe, b, [b, caption] {
      b->SetMe("", 9999, 202);
      b->Caption = caption;
    });
    // The button's position is the breeding mode: Mix 0, Morph 1, Mutate 2, Random 3.
    connect(b, &GenButton::Changed, this, [this, i] { Generate(i); });
    m_butGen[static_cast<size_t>(i)] = b;
  }

  m_add = GenControls::makeButton(this);
  m_add->setObjectName("BUT_ADD");
  m_add->setGeometry(672, 2, 92, 16);
  connect(m_add, &GenButton::OpenMe, m_add, [this] { m_add->SetMe("Add to Lib", 9999, 202); });
  connect(m_add, &GenButton::Changed, this, &SndMutCont::BUT_ADD_Changed);
  m_write = GenControls::makeButton(this);
  m_write->setObjectName("BUT_WRITE");
  m_write->setGeometry(766, 2, 92, 16);
  connect(m_write, &GenButton::OpenMe, m_write, [this] { m_write->SetMe("Write", 9999, 202); });
  connect(m_write, &GenButton::Changed, this, &SndMutCont::BUT_WRITE_Changed);

  for (bool mother : {true, false}) {
    VdrGridCont* grid =
        GenControls::makeProgramList(this, mother ? "PrGM" : "PrGD", QRect(mother ? 4 : 248, 110, 210, 154));
    connect(grid, &VdrGridCont::ValueChanged, this, [this, grid](int row) { parentSelected(grid, row); });
    (mother ? m_prgM : m_prgD) = grid;
  }

  m_clear = GenControls::makeButton(this);
  m_clear->setObjectName("BUT_CT");
  m_clear->setGeometry(385, 271, 49, 16);
  m_clear->setToolTip("Clear Top Offspring");
  connect(m_clear, &GenButton::OpenMe, m_clear, [this] {
    m_clear->SetMe("", 9999, 202);
    m_clear->Caption = "Clear";
  });
  connect(m_clear, &GenButton::Changed, this, &SndMutCont::BUT_CT_Changed);

  m_autoD = new LedCheckClass(this);
  m_autoD->setObjectName("AutoD");
  m_autoD->setGeometry(446, 1, 156, 20);
  m_autoD->GroupType = 1;
  m_autoD->fcolor = 0xFFFFFF;
  m_autoD->tSize = 11;
  m_autoD->Caption = "Auto Audition";
  m_autoD->Value = true;
  // Each click flips AutoSend, which gates every audition on selection.
  connect(m_autoD, &LedCheckClass::Clicked, this, [this] { AutoSend = !AutoSend; });

  // The From Kids buttons are made last, so they come late in the tab order.
  for (bool mother : {true, false}) makeSource(mother, 12, mother ? 86 : 328, 70, 76);

  m_pad = new PadControl(this);
  m_pad->setObjectName("PadC");
  m_pad->setGeometry(870, 100, 184, 409);

  m_arrow = new ArrowButton(this);
  m_arrow->setObjectName("AButton");
  m_arrow->setGeometry(217, 306, 28, 84);
  m_arrow->Facing = 1;
  m_arrow->setToolTip("Add Selected Kid to Top Offspring");
  m_arrow->hide();

  connect(m_kids, &OffspringList::Change, this, &SndMutCont::Kids_Change);
  connect(m_topList, &OffspringList::Change, this, &SndMutCont::TopList_Change);
  // A press starts a new drag list.
  connect(m_kids, &OffspringList::MouseDown, this, [] { A_____A.Drag_Prg_COUNT = 0; });
  connect(m_topList, &OffspringList::MouseDown, this, [] { A_____A.Drag_Prg_COUNT = 0; });
  // The lists ask for the drag's source text by row. The handlers return empty text when no
  // program went into the drag list.
  m_kids->DragRow = [this](int row) { return Kids_DragRow(row); };
  m_topList->DragRow = [this](int row) { return TopList_DragRow(row); };
  m_topList->DropObject = [this](const QString& text) { TopList_DropObject(text); };
  connect(m_arrow, &ArrowButton::Action, this, &SndMutCont::AButton_Action);
  // The bars scroll their lists by rows, and follow them when the wheel or keys scroll.
  for (auto [list, bar] : {std::pair{m_kids, m_kidsLS}, std::pair{m_topList, m_topLS}})
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, bar, [bar = bar](int v) { bar->SetPosition(v); });
  // The top offspring change from the genetics window too.
  connect(&TopOffspringModel::instance(), &QAbstractItemModel::modelReset, m_topLS, [this] { m_topLS->SetMax(true); });
  // Appends change the row count just as a reset does, so the bar's range is refreshed on both.
  connect(&TopOffspringModel::instance(), &QAbstractItemModel::rowsInserted, m_topLS, [this] { m_topLS->SetMax(true); });

  // Opened only after every child exists.
  m_gft->Event_Open();
}

SndMutCont::~SndMutCont() = default;

GenButton* SndMutCont::BUT_M(int index) const {
  return index >= 0 && index < 13 ? m_butM[static_cast<size_t>(index)] : nullptr;
}
GenButton* SndMutCont::BUT_D(int index) const {
  return index >= 0 && index < 13 ? m_butD[static_cast<size_t>(index)] : nullptr;
}
GenButton* SndMutCont::ButGen(int index) const {
  return index >= 0 && index < 4 ? m_butGen[static_cast<size_t>(index)] : nullptr;
}

// --- building and fitting

void SndMutCont::ConstructMe() {
  // Set first. OpenMe calls this again whatever Loaded holds, and that refills both parent lists
  // from bank 0.
  Loaded = true;
  NG::Populate_Bank(0, *m_prgM);
  NG::Populate_Bank(0, *m_prgD);
  m_topList->setColumnWidth(0, 45);
  m_topList->setColumnWidth(1, 170);
  m_kids->setColumnWidth(0, 45);
  m_kids->setColumnWidth(1, 170);
  // Each scroll bar is tied to its list before SetMax measures it.
  m_topLS->LSB = m_topList;
  m_kidsLS->LSB = m_kids;
  m_topLS->SetMax(true);
  m_kidsLS->SetMax(true);
}

void SndMutCont::OpenMe() {
  Module_New_Module::Win_GENE = true;
  ConstructMe();
}

void SndMutCont::HideMe() {
  setVisible(false);
  // Shrunk and moved left off the window, keeping its y.
  resize(100, 100);
  move(-200, y());
}

void SndMutCont::ResizeMe(int width, int height) {
  if (height < 10) return;
  setGeometry(0, 0, width, height);
  // The lists stretch to 20 pixels above the bottom: in a 620-high panel, the kids list at y 293
  // gets 307.
  const int h = this->height() - m_kids->y() - 20;
  if (h < 10) return;
  for (QWidget* w : {static_cast<QWidget*>(m_kids), static_cast<QWidget*>(m_kidsLS),
                     static_cast<QWidget*>(m_topList), static_cast<QWidget*>(m_topLS)})
    w->resize(w->width(), h);
  m_topLS->SetMax(true);
  m_kidsLS->SetMax(true);
  // In the same panel the filters at y 28 get 572; a height under 10 stops short.
  const int f = height - m_gft->y() - 20;
  if (f < 10) return;
  m_gft->ResizeMe(f);
}

// --- parents and breeding

void SndMutCont::parentSelected(VdrGridCont* list, int row) {
  const auto p = NG::ProgramAt(*list, row);
  // Nothing is sent for an empty slot or when auto audition is off.
  if (!p || !AutoSend) return;
  GonotGuard hold;
  p->SendEdit();
}

void SndMutCont::Generate(int mode) {
  // A selected row that names no listed row counts as none.
  auto chosen = [](const VdrGridCont* list) {
    // The row must lie within Rows and within both the bank and program arrays.
    return list->Row >= 0 && list->Row < list->Rows && list->Row < static_cast<int>(list->BN.size()) &&
           list->Row < static_cast<int>(list->PR.size());
  };
  if (!chosen(m_prgM) || !chosen(m_prgD)) {
    UserDialogs::current().tell("Please select Parent 1 and 2!");
    return;
  }
  GeneratParClass* model = m_gft->GEN_OBJ.get();
  if (!model) return;
  const auto mr = static_cast<size_t>(m_prgM->Row), dr = static_cast<size_t>(m_prgD->Row);
  // A failed generation leaves the kids list as it was.
  if (!model->Generate_noog(mode, m_prgM->BN[mr], m_prgM->PR[mr], m_prgD->BN[dr], m_prgD->PR[dr])) return;
  {
    GonotGuard hold;  // the refill auditions nothing
    m_kidsModel->removeRows(0, m_kidsModel->rowCount());
    // All 128 rows are rebuilt in kid order, so a row's number matches its MW_Kid index; empty
    // kids get a blank name.
    for (int k = 0; k < 128; ++k) {
      const auto& kid = A_____A.MW_Kid[static_cast<size_t>(k)];
      auto* number = new QStandardItem(kidNumber(k));
      auto* name = new QStandardItem(kid ? ModelBridge::shownText(kid->Name) : QString());
      m_kidsModel->appendRow({number, name});
    }
  }
  m_kids->setVisible(true);
  m_kids->setFocus();
  m_arrow->setVisible(true);
  m_kidsLS->SetMax(true);
}

// --- children and top offspring

void SndMutCont::audition(const std::shared_ptr<Rodo_Program>& program) {
  GonotGuard hold;
  // Made on first use, then overwritten with a copy of each audition, which Add to Lib and Write
  // later use.
  if (!NG::EVL_EDIT) NG::EVL_EDIT = std::make_shared<Rodo_Program>();
  NG::EVL_EDIT->CopyFrom(program.get());
  program->SendEdit();
}

void SndMutCont::Kids_Change(int row) {
  if (A_____A.GONOT || row < 0) return;
  // The kid index comes from the number column: "07" gives 6.
  const int n = m_kidsModel->index(row, 0).data().toString().left(3).toInt() - 1;
  // Stored before the range check; AButton_Action checks it again.
  kdrow = n;
  if (n < 0 || n >= 128) return;
  const auto& kid = A_____A.MW_Kid[static_cast<size_t>(n)];
  if (!kid || !kid->OK() || !AutoSend) return;
  audition(kid);
}

void SndMutCont::TopList_Change(int row) {
  if (A_____A.GONOT || row < 0) return;
  // The top entry index comes from EntryRole, not from the row.
  const int n = TopOffspringModel::instance().index(row, 0).data(TopOffspringModel::EntryRole).toInt();
  torow = n;
  const auto entry = TopOffspringModel::instance().entry(n);
  if (!entry || !entry->OK() || !AutoSend) return;
  audition(entry);
}

QString SndMutCont::Kids_DragRow(int row) {
  // Rows map straight to kid indexes, because Generate fills them in order.
  if (row < 0 || row >= 128) return {};
  if (!A_____A.DragProgram(A_____A.MW_Kid[static_cast<size_t>(row)])) return {};
  return "The Kid";
}

QString SndMutCont::TopList_DragRow(int row) {
  // Cleared before the pressed entry is put in the drag list.
  A_____A.Drag_Prg_COUNT = 0;
  // The row pressed, also when the press's selection change stopped early.
  if (!A_____A.DragProgram(TopOffspringModel::instance().entry(row))) return {};
  return "Top Offspring";
}

void SndMutCont::TopList_DropObject(const QString& text) {
  // An empty first drag slot means there is no drag list to take.
  if (!A_____A.Drag_Prg[0]) return;
  // Top Offspring drops are not copied back; for them only the count reset and the bar refresh
  // below run.
  if (text == "Bank Preset" || text == "The Kid" || text == "Lib Panel") {
    // Clamped to the array's size, so a stale or negative count reads nothing past its end.
    const int64_t n = std::clamp<int64_t>(A_____A.Drag_Prg_COUNT, 0, static_cast<int64_t>(A_____A.Drag_Prg.size()));
    for (int64_t i = 0; i < n; ++i) {
      const auto& p = A_____A.Drag_Prg[static_cast<size_t>(i)];
      if (!p || !p->OK()) continue;
      if (TopOffspringModel::instance().append(p) < 0) return;  // full: the rest stays in the drag list
    }
  }
  A_____A.Drag_Prg_COUNT = 0;
  m_topLS->SetMax(true);
}

void SndMutCont::AddToTopOf(const std::shared_ptr<Rodo_Program>& program) {
  if (!program || !program->OK()) return;
  // Append returns a negative index when the list is full, and the bar is then left alone.
  if (TopOffspringModel::instance().append(program) < 0) return;
  m_topLS->SetMax(true);
}

void SndMutCont::AButton_Action() {
  if (kdrow < 0 || kdrow >= 128) return;
  const auto& kid = A_____A.MW_Kid[static_cast<size_t>(kdrow)];
  if (kid && kid->OK()) AddToTopOf(kid);
}

void SndMutCont::BUT_CT_Changed() {
  TopOffspringModel::instance().clear();
  // Moved back to the top before the range is recomputed for the empty list.
  m_topLS->SetPosition(0);
  m_topLS->SetMax(true);
}

void SndMutCont::BUT_ADD_Changed() {
  if (NG::EVL_EDIT && NG::EVL_EDIT->OK()) AddToWin::AddToLib(NG::EVL_EDIT);
}

void SndMutCont::BUT_WRITE_Changed() {
  // Writing needs the bank window's hook to be set.
  if (NG::EVL_EDIT && NG::EVL_EDIT->OK() && BankWindowHooks.writeProgram) BankWindowHooks.writeProgram(NG::EVL_EDIT);
}

// --- painting and keys

void SndMutCont::paintEvent(QPaintEvent*) {
  QPainter g(this);
  GenControls::MakeBackGround(g, width(), height());
  g.setPen(QColor(0xF7F7F7));
  g.setFont(GenControls::font(11));
  const std::pair<const char*, QWidget*> captions[] = {
      {"Mommy", m_prgM}, {"Daddy", m_prgD}, {"The Kids", m_kids}, {"Top Offspring", m_topList}};
  for (const auto& [text, w] : captions)
    ControlFonts::DrawLine(g, QPointF(w->x() + 8, w->y() - 5), QString::fromLatin1(text), w->width() - 8);
}

// Ignored so the key goes on to the parent window, which plays notes.
void SndMutCont::keyPressEvent(QKeyEvent* e) { e->ignore(); }
