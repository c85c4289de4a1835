/*
 * The Expert editing window, kept as a single instance in g_window. The constructor builds the
 * menu and the drawn surface, then creates the controls on it, paints the fixed backdrop into PB
 * and asks the instrument for the current panel. Clicks on drawn value boxes open a typed field, a
 * value list or a step change, and parameter controls send through RODO_Midi_Module::ChangeParam.
 * Refreshes arrive from ModelBridge as DisplayRodo and DisplayControl, which hold a GonotGuard
 * while filling widgets; the handlers that send return early while A_____A.GONOT is set. The
 * piano, pedal and wheels send MIDI messages directly.
 */
#include "ui/views/expert/MMAIN.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/GonotGuard.h"
#include "model/core/Module_New_Module.h"
#include "model/core/UserDialogs.h"
#include "model/core/VdrVirClass.h"
#include "model/files/Rodo_Functions_Module.h"
#include "model/midi/JOY.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/tools/Rodo_CopyPar.h"
#include "model/views/expert/ExpertRules.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/core/HelpOnLine.h"
#include "ui/controls/ControlFonts.h"
#include "ui/controls/EnvelopSM.h"
#include "ui/core/ModelBridge.h"
#include "ui/core/Module_New_Module.h"
#include "ui/core/NoteKeys.h"
#include "ui/menus/MenuEdit.h"
#include "ui/controls/GrandPiano_Class.h"
#include "ui/resources/Pictures.h"
#include "ui/views/expert/ExpertControls.h"
#include "ui/core/Latin1.h"

namespace {

// The open window. The QPointer turns null when the window is deleted, and closeEvent clears it
// earlier so that the next use builds a new window.
QPointer<MMAIN> g_window;

using ExpertLayout::Rect;

QRect rectOf(const Rect& r) {
  return QRect(static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.width), static_cast<int>(r.height));
}

QColor rgb(uint32_t c) { return QColor(static_cast<QRgb>(c)); }

QFont systemFont(int pixelSize, bool bold = false) {
  QFont f = QApplication::font();
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

// Current value of parameter i from the edit buffer, or 0 when its slot is empty. i must be a
// valid index of ParV.
int64_t value(int64_t i) {
  const auto& p = Module_New_Module::ParV[static_cast<size_t>(i)];
  return p ? p->xValue() : 0;
}

// The low four bits, 0 to 15, which are added to status bytes such as 0x80, 0xB0 and 0xE0. For
// example, a Midi_CH of 17 gives channel 1.
int64_t channel() { return A_____A.Midi_CH & 0x0F; }

// The content area: paints the window's buffer and takes the presses that
// land beside every control. A press that finds no box ends the click.
class ExpertSurface : public QWidget {
 public:
  ExpertSurface(MMAIN* window, QWidget* parent) : QWidget(parent), w_(window) {
    // Event_Paint covers the whole surface from BUFF, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    w_->Event_Paint(g);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return;
    const QPoint p = e->position().toPoint();
    // taken_ records whether the press landed in a box, so that only such a press is followed by
    // Event_MouseUp on release.
    taken_ = w_->Event_MouseDown(p.x(), p.y());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton || !taken_) return;
    taken_ = false;
    w_->Event_MouseUp();
  }

 private:
  MMAIN* w_;
  bool taken_ = false;
};

}  // namespace

MMAIN* MMAIN::exists() { return g_window.data(); }

// On first use the window is parented to opener, or to the active window when opener is null.
// Later calls return the existing window and ignore opener.
MMAIN* MMAIN::instance(QWidget* opener) {
  if (!g_window) {
    if (!opener) opener = QApplication::activeWindow();
    g_window = new MMAIN(opener);
  }
  return g_window.data();
}

