/*
 * Keeps the one application object in a file-level pointer. Each constructor sets it, and the
 * destructor clears it only while it still points at that object. The file also supplies a clock
 * in sixtieths of a second and the double-click test built on that clock.
 */
#include "ui/core/AppBase.h"

#include <QGuiApplication>
#include <QScreen>
#include <chrono>

namespace {

AppBase* g_app = nullptr;

}  // namespace

std::function<int64_t()> AppBase::tickSource;

std::function<int(int)> AppBase::ScreenWidth = [](int fallback) {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->availableGeometry().width() : fallback;
};

AppBase::AppBase() {
  g_app = this;
}

AppBase::~AppBase() {
  if (g_app == this) g_app = nullptr;
}

AppBase* AppBase::instance() {
  return g_app;
}

int64_t AppBase::Ticks() {
  if (tickSource) return tickSource();
  using namespace std::chrono;
  // Milliseconds times 60 / 1000: 1000 ms gives 60 ticks, 50 ms gives 3.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() * 60 / 1000;
}

bool AppBase::is_DoubleClick(int64_t x, int64_t y) {
  const int64_t now = Ticks();
  if (now - m_Ticks < 30 && DB_X - 2 < x && x < DB_X + 2 && DB_Y - 2 < y && y < DB_Y + 2) {
    // On a hit the anchor moves to -100, so a third click cannot pair with the second.
    DB_X = -100;
    DB_Y = -100;
    m_Ticks = 0;
    return true;
  }
  DB_X = x;
  DB_Y = y;
  m_Ticks = Ticks();
  return false;
}
