/*
 * Keeps one floating pad window for the whole run, reached through instance(). Building it sets
 * MousePad_ON and loads the saved pad record into its PadControl. The close box only hides the
 * window. The pad is saved once, either from a close during quit or from aboutToQuit, and m_saved
 * stops the second of these from writing again. Keys typed while the window has focus play notes.
 */
#include "ui/generator/MousePad.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "model/core/PreferenceFiles.h"
#include "model/generator/GenConstModule.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "ui/core/AppBase.h"
#include "ui/core/Module_New_Module.h"
#include "ui/generator/PadControl.h"

namespace {

const char* const kStateFile = "soundPad.prfn";
// QPointer turns null if the window is deleted elsewhere, so the next instance() call builds a new
// one.
QPointer<MousePad> g_window;

// Typed keys play notes.
void playKey(const QString& text) {
  if (!text.isEmpty()) Midi_Duvedid_Module::PlayNoteON(text.toStdString());
}

}  // namespace

MousePad* MousePad::instance() {
  if (!g_window) g_window = new MousePad();
  return g_window;
}

void MousePad::ShowXYPad() {
  // With the flag off or no window yet, instance() builds the window (its constructor sets
  // MousePad_ON) and CenterWithSize places it; otherwise the existing window is brought to the
  // front.
  if (!GenConstModule::MousePad_ON || !g_window) {
    Module_New_Module::CenterWithSize(instance());
  } else {
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
  }
}

void MousePad::destroyInstance() {
  delete g_window.data();
  g_window = nullptr;
}

MousePad::MousePad(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                                          Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint) {
  setWindowTitle("X-Y Pad");
  setFixedSize(204, 355);
  setFocusPolicy(Qt::StrongFocus);
  m_pad = new PadControl(this);
  m_pad->setObjectName("PadC");
  m_pad->setGeometry(10, 14, 184, 341);
  // Saving at aboutToQuit also covers quits that never send closeEvent.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { Event_Close(); });
  Event_Open();
}

MousePad::~MousePad() = default;

void MousePad::Event_Open() {
  GenConstModule::MousePad_ON = true;
  if (File_Load_Pad()) m_pad->LoadPad(*GF_PADSET);
}

bool MousePad::File_Load_Pad() {
  const std::optional<std::string> file = PreferenceFiles::LoadBin(kStateFile);
  // A file shorter than 100 bytes counts as absent; a longer one keeps only its first 100 bytes as
  // the pad record.
  if (!file || file->size() < 100) return false;
  GF_PADSET = file->substr(0, 100);
  return true;
}

void MousePad::File_Save_Pad() {
  GF_PADSET = m_pad->SavePad();
  PreferenceFiles::SaveBin(kStateFile, *GF_PADSET);
}

bool MousePad::Event_CancelClose(bool appQuitting) {
  if (appQuitting) return false;
  hide();
  return true;
}

void MousePad::Event_Close() {
  if (m_saved) return;
  m_saved = true;
  File_Save_Pad();
}

void MousePad::closeEvent(QCloseEvent* e) {
  // With no AppBase the close counts as not quitting, so it is cancelled and the window only
  // hides.
  const bool quitting = AppBase::instance() && AppBase::instance()->isQuitting();
  if (Event_CancelClose(quitting)) {
    e->ignore();
    return;
  }
  Event_Close();
  e->accept();
}

void MousePad::changeEvent(QEvent* e) {
  // Gives focus back to the window on activation so typed keys reach keyPressEvent.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) setFocus();
  QWidget::changeEvent(e);
}

void MousePad::keyPressEvent(QKeyEvent* e) {
  playKey(e->text());
  e->accept();
}

void MousePad::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0x292929));
}