MMAIN* MMAIN::open(QWidget* opener) {
  // Every open refreshes the whole view from the edit buffer before showing, including when the
  // window already existed.
  MMAIN* w = instance(opener);
  w->DisplayRodo();
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

MMAIN::MMAIN(QWidget* opener) : QMainWindow(opener, Qt::Window) {
  // Closing deletes the window. closeEvent has already cleared g_window by then.
  setAttribute(Qt::WA_DeleteOnClose);
  Layout();
  // CreateControls needs the surface made by Layout. Event_Open then needs GrandP's position to
  // paint the piano bitmap into PB. Hooks come last, so bridge refreshes reach only a window whose
  // controls exist.
  CreateControls();
  Event_Open();
  installHooks();
}

MMAIN::~MMAIN() {
  // A window destroyed with its opener, without closing first; a closed one
  // leaves the flags to a window opened since.
  if (g_window.isNull() || g_window == this) {
    A_____A.EDIT_MW_ON = false;
    A_____A.EDIT_EX_ON = false;
  }
}

void MMAIN::Layout() {
  Menu = new MenuEdit(this);
  setMenuBar(Menu);
  setWindowTitle(QStringLiteral("Duvedid -Expert- Surface"));
  setFocusPolicy(Qt::StrongFocus);
  Surface = new ExpertSurface(this, this);
  setCentralWidget(Surface);
  // The menu bar's height is added, so the surface under it gets the full kWidth x kHeight. The
  // maximum equals the starting size, so the window can shrink but never grow past it.
  const int bar = Menu->sizeHint().height();
  const auto w = static_cast<int>(ExpertLayout::kWidth), h = static_cast<int>(ExpertLayout::kHeight);
  setMinimumSize(static_cast<int>(ExpertLayout::kMinSize), static_cast<int>(ExpertLayout::kMinSize) + bar);
  setMaximumSize(w, h + bar);
  resize(w, h + bar);
}

void MMAIN::CreateControls() {
  QWidget* s = Surface;
  GrandP = new GrandPiano_Class(s, QColor(0x29, 0x29, 0x29), true);
  GrandP->setObjectName("GrandP");
  GrandP->move(static_cast<int>(ExpertLayout::kGrandP.left), static_cast<int>(ExpertLayout::kGrandP.top));
  connect(GrandP, &GrandPiano_Class::Key_OFF, this, &MMAIN::GrandP_Key_OFF);
  connect(GrandP, &GrandPiano_Class::Key_ON, this, &MMAIN::GrandP_Key_ON);

  Pedal = new ExpertPedal(s);
  Pedal->setObjectName("Pedal");
  Pedal->setGeometry(rectOf(ExpertLayout::kPedal));
  Pedal->setToolTip(QStringLiteral("Foot Pedal"));
  connect(Pedal, &ExpertPedal::MouseDown, this, &MMAIN::Pedal_MouseDown);
  connect(Pedal, &ExpertPedal::MouseUp, this, &MMAIN::Pedal_MouseUp);

  // FlashTM blinks control 27 after certain list choices. Timer1 re-requests the panel dump each
  // second while the auto panel is on.
  FlashTM = new QTimer(this);
  FlashTM->setInterval(1000);
  connect(FlashTM, &QTimer::timeout, this, &MMAIN::FlashTM_Action);
  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &MMAIN::Timer1_Action);

  AutoPl = new ExpertCanvas(0, s);
  AutoPl->setObjectName("AutoPl");
  AutoPl->setGeometry(rectOf(ExpertLayout::kAutoPl));
  AutoPl->setBackdrop(_x_pic109::pic109());
  connect(AutoPl, &ExpertCanvas::MouseDown, this, [this] { AutoPl_MouseDown(); });

  // Both name halves open the rename box when pressed, and each is stored in CurPName under its
  // index.
  auto nameLabel = [&](int64_t i, const Rect& r, const char* text) {
    auto* l = new ExpertLabel(i, s);
    l->setObjectName("CurPName");
    l->setGeometry(rectOf(r));
    // This text shows until DisplayRodo sets the names from the buffer.
    l->setText(QString::fromLatin1(text));
    l->setFont(systemFont(14, true));
    l->setStyleSheet(QStringLiteral("color: #000000;"));
    connect(l, &ExpertLabel::MouseDown, this, [this] { CurPName_MouseDown(); });
    CurPName[i] = l;
  };
  nameLabel(1, ExpertLayout::kCurPName1, "MyyyyMmnMM");
  nameLabel(0, ExpertLayout::kCurPName0, "yuuMM");
  CurPName[0]->setToolTip(QStringLiteral("Click to rename"));

  CurPNo = new QLabel(s);
  CurPNo->setObjectName("CurPNo");
  CurPNo->setGeometry(rectOf(ExpertLayout::kCurPNo));
  CurPNo->setText(QStringLiteral("U-000"));
  CurPNo->setFont(systemFont(14, true));
  CurPNo->setStyleSheet(QStringLiteral("color: #00FFFF;"));
  CurPNo->setAttribute(Qt::WA_TranslucentBackground);

  auto* popV = new ExpertCanvas(98, s);
  popV->setObjectName("PopV");
  popV->setGeometry(rectOf(ExpertLayout::kPopV));
  // The opener's index, 98, is passed as the box whose value list it opens.
  connect(popV, &ExpertCanvas::MouseDown, this, [this](int64_t i) { PopUpList(i); });
  PopV[98] = popV;

  Canvas1 = new ExpertCanvas(0, s);
  Canvas1->setObjectName("Canvas1");
  Canvas1->setGeometry(rectOf(ExpertLayout::kCanvas1));
  Canvas1->setBackdrop(_x_closeim::closeim());
  connect(Canvas1, &ExpertCanvas::MouseDown, this, [this] { close(); });

  for (const auto& h : ExpertLayout::Headers()) {
    auto* l = new ExpertLabel(h.index, s);
    l->setObjectName("Parg");
    l->setGeometry(rectOf(h.rect));
    // The label is the click target for its section's copy and paste menu.
    l->setText(h.index == 7 ? QString() : QStringLiteral("   "));
    l->setFont(systemFont(12));
    l->setStyleSheet(QStringLiteral("color: #000000;"));
    // A header whose tooltip text is empty gets no tooltip.
    if (*h.tooltip) l->setToolTip(QString::fromLatin1(h.tooltip));
    connect(l, &ExpertLabel::MouseDown, this, &MMAIN::Parg_MouseDown);
    Parg[h.index] = l;
  }

  CurCatLab = new ExpertLabel(-1, s);
  CurCatLab->setObjectName("CurCatLab");
  CurCatLab->setGeometry(rectOf(ExpertLayout::kCurCatLab));
  CurCatLab->setText(QStringLiteral("Labyyyyl:"));
  CurCatLab->setFont(systemFont(10));
  CurCatLab->setStyleSheet(QStringLiteral("color: #4C4C4C;"));
  CurCatLab->setToolTip(QStringLiteral("Category"));
  // The category menu opens on the release, not on the press.
  connect(CurCatLab, &ExpertLabel::MouseUp, this, [this](int64_t, QPoint) { ChangeCategory(QCursor::pos()); });

  // One control per entry of the layout table, stored in ParC under the parameter it edits. Open
  // is called after CntType and the range are set.
  for (const auto& d : ExpertLayout::Controls()) {
    auto* c = new MMAIN_ParC(d.index, s);
    c->setObjectName("ParC");
    c->setGeometry(rectOf(d.rect));
    c->CntType = d.cntType;
    c->Min = d.min;
    c->Max = d.max;
    c->Value = d.value;
    c->Open();
    // The lambda captures c, so the handler knows which parameter moved.
    connect(c, &Parameter::ValueChanged, this, [this, c] { ParC_ValueChanged(c); });
    ParC[d.index] = c;
  }

  auto envelope = [&](const Rect& r, const char* name) {
    auto* e = new EnvelopSM(s);
    e->setObjectName(name);
    e->setGeometry(rectOf(r));
    e->Open();
    return e;
  };
  FLEnv = envelope(ExpertLayout::kFLEnv, "FLEnv");
  VLEnv = envelope(ExpertLayout::kVLEnv, "VLEnv");

  // ModC and WheelC are not parameters of the program: their handlers send a modulation controller
  // and pitch bend directly on the current channel.
  ModC = new Parameter(s);
  ModC->setObjectName("ModC");
  ModC->setGeometry(rectOf(ExpertLayout::kModC));
  ModC->CntType = 30;
  ModC->Max = 127;
  ModC->Open();
  connect(ModC, &Parameter::ValueChanged, this, &MMAIN::ModC_ValueChanged);
  WheelC = new Parameter(s);
  WheelC->setObjectName("WheelC");
  WheelC->setGeometry(rectOf(ExpertLayout::kWheelC));
  WheelC->CntType = 31;
  WheelC->Max = 127;
  WheelC->Open();  // rests at 64
  connect(WheelC, &Parameter::ValueChanged, this, &MMAIN::WheelC_ValueChanged);
  // The filter catches the wheel's left-button release, which springs it back to 64.
  WheelC->installEventFilter(this);

  ValText = new QLineEdit(s);
  ValText->setObjectName("ValText");
  ValText->setGeometry(rectOf(ExpertLayout::kValText));
  ValText->setFont(systemFont(11));
  ValText->setStyleSheet(QStringLiteral("background: #FFFFFF; color: #000000;"));
  ValText->hide();
  // The filter limits typing to digits and closes the field on any other key or on focus loss.
  ValText->installEventFilter(this);
  // Only what the user types sends; a text the window sets sends nothing.
  connect(ValText, &QLineEdit::textEdited, this, &MMAIN::ValText_TextChange);

  PopList = new QListWidget(s);
  PopList->setObjectName("PopList");
  PopList->setGeometry(rectOf(ExpertLayout::kPopList));
  PopList->setFont(systemFont(12));
  PopList->setSelectionMode(QAbstractItemView::SingleSelection);
  PopList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  PopList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Without the focus the list never picks a row by itself: a row is chosen by a click only.
  PopList->setFocusPolicy(Qt::NoFocus);
  PopList->hide();
  // Each new current row sends its value at once, and a double-click only closes the list.
  connect(PopList, &QListWidget::currentRowChanged, this, &MMAIN::PopList_Change);
  connect(PopList, &QListWidget::itemDoubleClicked, this, [this] { PopList_DoubleClick(); });

  // Binds the menu's items to the _..._Action methods by name.
  Menu->AddMenuHandlers(this);
  // Items whose window is not in this build stay unavailable.
  auto enable = [this](const char* name, bool on) {
    if (QAction* a = Menu->item(QString::fromLatin1(name))) a->setEnabled(on);
  };
  enable("FileAbout", static_cast<bool>(BankWindowHooks.showAbout));
  enable("GeneratorPatchGenetics", static_cast<bool>(BankWindowHooks.showOldGenetics));
  enable("GeneratornanoM", static_cast<bool>(BankWindowHooks.showNanoM));
}

