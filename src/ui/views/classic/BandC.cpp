/*
 * Builds and drives the Classic view's single Display Controls tool window. ShowFor creates the
 * dialog once and keeps it in a guarded pointer that empties itself when the window, deleted on
 * close, goes away. Each showing and each activation refills the check boxes from the window's
 * state through Event_Activate, with settingBoxes_ set so the toggled handlers ignore those
 * changes. A zoom list choice or a released slider puts a width into SC, and Updatemoonc resizes
 * the canvas and emits canvasWidthChanged. Cancel restores the width and Custom value recorded in
 * the constructor.
 */
#include "ui/views/classic/BandC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSlider>

#include "model/core/A_____A.h"
#include "model/core/ZZZZA.h"
#include "model/views/classic/ClassicRules.h"
#include "ui/views/classic/MoonClass.h"

namespace {

// Becomes null when the dialog is destroyed after closing, so exists() then returns null and
// ShowFor builds a new dialog.
QPointer<BandC> g_dialog;

// The application's font at a fixed 12-pixel size, whatever the platform's point size.
QFont dialogFont() {
  QFont f = QGuiApplication::font();
  f.setPixelSize(12);
  return f;
}

}  // namespace

BandC* BandC::exists() { return g_dialog.data(); }

// Only one dialog exists at a time: a later call reuses it and ignores the window and canvas
// passed, keeping the ones given at creation.
BandC* BandC::ShowFor(QMainWindow* window, MoonClass* canvas) {
  if (!g_dialog) g_dialog = new BandC(window, canvas);
  g_dialog->show();
  g_dialog->raise();
  g_dialog->activateWindow();
  g_dialog->Event_Activate();
  return g_dialog.data();
}

BandC::BandC(QMainWindow* window, MoonClass* canvas)
    : QWidget(window, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      window_(window),
      canvas_(canvas) {
  // Closing frees the dialog, which also empties g_dialog.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Display Controls"));
  setFixedSize(415, 190);
  setFont(dialogFont());
  setStyleSheet(QStringLiteral("QLabel { color: #C0C0C0; }"));

  auto label = [this](const char* text, int x, int y, int w, int h) {
    auto* l = new QLabel(QString::fromLatin1(text), this);
    l->setGeometry(x, y, w, h);
    return l;
  };
  auto box = [this](int x, int y) {
    auto* c = new QCheckBox(this);
    c->setGeometry(x, y, 17, 20);
    return c;
  };
  PaintLabels = box(12, 7);
  // Wider than the design size so that the wider default faces are not cut.
  StaticText7 = label("Display Knob Values", 34, 7, 170, 20);
  FullScreenC = box(12, 29);
  StaticText8 = label("Full Screen", 34, 29, 170, 20);
  // MenuB starts hidden; Event_Activate shows it only when ZZZZA.MacX is false.
  MenuB = box(12, 51);
  MenuB->hide();
  StaticText9 = label("Window Menu Bar", 34, 52, 170, 20);
  StaticText5 = label("Zoom", 12, 84, 49, 20);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setGeometry(73, 83, 93, 20);
  ComboBox1->setEditable(false);
  ComboBox1->hide();
  Slider1 = new QSlider(Qt::Horizontal, this);
  Slider1->setGeometry(186, 83, 100, 27);
  Slider1->setRange(8, 80);
  // Set before the signal is connected, so building the dialog does not resize the canvas.
  Slider1->setValue(8);
  Slider1->setSingleStep(1);
  Slider1->setPageStep(1);
  Slider1->setTickPosition(QSlider::NoTicks);
  // Without tracking, valueChanged fires only on release or a key step, so a drag resizes the
  // canvas once and not at every pixel.
  Slider1->setTracking(false);
  auto button = [this](const char* text, int x) {
    auto* b = new QPushButton(QString::fromLatin1(text), this);
    b->setGeometry(x, 154, 80, 22);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
  };
  PushButton3 = button("Apply", 131);
  PushButton1 = button("Cancel", 223);
  PushButton2 = button("OK", 315);

  // Opening.
  SCm = static_cast<float>(canvas_->width());
  SC = SCm;
  CustomAtOpening = canvas_->Custom;
  for (const auto& item : ClassicRules::zoomItems()) ComboBox1->addItem(QString::fromLatin1(item));
  // The first selection only makes the list visible: the dialog opens on
  // "Custom" with the panel untouched.
  ComboBox1->setCurrentIndex(0);
  ComboBox1->show();

  // activated fires only on a user's choice, not on the setCurrentIndex above, so opening leaves
  // the canvas alone.
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1_Change(); });
  connect(Slider1, &QSlider::valueChanged, this, &BandC::Slider1_ValueChanged);
  connect(PushButton1, &QPushButton::clicked, this, &BandC::PushButton1_Action);
  connect(PushButton2, &QPushButton::clicked, this, &BandC::PushButton2_Action);
  connect(PushButton3, &QPushButton::clicked, this, &BandC::PushButton3_Action);
  connect(PaintLabels, &QCheckBox::toggled, this, [this] { PaintLabels_Action(); });
  connect(FullScreenC, &QCheckBox::toggled, this, [this] { FullScreenC_Action(); });
  connect(MenuB, &QCheckBox::toggled, this, [this] { MenuB_Action(); });

  // Centres the dialog on the primary screen's free area; with no screen it stays where Qt places
  // it.
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect a = s->availableGeometry();
    move(a.left() + (a.width() - width()) / 2, a.top() + (a.height() - height()) / 2);
  }
}

