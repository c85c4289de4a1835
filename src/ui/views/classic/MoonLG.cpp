#include "ui/views/classic/MoonLG.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/VdrVirClass.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/views/classic/ClassicRules.h"
#include "model/views/classic/ParLabel.h"
#include "ui/controls/MIDIIndicator.h"
#include "ui/core/ModelBridge.h"
#include "ui/views/classic/AdvCont.h"
#include "ui/views/classic/ClassicView_Hooks.h"
#include "ui/views/classic/MoonClass.h"
#include "ui/views/classic/Movable.h"
#include "ui/views/classic/RodoBarClass.h"

ClassicView_Hooks_Set ClassicViewHooks;

namespace {

QPointer<MoonLG> g_window;

int screenWidth() {
  if (ClassicViewHooks.screenWidth) return ClassicViewHooks.screenWidth();
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->availableGeometry().width() : 800;
}

// The central widget: the dark background around and below the panel.
class Background : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x1B1B1B)); }
};

int64_t par(int64_t i) {
  const auto& p = Module_New_Module::ParV[static_cast<std::size_t>(i)];
  return p ? p->xValue : 0;
}

}  // namespace

MoonLG* MoonLG::exists() { return g_window.data(); }

MoonLG* MoonLG::open() {
  if (!g_window) g_window = new MoonLG();
  g_window->DisplayRodo();
  g_window->show();
  g_window->raise();
  g_window->activateWindow();
  return g_window.data();
}

MoonLG::MoonLG() : QMainWindow(nullptr) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Duvedid -Classic- Surface"));
  Central = new Background(this);
  setCentralWidget(Central);
  setFocusPolicy(Qt::StrongFocus);

  // Creation order is stacking order.
  Movable2 = new Movable(Central);
  Movable2->setGeometry(44, 483, 191, 53);
  MoonC = new MoonClass(Central);
  MoonC->move(0, 20);
  MoonBarC = new RodoBarClass(Central);
  MoonBarC->move(0, 0);
  TCText = new QLabel(Central);
  TCText->setGeometry(361, 289, 193, 38);
  TCText->setStyleSheet(QStringLiteral("color: #54ABEB;"));
  {
    QFont f = QGuiApplication::font();
    f.setPixelSize(11);
    TCText->setFont(f);
  }
  TCText->hide();
  AdvC = new AdvCont(Central);
  AdvC->setGeometry(-512, 306, static_cast<int>(ClassicRules::kHostWidth), static_cast<int>(ClassicRules::kHostHeight));
  AdvC->hide();
  tTimer = new QTimer(this);
  tTimer->setInterval(10);
  connect(tTimer, &QTimer::timeout, this, &MoonLG::tTimer_Action);
  ValText = new QLineEdit(Central);
  ValText->setGeometry(141, -51, 57, 17);
  {
    QFont f = QGuiApplication::font();
    f.setPixelSize(11);
    ValText->setFont(f);
  }
  ValText->setStyleSheet(QStringLiteral("background: white; color: black;"));
  ValText->hide();
  ValText->installEventFilter(this);

  MoonC->TCText = TCText;
  MoonC->MoonBarC = MoonBarC;
  connect(MoonC, &MoonClass::ValueChanged, this, &MoonLG::MoonC_ValueChanged);
  connect(MoonC, &MoonClass::ShowCnt, this, &MoonLG::MoonC_ShowCnt);
  connect(MoonC, &MoonClass::HideCnt, this, [this] {
    if (ValText->isVisible()) ValText->hide();
  });
  connect(MoonBarC, &RodoBarClass::ShowMenu, this, &MoonLG::MoonBarC_ShowMenu);
  // Only typed changes send; a text set by the window sends nothing.
  connect(ValText, &QLineEdit::textEdited, this, &MoonLG::ValText_TextChange);

  // Opening.
  A_____A.EDIT_QW_ON = false;
  A_____A.EDIT_LG_ON = true;
  const auto size = ClassicRules::windowSizeFor(screenWidth());
  const QScreen* s = QGuiApplication::primaryScreen();
  const int top = s ? s->availableGeometry().top() : 0;
  setGeometry(0, top, static_cast<int>(size.width), static_cast<int>(size.height));
  resize(static_cast<int>(size.width), static_cast<int>(size.height));
  rescale();
  installHooks();
}

