#pragma once
// The drawn controls the generator's panels use: the shared push button, scroll
// bar and LED check box, each made through one factory function.

#include <QFont>
#include <QWidget>

class QPainter;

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
// New_Generat_Module.MakeBackGround: the panel background picture in 100 × 100
// tiles over width × height (nothing filled first).
void MakeBackGround(QPainter& g, int width, int height);
}  // namespace GenControls