void MMAIN::Event_Open() {
  const QImage* surf = _x_picSurfN::picSurfN();
  // Without a surface picture, PB takes the layout's size and shows only the fill colour.
  const QSize size = surf ? surf->size() : QSize(static_cast<int>(ExpertLayout::kWidth), static_cast<int>(ExpertLayout::kHeight));
  PB = QImage(size, QImage::Format_ARGB32_Premultiplied);
  PB.fill(rgb(ExpertLayout::kSurfaceFill));
  {
    QPainter p(&PB);
    if (surf) p.drawImage(0, 0, *surf);
    // The piano bitmap goes into the backdrop at GrandP's position, so it shows wherever the piano
    // widget does not paint.
    if (const QImage* piano = _x_PianoBitmap::PianoBitmap()) p.drawImage(GrandP->x(), GrandP->y(), *piano);
    if (const QImage* legend = _x_moDsrc_bmp::moDsrc_bmp())
      p.drawImage(static_cast<int>(ExpertLayout::kLegendX), static_cast<int>(ExpertLayout::kLegendY), *legend);
  }
  A_____A.EDIT_MW_ON = true;
  ExpertLayout::LabelLoad(Boxes);
  A_____A.EDIT_EX_ON = true;
  // This is the same request as "Receive Current Panel": the instrument's answer fills the view
  // through the bridge.
  Midi_Duvedid_Module::Dump_Reqest(5, 0);
}

