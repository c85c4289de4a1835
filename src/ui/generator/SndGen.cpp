/*
 * Hosts the generator and morpher panels in one lazily made window and switches between them.
 * Switching first saves the leaving panel's filter and pad state to its own numbered file. It then
 * builds the arriving panel if needed, fits it to the window and reads that panel's file once.
 * Window resizes go to whichever panel is visible, and closing only hides the window unless the
 * application is quitting.
 */
#include "ui/generator/SndGen.h"

#include <QCloseEvent>
#include <algorithm>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include "model/core/Module_New_Module.h"
#include "model/generator/GeneratParClass.h"
#include "ui/core/AppBase.h"
#include "ui/core/NoteKeys.h"
#include "ui/generator/GenFilters_cont.h"
#include "ui/generator/MorpherCont.h"
#include "ui/generator/PadControl.h"
#include "ui/generator/SndMutCont.h"

namespace {

// Guarded pointer: null once the window is deleted, so instance builds a new one.
QPointer<SndGen> g_window;

// Per-panel codes handed to the file load and save calls: 77 for the generator and 88 for the
// morpher.
constexpr int64_t kGeneratorFile = 77, kMorpherFile = 88;

// Writes a panel's filter, group and pad settings, once its file has been read.
void saveState(GenFilters_cont* gft, PadControl* pad, int64_t code) {
  GeneratParClass* model = gft->GEN_OBJ.get();
  // Saves only after the file was read or tried, so a panel never loaded cannot write its defaults
  // over its file.
  if (!model || !model->Pref_Loaded) return;
  // The pad's current settings go into the model before the model writes its file.
  model->GF_PADSET = pad->SavePad();
  model->File_Save_Instance(code);
}

// Reads a panel's state file at its first showing.
void loadState(GenFilters_cont* gft, PadControl* pad, int64_t code) {
  GeneratParClass* model = gft->GEN_OBJ.get();
  // Runs once per panel, because Pref_Loaded stops later reads.
  if (!model || model->Pref_Loaded) return;
  if (model->File_Load_Instance(code)) {
    gft->LoadPref();
    pad->LoadPad(model->GF_PADSET);
  }
  // Set even when the read fails, so the read is not retried and later switches can save.
  model->Pref_Loaded = true;
}

}  // namespace

SndGen* SndGen::instance() {
  if (!g_window) g_window = new SndGen();
  return g_window;
}

void SndGen::ShowGen(bool morpher) { instance()->show(morpher); }

void SndGen::destroyInstance() {
  delete g_window.data();
  g_window = nullptr;
}

SndGen::SndGen()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint) {
  setWindowTitle("Program Genetics");
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  resize(1113, 620);
  setFocusPolicy(Qt::StrongFocus);

  m_gen = new SndMutCont(this);
  m_gen->setObjectName("SndMut");
  m_gen->setGeometry(0, 0, 1060, 237);
  m_morph = new MorpherCont(this);
  m_morph->setObjectName("MorpherC");
  m_morph->setGeometry(-6, 0, 100, 100);

  // The window's open event.
  Module_New_Module::Win_GENE = true;
  // Fits whichever panels already count as visible to the window's size.
  Resizeable();
}

void SndGen::show(bool morpher) {
  // The other panel is hidden first, so its state is saved before this one loads.
  if (morpher) {
    hideGenerator();
    showMorpher();
  } else {
    hideMorpher();
    showGenerator();
  }
  if (!m_firstShown) {
    m_firstShown = true;
    // Centred on the main screen the first time.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect a = screen->availableGeometry();
      // max keeps the window at the area's top-left when the window is larger than the area. A
      // 1113-wide window on a 1920-wide area moves 403 pixels right.
      move(a.x() + std::max(0, (a.width() - width()) / 2), a.y() + std::max(0, (a.height() - height()) / 2));
    }
  }
  QWidget::show();
  raise();
  activateWindow();
}

void SndGen::hideGenerator() {
  saveState(m_gen->GFT(), m_gen->PadC(), kGeneratorFile);
  m_gen->HideMe();
}

void SndGen::hideMorpher() {
  saveState(m_morph->GFT(), m_morph->PadC(), kMorpherFile);
  m_morph->HideMe();
}

void SndGen::showGenerator() {
  // Built only once, because ConstructMe sets Loaded.
  if (!m_gen->Loaded) m_gen->ConstructMe();
  m_morph->HideMe();
  m_gen->ResizeMe(width(), height());
  setWindowTitle("Program Genetics");
  // Read after construction and fitting, so the filter and pad controls exist to take the
  // settings.
  loadState(m_gen->GFT(), m_gen->PadC(), kGeneratorFile);
  m_gen->setVisible(true);
}

void SndGen::showMorpher() {
  if (!m_morph->Loaded) m_morph->ConstructMe();
  m_gen->HideMe();
  m_morph->ResizeMe(width(), height());
  setWindowTitle("Program Morpher");
  loadState(m_morph->GFT(), m_morph->PadC(), kMorpherFile);
  m_morph->setVisible(true);
}

void SndGen::Resizeable() {
  if (m_morph->isVisibleTo(this)) m_morph->ResizeMe(width(), height());
  if (m_gen->isVisibleTo(this)) m_gen->ResizeMe(width(), height());
}

void SndGen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Skips resize events that arrive before both panels exist.
  if (m_gen && m_morph) Resizeable();
}

void SndGen::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.fillRect(rect(), QColor(0x0F0F0F));
}

void SndGen::keyPressEvent(QKeyEvent* e) {
  NoteKeys::keyPress(e);
  e->ignore();
}

void SndGen::closeEvent(QCloseEvent* e) {
  // With no application object, quitting counts as false and the window just hides.
  const bool quitting = AppBase::instance() && AppBase::instance()->isQuitting();
  if (!quitting) {
    hide();
    // Ignored so the window stays alive and keeps its panels' state.
    e->ignore();
    return;
  }
  e->accept();
}
