/*
 * Builds the generator panels' shared controls and program lists. Source buttons take their style
 * and caption only when they open. A program list draws its captions on demand from the bank and
 * program vectors that fillProgramList's populate calls leave in the grid, so the captions always
 * reflect the latest fill.
 */
#include "ui/generator/GenControls.h"

#include <QPainter>

#include "model/generator/New_Generat_Module.h"
#include "model/program/Rodo_Program.h"
#include "ui/controls/VdrGridCont.h"
#include "ui/core/ModelBridge.h"
#include "ui/resources/Pictures.h"

namespace GenControls {

GenButton* makeButton(QWidget* parent) { return new GenButton(parent); }
GenScroll* makeScroll(QWidget* parent) { return new GenScroll(parent); }

QFont font(int pixelSize, bool bold) {
  QFont f("Liberation Sans");
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

QString bankCaption(int index) {
  static const char* const banks[] = {"Bank A", "Bank B", "Bank C", "Bank D", "Bank E", "Bank F", "Bank G"};
  // Any index outside 0-6 gives an empty caption.
  return index >= 0 && index <= 6 ? QString::fromLatin1(banks[index]) : QString();
}

GenButton* makeSourceButton(QWidget* parent, const char* name, const QRect& geometry, const QString& caption) {
  GenButton* b = makeButton(parent);
  b->setObjectName(name);
  b->setGeometry(geometry);
  // The caption is captured by value; style and caption are applied each time the button opens.
  QObject::connect(b, &GenButton::OpenMe, b, [b, caption] {
    b->SetMe("", 9999, 203);
    b->Caption = caption;
  });
  return b;
}

namespace {
QString programListCaption(const VdrGridCont& list, int row, int column) {
  // The row must lie inside both BN and PR; otherwise the cell is empty.
  if (row < 0 || row >= static_cast<int>(list.BN.size()) || row >= static_cast<int>(list.PR.size())) return {};
  const auto r = static_cast<size_t>(row);
  // Column 0 shows bank and program number. Column 1 shows the program's name, or nothing when no
  // program is found at that row. Any other column is empty.
  if (column == 0) return QString::fromStdString(New_Generat_Module::FormatPrg(list.BN[r], list.PR[r]));
  if (column == 1) {
    const auto p = New_Generat_Module::ProgramAt(list, row);
    return p ? ModelBridge::shownText(p->Name) : QString();
  }
  return {};
}
}  // namespace

VdrGridCont* makeProgramList(QWidget* parent, const char* name, const QRect& geometry) {
  auto* grid = new VdrGridCont(parent);
  grid->setObjectName(name);
  grid->setGeometry(geometry);
  grid->Style = 1;
  grid->Open();  // the style first: a fill later sets every row
  grid->UserColumns[1] = true;  // the names are the user's and may be shortened
  // The lambda holds the grid pointer and belongs to that same grid.
  grid->GetCaption = [grid](int row, int column) { return programListCaption(*grid, row, column); };
  return grid;
}

void fillProgramList(VdrGridCont& list, int source) {
  // Sources 7-10, and any other index, populate nothing, but the list is still repainted.
  if (source >= 0 && source <= 6)
    New_Generat_Module::Populate_Bank(source, list);
  else if (source == 11)
    New_Generat_Module::Populate_Cat_Menu(list);
  else if (source == 12)
    New_Generat_Module::Populate_FromKids(list);
  list.update();
}

void MakeBackGround(QPainter& g, int width, int height) {
  const QImage* tile = _x_ParGBack::ParGBack();
  // A missing or null tile draws nothing.
  if (!tile || tile->isNull()) return;
  // The top-left 100 × 100 of the tile is drawn at each position BackGroundTiles returns.
  for (const auto& [x, y] : New_Generat_Module::BackGroundTiles(width, height))
    g.drawImage(QRect(x, y, 100, 100), *tile, QRect(0, 0, 100, 100));
}

}  // namespace GenControls