void MMAIN::installHooks() {
  auto& bridge = ModelBridge::instance();
  connect(&bridge, &ModelBridge::expertDisplayRodo, this, [this] { DisplayRodo(); });
  connect(&bridge, &ModelBridge::expertDisplayControl, this, [this](qint64 i) { DisplayControl(i); });
  connect(&bridge, &ModelBridge::expertAutoPanel, this, [this](bool on) { setAutoPanel(on); });
}

// ---------------------------------------------------------------- painting

void MMAIN::init_BUFF() {
  // BUFF is rebuilt only when the surface's size or device pixel ratio changes. It is sized in
  // device pixels, so a 700 x 500 surface at ratio 2 gives a 1400 x 1000 buffer and logical
  // drawing stays sharp.
  const int w = Surface->width(), h = Surface->height();
  const qreal dpr = Surface->devicePixelRatioF();
  if (w == gwidth && h == gheight && !BUFF.isNull() && BUFF.devicePixelRatio() == dpr) return;
  BUFF = QImage(QSize(qRound(w * dpr), qRound(h * dpr)), QImage::Format_ARGB32_Premultiplied);
  BUFF.setDevicePixelRatio(dpr);
  BUFF.fill(rgb(ExpertLayout::kBufferFill));
  gwidth = w;
  gheight = h;
}

void MMAIN::Event_Paint(QPainter& g) {
  // Each paint recomposes the whole buffer: fill, backdrop, then every box's caption. LabelPrint
  // only stores a caption and schedules this.
  init_BUFF();
  {
    QPainter b(&BUFF);
    b.fillRect(QRect(0, 0, gwidth, gheight), rgb(ExpertLayout::kBufferFill));
    if (!PB.isNull()) b.drawImage(QRect(QPoint(0, 0), PB.size()), PB);
    b.setFont(systemFont(11));
    // Boxes 0 to kLastBox are painted, and empty slots are skipped.
    for (int64_t i = 0; i <= ExpertLayout::kLastBox; ++i)
      if (const auto& box = Boxes.ParVL[static_cast<size_t>(i)]) LabelPrint_NR(b, i, box->Caption);
  }
  g.drawImage(QRect(0, 0, gwidth, gheight), BUFF);
}

void MMAIN::LabelPrint_NR(QPainter& g, int64_t i, const std::string& text) {
  LabelObject& box = *Boxes.ParVL[static_cast<size_t>(i)];
  box.Caption = text;
  const QString t = Latin1(text);
  const int64_t w = static_cast<int64_t>(g.fontMetrics().horizontalAdvance(t));
  // A centred text starts half the spare width in; for example, a 60-pixel box with 40-pixel text
  // gives an offset of 10. A left-aligned text starts 1 pixel in.
  const int64_t offset = Boxes.Align[static_cast<size_t>(i)] ? (box.Width - w) / 2 : 1;
  // The box background is filled first, so a shorter new caption leaves nothing of the old one.
  g.fillRect(QRect(static_cast<int>(box.Left), static_cast<int>(box.Top), static_cast<int>(box.Width),
                   static_cast<int>(box.Height)),
             rgb(box.BackColor));
  g.setPen(rgb(box.TextColor));
  const int baseline = static_cast<int>(box.Top + box.Height - 2);
  // The text is drawn plainly if it fits with a pixel of margin on each side, for example up to 58
  // pixels in a 60-pixel box.
  if (w <= box.Width - 2) {
    g.drawText(QPoint(static_cast<int>(box.Left + offset), baseline), t);
  } else {
    // Wider than its box: a pixel or two smaller rather than cut.
    ControlFonts::DrawLine(g, QPointF(static_cast<double>(box.Left + 1), baseline), t,
                           static_cast<double>(box.Width - 2), ControlFonts::Owner::Editor,
                           Boxes.Align[static_cast<size_t>(i)] ? Qt::AlignHCenter : Qt::AlignLeft);
  }
}