// SC is truncated to whole pixels for the canvas; the signal then lets the view lay itself out
// again.
void BandC::Updatemoonc() {
  canvas_->Resize(static_cast<int64_t>(SC));
  emit canvasWidthChanged();
}

// zoomWidth answers negative for "Custom", which only reveals the slider; zero means fit to the
// window's central widget and sets Custom to 0; a positive width is used as given and kept in
// Custom.
void BandC::ComboBox1_Change() {
  Slider1->hide();
  const std::string item = ComboBox1->currentText().toStdString();
  const int64_t w = ClassicRules::zoomWidth(item, static_cast<int64_t>(canvas_->mTotalWidth));
  if (w < 0) {
    // "Custom": the slider sets the width.
    Slider1->show();
    return;
  }
  if (w == 0) {
    SC = static_cast<float>(window_->centralWidget()->width());
    canvas_->Custom = 0;
  } else {
    SC = static_cast<float>(w);
    canvas_->Custom = static_cast<int64_t>(SC);
  }
  Updatemoonc();
}

// The slider's width is kept in the canvas's Custom value, like a fixed zoom choice.
void BandC::Slider1_ValueChanged(int value) {
  SC = static_cast<float>(ClassicRules::sliderWidth(value, static_cast<int64_t>(canvas_->mTotalWidth)));
  canvas_->Custom = static_cast<int64_t>(SC);
  Updatemoonc();
}

void BandC::PushButton3_Action() { Updatemoonc(); }

void BandC::PushButton2_Action() {
  Updatemoonc();
  close();
}

void BandC::PushButton1_Action() {
  // The width at opening, and the zoom that gave it, so that a later resize keeps it too.
  const auto opening = static_cast<int64_t>(SCm);
  canvas_->Custom = CustomAtOpening;
  canvas_->Resize(opening);
  // Paint_SKIN rescales again and redraws every control and the LCD at the restored width.
  canvas_->Paint_SKIN();
  emit canvasWidthChanged();
  close();
}

// settingBoxes_ skips the toggles caused by Event_Activate's own setChecked calls; the visibility
// test skips toggles of a hidden box.
void BandC::PaintLabels_Action() {
  if (settingBoxes_ || !PaintLabels->isVisible()) return;
  A_____A.PaintLabelON = PaintLabels->isChecked();
}

// Same guards as PaintLabels_Action; the window's mode follows the box.
void BandC::FullScreenC_Action() {
  if (settingBoxes_ || !FullScreenC->isVisible()) return;
  if (FullScreenC->isChecked())
    window_->showFullScreen();
  else
    window_->showNormal();
}

void BandC::MenuB_Action() {
  if (settingBoxes_ || !MenuB->isVisible()) return;
  window_->menuBar()->setVisible(MenuB->isChecked());
}

// Runs on each showing and activation, so the boxes follow changes made while the dialog was in
// the background. When ZZZZA.MacX is true, the menu bar box and its label stay hidden and the box
// keeps its last state.
void BandC::Event_Activate() {
  settingBoxes_ = true;
  PaintLabels->setChecked(A_____A.PaintLabelON);
  PaintLabels->show();
  FullScreenC->setChecked(window_->isFullScreen());
  MenuB->hide();
  if (ZZZZA.MacX) {
    StaticText9->hide();
  } else {
    MenuB->setChecked(window_->menuBar()->isVisible());
    MenuB->show();
  }
  settingBoxes_ = false;
}

void BandC::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), QColor(0x1B1B1B)); }

// Each time the dialog becomes the active window its boxes are read again from the window.
void BandC::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
  QWidget::changeEvent(event);
}
