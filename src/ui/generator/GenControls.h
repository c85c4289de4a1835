#pragma once
// The drawn controls the generator's panels use: the shared push button, scroll
// bar and LED check box, each made through one factory function.

#include <QFont>
#include <QWidget>

class QPainter;
class QRect;
class VdrGridCont;

#include "ui/controls/GF_CheckClass.h"
#include "ui/controls/LscrollClass.h"
#include "ui/controls/VdrBut.h"

using GenButton = VdrBut;
using GenScroll = LscrollClass;
using GenCheck = GF_CheckClass;

namespace GenControls {
GenButton* makeButton(QWidget* parent);
GenScroll* makeScroll(QWidget* parent);
// "Arial" at a pixel size.
QFont font(int pixelSize, bool bold = false);

// --- the program lists of the genetics and morpher panels
// The caption of a user bank's source button (0-6: "Bank A" to "Bank G"), else empty.
QString bankCaption(int index);
// A source button of the given caption (the light style), made when it opens;
// the panel connects its Changed.
GenButton* makeSourceButton(QWidget* parent, const char* name, const QRect& geometry, const QString& caption);
// A program list (the grid's list style): bank and program number, then the
// name, of the programs that fillProgramList put in. The panel connects its
// ValueChanged.
VdrGridCont* makeProgramList(QWidget* parent, const char* name, const QRect& geometry);
// Fills list from a source button's index: 0-6 a user bank, 11 a category
// (asked by a menu), 12 the last children; any other index leaves it as it is.
void fillProgramList(VdrGridCont& list, int source);

// New_Generat_Module.MakeBackGround: the panel background picture in 100 × 100
// tiles over width × height (nothing filled first).
void MakeBackGround(QPainter& g, int width, int height);
}  // namespace GenControls