void MMAIN::LabelPrint(int64_t i, const std::string& text) {
  // Indices outside 0 to kLastBox and empty slots are ignored.
  if (i < 0 || i > ExpertLayout::kLastBox) return;
  LabelObject* box = Boxes.ParVL[static_cast<size_t>(i)].get();
  if (!box) return;
  box->Caption = text;
  // The box with room for a centred text wider than the box.
  Surface->update(static_cast<int>(box->Left) - 40, static_cast<int>(box->Top) - 10, static_cast<int>(box->Width) + 80,
                  static_cast<int>(box->Height) + 12);
}

// Returns an empty string for an index outside 0 to 127 or an empty slot.
std::string MMAIN::caption(int64_t i) const {
  if (i < 0 || i > 127 || !Boxes.ParVL[static_cast<size_t>(i)]) return {};
  return Boxes.ParVL[static_cast<size_t>(i)]->Caption;
}

// ---------------------------------------------------------------- refreshing

void MMAIN::DisplayRodo() {
  // The guard is held while widgets are set, so that filling them sends nothing back.
  GonotGuard guard;
  CurPName[0]->setText(Latin1(A_____A.MV_Name[0]));
  CurPName[1]->setText(Latin1(A_____A.MV_Name[1]));
  CurPNo->setText(Latin1(ExpertRules::ProgramNumberText(Rodo_Banks::Cur_PBN(), Rodo_Banks::Cur_PRG())));
  CurCatLab->setText(Latin1(ExpertRules::CategoryText(A_____A.CatBit)));
  // Each box in PanelOrder shows the text of the parameter mapped to it, or an empty text when
  // ParamText gives none.
  for (int64_t box : ExpertRules::PanelOrder())
    LabelPrint(box, ExpertRules::ParamText(ExpertLayout::ParamOfBox(box)).value_or(std::string()));
  setControls();
}

void MMAIN::setControls() {
  for (const auto& [index, control] : ParC) setControl(index);
  FLEnv->SetEnvelopeF();
  VLEnv->SetEnvelopeV();
}

void MMAIN::setControl(int64_t index) {
  auto it = ParC.find(index);
  if (it == ParC.end()) return;
  // When ShownPosition gives no position, the control keeps its current one.
  if (auto pos = ExpertRules::ShownPosition(index, value(index))) it->second->SetValue(*pos);
}

void MMAIN::DisplayControl(int64_t index) {
  GonotGuard guard;
  // A change to either 99 or 101 rewrites both boxes, but only the changed parameter's control is
  // moved.
  if (index == 99 || index == 101) {
    // The two 14-bit values are shown together.
    LabelPrint(99, ExpertRules::ParamText(99).value_or(std::string()));
    LabelPrint(101, ExpertRules::ParamText(101).value_or(std::string()));
    setControl(index);
    return;
  }
  const int64_t box = ExpertLayout::BoxOfParam(index);
  // A parameter without a box changes nothing, not even its control.
  if (box < 0) return;
  LabelPrint(box, ExpertRules::ParamText(index).value_or(std::string()));
  setControl(index);
  // Parameters 37 to 40 redraw FLEnv's curve, and 41 to 44 redraw VLEnv's.
  if (index >= 37 && index <= 40) FLEnv->SetEnvelopeF();
  if (index >= 41 && index <= 44) VLEnv->SetEnvelopeV();
}

// ---------------------------------------------------------------- the boxes

int64_t MMAIN::CheckParIndex(int64_t x, int64_t y) const { return ExpertLayout::CheckParIndex(Boxes, x, y); }

bool MMAIN::Event_MouseDown(int x, int y) {
  // Any press on the surface first closes the typed field and the list and shows the piano again.
  hideValText();
  PopList->hide();
  GrandP->show();
  INX = CheckParIndex(x, y);
  // The result tells ExpertSurface whether to report the release.
  return INX >= 0;
}

void MMAIN::Event_MouseUp() {
  // The release acts on the box found at the press, wherever the pointer is let go.
  LabelMouseUp(INX);
  INX = -1;
}

