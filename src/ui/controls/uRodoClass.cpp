/*
 * Builds the thumbnail of one stored program. GetURodo loads the record for a bank and program
 * number and unpacks its parameters into uPAR. It then draws the panel at its own 601×179 size
 * into uMP, through ShowRodo's inherited drawing, for which this class supplies uMP as the target
 * and uPAR as the values. Finally it composes the title line and the scaled panel into uMv. Paints
 * and render only copy uMv and frame it when its bank and program are the current ones.
 */
#include "ui/controls/uRodoClass.h"

#include <QPainter>

#include "model/banks/Rodo_Banks.h"
#include "model/controls/uRodo_Module.h"
#include "model/core/A_____A.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "ui/controls/ControlFonts.h"
#include "ui/resources/ImageOps.h"

int64_t uRodoClass::panelValue(int64_t p) const {
  // Indices outside 0–256 give 0; values in range are truncated toward zero.
  if (p < 0 || p > 256) return 0;
  return static_cast<int64_t>(uPAR[static_cast<size_t>(p)]);
}

void uRodoClass::ShowRodo() {
  drawName(U_name1, U_name2, false);
  drawAllElements(false);
}

void uRodoClass::GetURodo(int64_t bank, int64_t program) {
  G_Bank = bank;
  G_Prog = program;
  // The control is hidden, and its previous pictures and names are kept.
  if (program > 127) {
    setVisible(false);
    return;
  }
  if (uRodo_Module::CntSMType[46] == 0) uRodo_Module::InitializeSmMoon();

  // A missing record or one without a full program shows the blank panel,
  // titled with its bank and number.
  std::string data;
  // A missing slot, or a getDataStr that throws, leaves data empty.
  if (const auto& rec = Rodo_Banks::Slot(bank, program)) {
    try {
      data = rec->getDataStr();
    } catch (...) {
      data.clear();  // a record without data: the blank panel
    }
  }
  // Only a record of exactly 149 bytes is unpacked. Anything else zeroes uPAR, leaves both names
  // empty and keeps the category at −1, so the panel stays blank and no category is shown.
  const bool full = data.size() == 149;
  std::string n1, n2;
  int64_t category = -1;
  if (full) {
    uPAR = Rodo_UnPack_Module::UnPackRodoArr(data, n1, n2);
    category = Rodo_UnPack_Module::GetCategery(data);
  } else {
    uPAR.fill(0.0f);
  }
  U_name1 = QString::fromLatin1(n1.c_str());
  U_name2 = QString::fromLatin1(n2.c_str());

  const QImage& blank = blankPanel();
  uMP = QImage(601, 179, QImage::Format_ARGB32_Premultiplied);
  uMP.fill(Qt::black);
  const qreal dpr = devicePixelRatioF();
  uMv = QImage(qMax(1, qRound(width() * dpr)), qMax(1, qRound(height() * dpr)), QImage::Format_ARGB32_Premultiplied);
  uMv.setDevicePixelRatio(dpr);
  {
    QPainter g(&uMP);
    if (!blank.isNull()) g.drawImage(QPoint(0, 0), blank);
  }
  // The elements are drawn over the blank background only for a full record.
  if (full) ShowRodo();

  QPainter t(&uMv);
  t.fillRect(QRect(0, 0, width(), height()), QColor(0x1B1B1B));
  t.setFont(ControlFonts::Arial(11));
  t.setPen(QColor(0x00D9D9));
  const std::string title = uRodo_Module::ThumbTitle(bank, program, n1, n2);
  // The program's label and name up to the category, the category to the edge.
  ControlFonts::DrawLine(t, QPointF(5, 10), QString::fromLatin1(title.c_str()), 200 - 5 - 4,
                         ControlFonts::Owner::User);
  // The title gets 191 pixels, from x = 5 to four short of x = 200, where the category starts; the
  // category runs to two pixels from the right edge.
  if (category >= 0 && category < static_cast<int64_t>(A_____A.CatLabel.size())) {
    t.setPen(QColor(0xEBE014));
    ControlFonts::DrawLine(t, QPointF(200, 10), QString::fromLatin1(A_____A.CatLabel[static_cast<size_t>(category)].c_str()),
                           width() - 200 - 2, ControlFonts::Owner::User);
  }
  const uRodo_Module::Size s = uRodo_Module::ThumbPanelSize(height());
  // The panel is drawn unscaled only when the returned size is exactly its own; a zero size draws
  // no panel.
  if (s.width == 601 && s.height == 179) {
    t.drawImage(QPoint(0, 16), uMP);
  } else if (s.width > 0 && s.height > 0) {
    t.drawImage(QPoint(0, 16), ImageOps::ScaleMBS(uMP, QSize(static_cast<int>(s.width), static_cast<int>(s.height))));
  }
  t.end();
  setVisible(true);
  PaintMe();
}

void uRodoClass::paintOn(QPainter& g) {
  if (!uMv.isNull()) g.drawImage(QPoint(0, 0), uMv);
  // Sel is updated at each paint, so it tells whether this thumbnail was current at the last
  // paint.
  if (G_Prog == Rodo_Banks::Cur_PRG() && G_Bank == Rodo_Banks::Cur_PBN()) {
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setBrush(Qt::NoBrush);
    g.setPen(QColor(0xEBEBEB));
    g.drawRect(QRect(0, 16, width() - 1, height() - 16 - 1));
    g.setPen(QColor(0xA0A0A0));
    g.drawRect(QRect(1, 17, width() - 2 - 1, height() - 18 - 1));
    Sel = true;
  } else {
    Sel = false;
  }
}

// Draws the same picture onto a transparent image at the widget's device pixel ratio.
QImage uRodoClass::render() {
  const qreal dpr = devicePixelRatioF();
  QImage img(qMax(1, qRound(width() * dpr)), qMax(1, qRound(height() * dpr)), QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::transparent);
  QPainter g(&img);
  paintOn(g);
  return img;
}

void uRodoClass::paintEvent(QPaintEvent*) {
  QPainter g(this);
  paintOn(g);
}