MoonLG::~MoonLG() {
  A_____A.EDIT_LG_ON = false;
  A_____A.EDIT_QW_ON = false;
}

void MoonLG::installHooks() {
  // The model reaches the window through the bridge; Qt cuts these at closing.
  auto& bridge = ModelBridge::instance();
  connect(&bridge, &ModelBridge::classicDisplayRodo, this, [this] { DisplayRodo(); });
  connect(&bridge, &ModelBridge::classicDisplayControl, this, [this](qint64 i) { DisplayControl(i); });
  connect(&bridge, &ModelBridge::flashIn, MoonBarC->M_INDI, &MIDIIndicator::Trigger_IN);
  connect(&bridge, &ModelBridge::flashOut, MoonBarC->M_INDI, &MIDIIndicator::Trigger_OUT);
  connect(&bridge, &ModelBridge::flashKbd, MoonBarC->M_INDI, &MIDIIndicator::Trigger_KBD);
  ModelBridge::answer(this, MidiHooks, &Midi_Hooks_Set::classicAdvPanelVisible,
                      std::function<bool()>([this] { return advancedOpen(); }));
}

bool MoonLG::advancedOpen() const { return AdvC->isVisible(); }

void MoonLG::DisplayRodo() {
  A_____A.GONOT = true;
  MoonC->SetLCD(A_____A.MV_Name[0], A_____A.MV_Name[1], false);
  MoonBarC->SetPatchName(QString::fromLatin1(ClassicRules::presetField(A_____A.Cur_PBN, A_____A.Cur_PRG,
                                                                       A_____A.MV_Name[0], A_____A.MV_Name[1])));
  MoonBarC->SetParamerStat(QString::fromLatin1(std::to_string(A_____A.CatBit + 1) + " - " +
                                               (A_____A.CatBit >= 0 && A_____A.CatBit < 257
                                                    ? A_____A.CatLabel[static_cast<std::size_t>(A_____A.CatBit)]
                                                    : std::string())));
  for (int64_t i = 17; i <= 66; ++i) {
    // A value with no position leaves its control as it was.
    if (auto p = ClassicRules::positionFor(i, par(i))) MoonC->SetValue(i, *p, false);
  }
  if (AdvC->isVisible()) AdvC->DisplayCont();
  MoonC->reDraw(false);
  A_____A.GONOT = false;
}

void MoonLG::DisplayControl(int64_t i) {
  const auto kind = ClassicRules::kindOf(i);
  if (kind == ClassicRules::ControlKind::None) return;
  const auto p = ClassicRules::positionFor(i, par(i));
  if (!p) return;
  if (kind == ClassicRules::ControlKind::Knob)
    MoonC->SetValueCN(i, *p, true);
  else
    MoonC->SetValue(i, *p, true);
  MoonBarC->SetParamerStat(QString::fromLatin1(Rodo_Edit_Module::ParLabel(i)));
}

void MoonLG::MoonC_ValueChanged(int index) {
  A_____A.EDIT_QW_ON = false;
  const int64_t p = MoonC->ParC[static_cast<std::size_t>(index)]->Value;
  const int64_t v = ClassicRules::valueFor(index, p);
  RODO_Midi_Module::ChangeParam(index, static_cast<float>(v), false);
  const auto& entry = Module_New_Module::ParV[static_cast<std::size_t>(index)];
  MoonBarC->SetParamerStat(QString::fromLatin1(
      ClassicRules::editStatus(index, entry ? entry->Caption : std::string(), p, Rodo_Edit_Module::ParLabel(index))));
  if (MidiHooks.parTalk) MidiHooks.parTalk(index);
  A_____A.EDIT_QW_ON = true;
}

void MoonLG::MoonC_ShowCnt(int index, int x, int y) {
  if (index < 0) return;
  ValText->hide();
  ValText->move(MoonC->x() + x, MoonC->y() + y);
  ValText->show();
  const int64_t res = A_____A.BITRES == 0 ? 1 : A_____A.BITRES;
  ValText->setText(QString::number(par(index) / (ClassicRules::kindOf(index) == ClassicRules::ControlKind::Knob ? res : 1)));
  ValText->selectAll();
  ValTextIndex = index;
}