void MMAIN::LabelMouseUp(int64_t box) {
  switch (ExpertRules::EditorFor(box)) {
    case ExpertRules::Editor::Typed: openTypedEntry(box); break;
    case ExpertRules::Editor::List: PopUpList(box); break;
    case ExpertRules::Editor::Step: Switch_Lab(box); break;
    case ExpertRules::Editor::None: break;
  }
}

void MMAIN::openTypedEntry(int64_t i) {
  const LabelObject* box = Boxes.ParVL[static_cast<size_t>(i)].get();
  if (!box) return;
  {
    GonotGuard guard;
    RODO_Midi_Module::TurnAutoPanel(0);
    // FieldFor places the field from the box's left, top and width. The text is selected so that
    // the first digit typed replaces it.
    const auto place = ExpertRules::FieldFor(box->Left, box->Top, box->Width);
    ValText->move(static_cast<int>(place.left), static_cast<int>(place.top));
    ValText->show();
    ValText->raise();
    ValText->setText(Latin1(ExpertRules::FieldText(i)));
    ValText->selectAll();
    ValTextIndex = i;
  }
  // Focus is given outside the guard's scope, once the field is shown and filled.
  ValText->setFocus(Qt::OtherFocusReason);
}

void MMAIN::hideValText() {
  if (!ValText->isVisible()) return;
  // Focus returns to the window only if the field had it, so note keys reach keyPressEvent again.
  const bool hadFocus = ValText->hasFocus();
  ValText->hide();
  if (hadFocus) setFocus(Qt::OtherFocusReason);
}

