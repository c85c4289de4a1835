/*
 * Shows the programs of the current bank as a column of miniature panels, one slot each, starting
 * at the scroll bar's value. ResizeMe sets how many miniatures there are from the window height,
 * and ChangeDisp fills them with consecutive slots. A click reaches a miniature through the event
 * filter, which passes it to BankSelectRules and repaints the selection frame. A bank button
 * changes the bank through BankSelectRules and refills from the same first slot. The static
 * pointer keeps at most one window, and it clears itself when the window is deleted on close.
 */
#include "ui/tools/uBank.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "model/banks/Rodo_Banks.h"
#include "model/tools/BankSelectRules.h"
#include "ui/tools/SingleInstance.h"

// Guarded pointer: it reads as null once the window has been deleted on close.
QPointer<uBank> uBank::s_instance;

namespace {

// Where the first miniature sits and the size every miniature gets; the rows are stacked kHeight
// apart.
constexpr int kTop = 34;
constexpr int kLeft = 4;
constexpr int kWidth = 735;
constexpr int kHeight = 233;

}  // namespace

uBank::uBank(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Bank Select"));
  setMinimumSize(766, 64);
  setMaximumSize(32000, 32000);
  resize(766, 438);

  addMiniature();
  m_scroll = new QScrollBar(Qt::Vertical, this);
  m_scroll->setGeometry(749, 0, 16, 438);
  m_scroll->setRange(0, 127);
  m_scroll->setSingleStep(1);
  m_scroll->setPageStep(20);
  m_scroll->setTracking(true);
  // The scroll value is the first slot shown, so the range 0-127 covers every slot of a bank.
  connect(m_scroll, &QScrollBar::valueChanged, this, [this](int v) { ChangeDisp(v); });

  m_slider1 = new QSlider(Qt::Horizontal, this);
  m_slider1->setGeometry(502, 9, 100, 16);
  m_slider1->setRange(0, 100);
  // The slider's value is not read here; any move only redraws each miniature's own slot.
  connect(m_slider1, &QSlider::valueChanged, this, [this] { redrawFromCurrentBank(); });

  for (int i = 0; i < 7; ++i) {
    auto* b = new QPushButton(QString(QChar('A' + i)), this);
    b->setGeometry(47 + 40 * i, 3, 32, 22);
    QFont f = b->font();
    f.setPixelSize(12);
    b->setFont(f);
    // i is captured by value, so each button passes its own bank index 0-6.
    connect(b, &QPushButton::clicked, this, [this, i] { bankChosen(i); });
    m_bankNo[static_cast<size_t>(i)] = b;
  }
}

uBank* uBank::instance() { return s_instance.data(); }

uBank* uBank::showBankSelect() {
  ToolsWindow::DropClosed(s_instance);
  if (!s_instance) s_instance = new uBank();
  uBank* w = s_instance.data();
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

uRodoClass* uBank::addMiniature() {
  auto* m = new uRodoClass(this);
  // Each new miniature goes directly below the last one, so the column has no gaps.
  const int top = m_uMC.empty() ? kTop : m_uMC.back()->y() + m_uMC.back()->height();
  m->setGeometry(kLeft, top, kWidth, kHeight);
  m->setAttribute(Qt::WA_TranslucentBackground);
  m->installEventFilter(this);
  m->show();
  m_uMC.push_back(m);
  return m;
}

void uBank::ResizeMe() {
  m_scroll->setGeometry(width() - m_scroll->width(), 0, m_scroll->width(), height());
  // With the default height of 438, (438 - 34) / 233 = 1.73 gives n = 1. Because uM_Count is the
  // size minus one, the loops then leave two miniatures, the last one partly cut off at the
  // bottom.
  int64_t n = static_cast<int64_t>(static_cast<double>(height() - kTop) / kHeight);
  if (n < 1) n = 1;
  while (uM_Count() > n) {
    delete m_uMC.back();
    m_uMC.pop_back();
  }
  while (uM_Count() < n) addMiniature();
  // Added miniatures have no slot yet, so all of them are filled again from the scroll position.
  ChangeDisp(m_scroll->value());
}

void uBank::ChangeDisp(int64_t first) {
  // Once this is set, showEvent no longer rebuilds the column.
  m_filled = true;
  for (size_t i = 0; i < m_uMC.size(); ++i)
    m_uMC[i]->GetURodo(Rodo_Banks::Cur_PBN(), first + static_cast<int64_t>(i));
}

void uBank::redrawFromCurrentBank() {
  // Keeps each miniature on the slot it already shows and reloads it from the current bank.
  for (uRodoClass* m : m_uMC) m->GetURodo(Rodo_Banks::Cur_PBN(), m->G_Prog);
}

void uBank::miniatureClicked(int index) {
  uRodoClass* clicked = m_uMC[static_cast<size_t>(index)];
  BankSelectRules::PickProgram(clicked->G_Prog);
  // The frame moves at once: the miniature that had it and the clicked one are repainted.
  for (size_t i = 0; i < m_uMC.size(); ++i)
    if (m_uMC[i]->Sel && static_cast<int>(i) != index) m_uMC[i]->PaintMe();
  clicked->PaintMe();
}

void uBank::bankChosen(int bank) {
  BankSelectRules::ChooseBank(bank);
  ChangeDisp(m_scroll->value());
}

bool uBank::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (size_t i = 0; i < m_uMC.size(); ++i)
      if (m_uMC[i] == watched && m_uMC[i]->isVisible()) {
        miniatureClicked(static_cast<int>(i));
        break;
      }
  }
  // The press is not consumed, so the miniature still gets its own mouse handling.
  return QWidget::eventFilter(watched, event);
}

void uBank::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0x0B, 0x0B, 0x0B));
}

void uBank::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ResizeMe();
}

void uBank::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A resize before the first show has already filled the column, and then this is skipped.
  if (!m_filled) ResizeMe();  // filled at first show
}

void uBank::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Activation gives the focus to the window itself, so that no control holds it; after the
  // show has given it to the default button or the first control.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    QTimer::singleShot(0, this, [this] {
      if (isActiveWindow()) setFocus(Qt::ActiveWindowFocusReason);
    });
}
