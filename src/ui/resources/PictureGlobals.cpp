/*
 * Defines the two picture globals and fills them at start-up. FetchPictures stores the pointers
 * returned by the picture accessors into fixed array slots. MakeMiniV composes the miniature panel
 * background once into an image held by value. Each reset() returns its global to the empty state.
 */
#include "ui/resources/PictureGlobals.h"

#include <QPainter>

#include "ui/resources/Pictures.h"

A_____A_Pictures A_____A_Pic;
ZZZZA_Pictures ZZZZA_Pic;

void A_____A_Pictures::FetchPictures() {
  // Each pair is ordered value 0 then value 1, matching how the switches index them.
  SwRedH = {_x_pic202::pic202(), _x_pic203::pic203()};
  SwRedV = {_x_pic206::pic206(), _x_pic207::pic207()};
  SwBlue = {_x_pic200::pic200(), _x_pic201::pic201()};
  SwWhite = {_x_pic204::pic204(), _x_pic205::pic205()};
  // rotary65 down to rotary60 fill slots 2 up to 7, so the numbering runs in reverse; the other
  // slots stay null.
  rotar6[2] = _x_rotary65::rotary65();
  rotar6[3] = _x_rotary64::rotary64();
  rotar6[4] = _x_rotary63::rotary63();
  rotar6[5] = _x_rotary62::rotary62();
  rotar6[6] = _x_rotary61::rotary61();
  rotar6[7] = _x_rotary60::rotary60();
  rotar4 = {_x_rotary40::rotary40(), _x_rotary41::rotary41(), _x_rotary42::rotary42(), _x_rotary43::rotary43()};
  SwSmRV = {_x_switchvroff::switchvroff(), _x_switchvron::switchvron()};
  SwSmRH = {_x_switchhroff::switchhroff(), _x_switchhron::switchhron()};
  SwSmBL = {_x_switchBoff::switchBoff(), _x_switchBon::switchBon()};
}

// Assigning a value-initialised object sets every pointer slot back to null.
void A_____A_Pictures::reset() {
  *this = A_____A_Pictures{};
}

void ZZZZA_Pictures::MakeMiniV() {
  QImage img(601, 179, QImage::Format_RGB32);
  img.fill(Qt::black);
  {
    // The painter is destroyed at the closing brace, which finishes painting before img is moved
    // into MiniV.
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // A null accessor result is skipped, leaving that area black from the fill.
    if (const QImage* moon = _x_newmoon::newmoon()) p.drawImage(QRect(0, 0, 601, 179), *moon);
    if (const QImage* lcd = _x_SmallLcd::SmallLcd()) p.drawImage(QRect(276, 25, 61, 28), *lcd);
  }
  MiniV = std::move(img);
}

void ZZZZA_Pictures::reset() {
  MiniV = QImage();
}