void MoonLG::ValText_TextChange(const QString& text) {
  if (A_____A.GONOT) return;
  const QByteArray bytes = text.toLatin1();
  if (bytes.size() > 6) return;
  // The number at the start of the text; 0 when there is none.
  int64_t n = 0;
  for (char ch : bytes) {
    if (ch < '0' || ch > '9') break;
    n = n * 10 + (ch - '0');
  }
  const int64_t i = ValTextIndex;
  // The resolution scales the knobs only: a switch or selector is typed as it is.
  const int64_t res = A_____A.BITRES == 0 ? 1 : A_____A.BITRES;
  double c = static_cast<double>(n) * (ClassicRules::kindOf(i) == ClassicRules::ControlKind::Knob ? res : 1);
  const double mx = A_____A.SlidMax[static_cast<std::size_t>(i)];
  const double mn = A_____A.SlidMin[static_cast<std::size_t>(i)];
  if (c > mx) c = mx;
  if (c < mn) c = mn;
  const auto v = static_cast<int64_t>(c);
  Module_New_Module::ParV[static_cast<std::size_t>(i)]->xValue = v;
  RODO_Midi_Module::ChangeParam(i, static_cast<float>(v), false);
}

bool MoonLG::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ValText) {
    if (event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      const int key = k->key();
      const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
      const bool editing = key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left ||
                           key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
      if (!digit && !editing) {
        // A key that hides the field is consumed: it must not reach the text.
        ValText->hide();
        return true;
      }
      return false;
    }
    if (event->type() == QEvent::FocusOut) ValText->hide();
  }
  return QMainWindow::eventFilter(watched, event);
}

void MoonLG::MoonBarC_ShowMenu(int index) {
  if (index != 10) return;
  if (AdvC->isVisible()) {
    closeAdvanced();
    return;
  }
  AdvC->setGeometry(static_cast<int>(ClassicRules::hostLeft(Central->width())), MoonBarC->y() + MoonBarC->height(),
                    static_cast<int>(ClassicRules::kHostWidth), static_cast<int>(ClassicRules::kHostStartHeight));
  MoonC->move(0, AdvC->y() + AdvC->height());
  tTimer->start();
}

void MoonLG::tTimer_Action() {
  const auto step = ClassicRules::slideTick(AdvC->height());
  AdvC->resize(AdvC->width(), static_cast<int>(step.height));
  MoonC->move(0, AdvC->y() + static_cast<int>(step.height));
  if (step.done) {
    AdvC->show();
    AdvC->raise();
    tTimer->stop();
  }
}

void MoonLG::closeAdvanced() {
  tTimer->stop();
  AdvC->hide();
  AdvC->move(-2000, AdvC->y());
  MoonC->move(0, MoonBarC->y() + MoonBarC->height());
  Movable2->move(Movable2->x(), MoonC->y() + MoonC->height() + 10);
}

void MoonLG::rescale() {
  rescalePending_ = false;
  MoonC->Resize(MoonC->Custom != 0 ? MoonC->Custom : Central->width() > 0 ? Central->width() : width());
  Movable2->move(Movable2->x(), MoonC->y() + MoonC->height() + 10);
}

void MoonLG::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (AdvC->isVisible()) closeAdvanced();
  // One rescale for the last size of a burst.
  if (!rescalePending_) {
    rescalePending_ = true;
    QTimer::singleShot(0, this, &MoonLG::rescale);
  }
}

void MoonLG::playKey(const std::string& key) { Midi_Duvedid_Module::PlayNoteON(key); }

void MoonLG::keyPressEvent(QKeyEvent* event) {
  const QByteArray t = event->text().toLatin1();
  if (!t.isEmpty()) playKey(std::string(t.constData(), static_cast<std::size_t>(t.size())));
  MoonBarC->SetParamerStat(QString::fromLatin1(A_____A.StatusStr));
  QMainWindow::keyPressEvent(event);
}

void MoonLG::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) setFocus();
  QMainWindow::changeEvent(event);
}