void MMAIN::ValText_TextChange(const QString& text) {
  // Nothing is sent during a refresh or while the field is hidden.
  if (A_____A.GONOT || !ValText->isVisible()) return;
  const QByteArray bytes = text.toLatin1();
  const int64_t p = ValTextIndex;
  const auto v = ExpertRules::TypedValue(p, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
  // When TypedValue gives no value for the text, nothing is sent. Otherwise each accepted edit
  // sends at once.
  if (!v) return;
  RODO_Midi_Module::ChangeParam(p, static_cast<float>(*v), false);
}

void MMAIN::PopUpList(int64_t tag) {
  if (tag < 0 || tag > ExpertLayout::kLastBox) return;
  const LabelObject* box = Boxes.ParVL[static_cast<size_t>(tag)].get();
  if (!box) return;
  // The open list's top lies at the pressed box's bottom: a box at top 100 and height 16 means y
  // 116. In that case a second press on the same box closes the list.
  if (PopList->isVisible() && PopList->y() == box->Top + box->Height) {
    PopList->hide();
    GrandP->show();
    return;
  }
  // ListFor places the rows from the box and the surface height, and gives nothing for a box
  // without a list.
  const auto spec = ExpertRules::ListFor(tag, box->Top, box->Height, Surface->height());
  if (!spec) return;
  PopList->clear();
  for (const auto& row : spec->rows) PopList->addItem(Latin1(row));
  PopList->setGeometry(static_cast<int>(spec->left), static_cast<int>(spec->top), static_cast<int>(spec->width),
                       static_cast<int>(std::max<int64_t>(spec->height, 0)));
  // PopTag records which box the rows belong to, and PopList_Change reads it.
  A_____A.PopTag = tag;
  if (spec->hidesPiano) GrandP->hide();
  PopList->show();
  PopList->raise();
}

void MMAIN::PopList_Change(int row) {
  // Clearing the list reports row -1, which is ignored along with any change made during a
  // refresh.
  if (A_____A.GONOT || row < 0) return;
  const int64_t tag = A_____A.PopTag;
  const auto [param, v] = ExpertRules::ListChoice(tag, row);
  if (ExpertRules::ListChoiceBlinks(tag, row)) {
    Flash73 = 0;
    // Control 27 then blinks once a second. FlashTM_Action stops it after 11 ticks.
    FlashTM->start();
  }
  RODO_Midi_Module::ChangeParam(param, static_cast<float>(v), false);
}

void MMAIN::PopList_DoubleClick() {
  PopList->hide();
  GrandP->show();
}

void MMAIN::Switch_Lab(int64_t i) {
  // StepValue derives the next value from the current one, and it is sent at once.
  const int64_t v = ExpertRules::StepValue(i, value(i));
  RODO_Midi_Module::ChangeParam(i, static_cast<float>(v), false);
}

// ---------------------------------------------------------------- controls

void MMAIN::ParC_ValueChanged(MMAIN_ParC* c) {
  const int64_t i = c->Index;
  // SentValue converts the control's position into the value sent for parameter i.
  RODO_Midi_Module::ChangeParam(i, static_cast<float>(ExpertRules::SentValue(i, c->Value)), false);
}

void MMAIN::GrandP_Key_ON(int key) {
  // Key 0 is kPianoLowestNote, and the note is played at A_____A.MidiVolume.
  JOY::FirePiano(key + ExpertRules::kPianoLowestNote, A_____A.MidiVolume);
  GrandP->SetParamerStat(Latin1(ExpertRules::PianoStatus(key)));
}

void MMAIN::GrandP_Key_OFF(int key) {
  // Note-off status 0x80 plus the channel, with velocity 0.
  Midi_Module::Send_CC(true, 0x80 + channel(), key + ExpertRules::kPianoLowestNote, 0);
}

void MMAIN::Pedal_MouseDown() {
  // Controller 4, the foot controller, is held at 127 while pressed. The darker fill shows the
  // pedal is down.
  Midi_Module::Send_CC(true, 0xB0 + channel(), 4, 127);
  Pedal->setFill(QColor(0x4C, 0x4C, 0x4C));
  GrandP->SetParamerStat(QStringLiteral("Foot Pedal ON"));
}

void MMAIN::Pedal_MouseUp() {
  Midi_Module::Send_CC(true, 0xB0 + channel(), 4, 0);
  Pedal->setFill(QColor(0x66, 0x66, 0x66));
  GrandP->SetParamerStat(QStringLiteral("Foot Pedal OFF"));
}

void MMAIN::ModC_ValueChanged() {
  const int64_t c = ModC->Value;
  GrandP->SetParamerStat(QStringLiteral("Modul: %1").arg(c));
  // Controller 1, the modulation wheel, takes the wheel's 0 to 127 value.
  Midi_Module::Send_CC(true, 0xB0 + channel(), 1, c);
}

void MMAIN::WheelC_ValueChanged() {
  const int64_t c = WheelC->Value;
  GrandP->SetParamerStat(QStringLiteral("Pitch: %1").arg(c));
  // Pitch bend with a low byte of 0 and c as the high byte, so 64 is the centre.
  Midi_Module::Send_CC(true, 0xE0 + channel(), 0, c);
}

void MMAIN::WheelC_MouseUp() {
  // The wheel springs back: it shows 64 and sends the centre bend.
  WheelC->SetValue(64);
  GrandP->SetParamerStat(QString());
  Midi_Module::Send_CC(true, 0xE0 + channel(), 0, 64);
}

// The lamp and Timer1 are not touched here; setAutoPanel, reached through the bridge's
// expertAutoPanel signal, updates them.
void MMAIN::AutoPl_MouseDown() { RODO_Midi_Module::TurnAutoPanel(A_____A.AutoPanel == 0 ? 1 : 0); }

void MMAIN::setAutoPanel(bool on) {
  AutoPl->setBackdrop(on ? _x_pic110::pic110() : _x_pic109::pic109());
  // While the auto panel is on, the panel dump is re-requested every second.
  if (on)
    Timer1->start();
  else
    Timer1->stop();
}

void MMAIN::Timer1_Action() { Midi_Duvedid_Module::Dump_Reqest(5, 0); }

void MMAIN::FlashTM_Action() {
  ++Flash73;
  auto it = ParC.find(27);
  if (it == ParC.end()) return;
  it->second->setVisible(!it->second->isVisible());
  // Each tick toggles control 27. On the 11th tick it is shown and the timer stops, so the
  // blinking never ends with the control hidden.
  if (Flash73 > 10) {
    it->second->setVisible(true);
    FlashTM->stop();
  }
}

void MMAIN::CurPName_MouseDown() { _EditRename_Action(); }

void MMAIN::RenamePanel(const std::string& name) { ExpertRules::RenamePanel(name); }

void MMAIN::ChangeCategory(QPoint) {
  std::vector<std::string> items;
  // The menu offers all 32 category labels. A choice outside 0 to 31 changes nothing.
  for (size_t k = 0; k < 32; ++k) items.push_back(A_____A.CatLabel[k]);
  const int64_t k = Module_New_Module::PopClickMenu(items, 0, 0);
  if (k < 0 || k > 31) return;
  Module_New_Module::StoreCategory(k, ParamOrigin::Editor);
  // After storing the category, parameter 128 is sent.
  RODO_Midi_Module::ChangeParam(128, 0, true);
}

void MMAIN::Parg_MouseDown(int64_t section, QPoint local, QPoint global) {
  // COPYPARTYPE keeps the section for the copy or paste that follows.
  A_____A.COPYPARTYPE = section;
  std::vector<PopUpEntry> entries;
  for (const auto& [text, tag] : ExpertRules::SectionMenu(section)) entries.emplace_back(text, tag);
  // The menu opens at the label's left edge, at the height of the press.
  const int tag = UserDialogs::current().popUpMenu(entries, global.x() - local.x(), global.y());
  // Tag 100 copies the section's values, and 200 pastes them.
  if (tag == 100) Rodo_CopyPar::CopyPar_FUN(A_____A.COPYPARTYPE);
  if (tag == 200) Rodo_CopyPar::PastePar_FUN(A_____A.COPYPARTYPE);
}

// ---------------------------------------------------------------- menus

void MMAIN::BitResCheck() { Menu->BitResCheck(); }

bool MMAIN::_mnuRes0_Action() {
  // BITRES 256 and 1 are the two resolutions. The whole panel is redisplayed and the check marks
  // follow.
  A_____A.BITRES = 256;
  DisplayRodo();
  BitResCheck();
  return false;
}

bool MMAIN::_mnuRes1_Action() {
  A_____A.BITRES = 1;
  DisplayRodo();
  BitResCheck();
  return false;
}

bool MMAIN::_CloseMenu_Action() {
  close();
  return false;
}

bool MMAIN::_FileAbout_Action() {
  if (BankWindowHooks.showAbout) BankWindowHooks.showAbout();
  return false;
}

bool MMAIN::_EditCopy_Action() {
  Rodo_Functions_Module::COPYPANELFUN();
  return false;
}

bool MMAIN::_EditRename_Action() {
  // Without a name-box hook, rename does nothing. The hook's callback renames the panel from the
  // joined name.
  if (BankWindowHooks.showNameBox)
    BankWindowHooks.showNameBox("MMAIN", A_____A.MV_Name[0], A_____A.MV_Name[1],
                                [](const std::string& joined) { ExpertRules::RenamePanel(joined); });
  return false;
}

bool MMAIN::_GeneratorPatchGenetics_Action() {
  if (BankWindowHooks.showOldGenetics) BankWindowHooks.showOldGenetics();
  return true;
}

bool MMAIN::_EditWrite_Action() {
  if (BankWindowHooks.writeEdits) BankWindowHooks.writeEdits(this);
  return false;
}

bool MMAIN::_EditInitialize_Action() {
  Rodo_Functions_Module::INITIALPANELFUN();
  return false;
}

bool MMAIN::_OptionsShowRodo_Action() {
  if (BankWindowHooks.showSmallPanel) BankWindowHooks.showSmallPanel();
  return true;
}

bool MMAIN::_GeneratornanoM_Action() {
  if (BankWindowHooks.showNanoM) BankWindowHooks.showNanoM();
  return true;
}

bool MMAIN::_EditPaste_Action() {
  Rodo_Functions_Module::PASTEPANELFUN();
  return false;
}

bool MMAIN::_OptionsResolution_Action() {
  BitResCheck();
  return false;
}

bool MMAIN::_MidiReceiveCurrentPanel_Action() {
  Midi_Duvedid_Module::Dump_Reqest(5, 0);
  return false;
}

bool MMAIN::_HelpOnLine_Action() {
  HelpOnLine::Open();
  return false;
}

bool MMAIN::_MidiMidiSetup_Action() {
  Midi_Module::Show_Midi_Setup();
  return false;
}

// ---------------------------------------------------------------- window events

void MMAIN::keyPressEvent(QKeyEvent* event) {
  // Every key goes to the note keys first, and the resulting status shows in the piano's status
  // line.
  NoteKeys::keyPress(event);
  GrandP->SetParamerStat(Latin1(A_____A.StatusStr));
  QMainWindow::keyPressEvent(event);
}

void MMAIN::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow()) {
      ActWin = 1;
      // On activation the window takes the focus, unless the typed field is open. It also marks
      // the Expert editor on and refreshes the resolution marks.
      if (!ValText->isVisible()) setFocus(Qt::ActiveWindowFocusReason);
      A_____A.EDIT_EX_ON = true;
      BitResCheck();
    } else {
      ActWin = 0;
    }
  }
  QMainWindow::changeEvent(event);
}

void MMAIN::closeEvent(QCloseEvent* event) {
  // Flags are cleared and timers stopped before deletion, so no dump request or blink tick reaches
  // a closing window.
  A_____A.EDIT_MW_ON = false;
  A_____A.EDIT_EX_ON = false;
  Timer1->stop();
  FlashTM->stop();
  // From now on the next use builds a new window, even before this one is deleted.
  if (g_window == this) g_window = nullptr;
  event->accept();
}

bool MMAIN::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ValText) {
    if (event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      const int key = k->key();
      // Digits and modifier keys go on to the field. Any other key, including Backspace, a minus
      // sign, Enter and Escape, closes it.
      if (key >= Qt::Key_0 && key <= Qt::Key_9) return false;
      if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta) return false;
      // Any other key closes the field and goes no further.
      hideValText();
      return true;
    }
    // Losing focus hides the field without moving the focus.
    if (event->type() == QEvent::FocusOut && ValText->isVisible()) ValText->hide();
  } else if (watched == WheelC && event->type() == QEvent::MouseButtonRelease &&
             static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // A left release on the pitch wheel springs it back to the centre.
    WheelC_MouseUp();
  }
  return QMainWindow::eventFilter(watched, event);
}
