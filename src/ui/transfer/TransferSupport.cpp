/*
 * Gives a transfer window its shared frame: a Latin-1 title, a dialog frame with only title, close
 * and minimise boxes, application modality, deletion on close, a fixed size, an 11-pixel font and
 * a position centred on the screen.
 */
#include "ui/transfer/TransferSupport.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace TransferSupport {

void SetUpDialog(QWidget* w, int width, int height, const char* title) {
  w->setWindowTitle(QString::fromLatin1(title));
  w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                    Qt::WindowMinimizeButtonHint);
  w->setWindowModality(Qt::ApplicationModal);
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->setFixedSize(width, height);
  QFont f = w->font();
  f.setPixelSize(11);
  w->setFont(f);
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect r = s->availableGeometry();
    w->move(r.x() + (r.width() - width) / 2, r.y() + (r.height() - height) / 2);
  }
}

}  // namespace TransferSupport
