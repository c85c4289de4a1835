// The picture accessors: every item opens its file from the resources folder,
// keeps it, retries a missing file, makes white transparent for exactly the
// listed items, and the pictures the build draws meet what their users need.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "support/TestEnv.h"
#include "ui/resources/PictureGlobals.h"
#include "ui/resources/Pictures.h"
#include "ui/resources/ResourcePath.h"

namespace {

// Each test starts with no kept pictures and with the folder set to the build's resource
// directory, so names resolve to the real files. TearDown drops kept pictures again, resets both
// picture globals and empties the folder, so a test that points the folder at a temporary
// directory leaves nothing behind for the next one.
class PicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without this, pictures kept by an earlier test, possibly read from a temporary folder, would
    // be handed out here instead of being read from the resources folder.
    Pictures::forgetAll();
    ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
  }
  void TearDown() override {
    Pictures::forgetAll();
    // StartUpFillsThePictureGlobals fills these objects with picture pointers; resetting them here
    // keeps its results out of later tests.
    A_____A_Pic.reset();
    ZZZZA_Pic.reset();
    ResourcePath::setFolder(QString());
  }
  // An unknown name makes indexOf return -1, which picture maps to nullptr, so pic gives null
  // instead of failing. size then turns null into an invalid QSize (-1 x -1), so a comparison
  // involving a missing picture fails rather than crashing.
  static const QImage* pic(const char* name) { return Pictures::picture(Pictures::indexOf(name)); }
  static QSize size(const char* name) {
    const QImage* p = pic(name);
    return p ? p->size() : QSize();
  }
};

// The catalogue is checked without loading anything: unique names, counts by file type and
// transparent flag, sample item-to-file mappings, and the index bounds.
TEST_F(PicturesTest, CatalogueNamesFilesAndTransparentItems) {
  const auto& cat = Pictures::catalogue();
  ASSERT_EQ(cat.size(), 239u);
  std::set<std::string> names;
  int png = 0, transparent = 0;
  for (const auto& item : cat) {
    // insert's second member is false for a name already present, so each duplicate fails and
    // prints that name.
    EXPECT_TRUE(names.insert(item.name).second) << item.name;
    // The bool adds 1 for each .png file name; the other files are counted only by the total.
    png += std::string(item.fileName).ends_with(".png");
    transparent += item.transparent;
  }
  EXPECT_EQ(png, 142);
  EXPECT_EQ(transparent, 40);
  const std::set<std::string> expectedTransparent = {
      "pic200",   "pic301",   "pic302",   "pic303",   "pic304",     "pic307",       "pic308",     "picSurfN",
      "closeim",  "rivov",    "rotary40", "rotary41", "rotary42",   "rotary43",     "rotary60",   "rotary61",
      "rotary62", "rotary63", "rotary64", "rotary65", "Arrowleft",  "ArrowRedLeft", "Arrowright", "moDsrc_bmp",
      "rodo3db",  "envout",   "ThumbUp",  "ThumbVUp", "Tiny",       "keyAM",        "keyBM",      "keyCM",
      "keyCW",    "keyDM",    "keySH",    "libarr",   "Bottom_Ver", "Left_Hor",     "right_Hor",  "Top_Ver"};
  // This checks both directions: a listed name must be flagged and an unlisted one must not be.
  // The flags therefore match the list exactly, not just in number.
  for (const auto& item : cat) EXPECT_EQ(item.transparent, expectedTransparent.count(item.name) == 1) << item.name;

  const struct {
    const char* item;
    const char* file;
  } files[] = {{"Rodomoon", "Rodo_moon.bmp"},      {"RodomoonMask", "Rodo_moon_Mask.bmp"},
               {"moDsrc_bmp", "moDsrc_bmp.bmp"},   {"Knob_SM4_00", "Knob_SM4_00.png"},
               {"Knob_LG3_60", "Knob_LG3_60.png"}, {"msButtSlvR18", "msButtSlvR18.png"},
               {"pic201", "pic201.bmp"},           {"DuvedidSkin", "DuvedidSkin.png"}};
  // Item names and file names differ in places (Rodomoon is Rodo_moon.bmp), so the mapping is
  // checked rather than derived from the name.
  for (const auto& f : files) EXPECT_STREQ(cat[Pictures::indexOf(f.item)].fileName, f.file);
  // The big-knob frames skip 19 and have no 00; the small ones run 00 to 62.
  EXPECT_EQ(Pictures::indexOf("Knob_LG3_19"), -1);
  EXPECT_EQ(Pictures::indexOf("Knob_LG3_00"), -1);
  EXPECT_GE(Pictures::indexOf("Knob_SM4_62"), 0);
  EXPECT_EQ(Pictures::indexOf("Knob_SM4_63"), -1);
  // -1 is what indexOf gives for an unknown name, and 239 is one past the last of the 239 items;
  // both give nullptr.
  EXPECT_EQ(Pictures::picture(-1), nullptr);
  EXPECT_EQ(Pictures::picture(239), nullptr);
}

// What the drawing code of each picture's users relies on.
TEST_F(PicturesTest, EveryPictureHasTheSizeItsUsersNeed) {
  using Check = std::function<bool(QSize)>;
  // Each helper returns a predicate over a picture's size. atMost also demands at least 1 x 1, so
  // an empty image cannot pass a maximum; width fixes the width and only needs some height.
  auto exact = [](int w, int h) -> Check { return [=](QSize s) { return s == QSize(w, h); }; };
  auto atLeast = [](int w, int h) -> Check { return [=](QSize s) { return s.width() >= w && s.height() >= h; }; };
  auto atMost = [](int w, int h) -> Check {
    return [=](QSize s) { return s.width() >= 1 && s.height() >= 1 && s.width() <= w && s.height() <= h; };
  };
  auto width = [](int w) -> Check { return [=](QSize s) { return s.width() == w && s.height() >= 1; }; };
  auto any = atLeast(1, 1);

  // Entries here replace the default any. The prefix rules in the loop below are tested before
  // this map and take precedence over it.
  std::map<std::string, Check> needs = {
      {"DuvedidSkin", exact(3010, 888)},
      {"KnobLG_Mask", exact(131, 131)},
      {"Knob_SM4_Mask", exact(87, 87)},
      {"rotarymask", exact(120, 120)},
      {"SwBlueOFF", exact(100, 60)},
      {"SwRedVOFF", exact(87, 87)},
      {"SwRedDL", exact(148, 60)},
      {"SwRedKB", exact(148, 60)},
      {"Tiny", atMost(4, 4)},
      {"picSurfN", atLeast(1009, 695)},
      {"closeim", atMost(19, 16)},
      {"pic109", atMost(23, 11)},
      {"PianoBitmap", atLeast(462, 78)},
      {"Piano_Back", atLeast(596, 121)},
      {"ButtSlvR", width(10)},
      {"ButtSlvR18", width(10)},
      {"msButtSlvR", width(10)},
      {"msButtSlvR18", width(10)},
      {"ButtDjR", width(3)},
      {"ButtDjL", atLeast(150, 1)},
      {"ParGBack", atLeast(100, 100)},
      {"Left_Hor", exact(16, 16)},
      {"right_Hor", exact(16, 16)},
      {"Top_Ver", exact(16, 16)},
      {"Bottom_Ver", exact(16, 16)},
      {"Thumb_Hor", exact(42, 16)},
      {"Thumb_Ver", exact(16, 42)},
      {"Plistrow", atLeast(208, 45)},
      {"Arrowleft", exact(28, 31)},
      {"Arrowright", exact(28, 31)},
      {"envout", atLeast(272, 90)},
      {"PanelLeft", width(38)},
      {"PanelRight", width(38)},
      {"LabelBackL", [](QSize s) { return s.height() == 18 && s.width() >= 1; }},
      {"LabelBackR", exact(20, 18)},
      {"DuvedidCCx", atLeast(423, 296)},
      {"rodo3db", atMost(171, 53)},
      {"libarr", atMost(12, 12)},
      {"ArrowRedLeft", atMost(27, 14)},
      {"SendPh_up", atMost(51, 14)},
      {"morphpic", atLeast(607, 170)},
      {"rivov", atMost(528, 213)},
      {"Rodomoon", atLeast(300, 236)},
      {"SliderV100", any},
      {"SliderVBlue", any},
      {"newmoon", any},
      {"SmallLcd", any},
      {"EnvBk", any},
      {"ButRodoUp", any},
  };
  // Horizontal slider tracks are at most 18 high, the same bound ThumbUp must keep, and wider than
  // 20.
  for (const char* slider : {"SliderH95", "SliderH100", "SliderH120", "SliderH160"})
    needs[slider] = [](QSize s) { return s.height() <= 18 && s.width() > 20; };
  for (const char* r : {"rotary40", "rotary41", "rotary42", "rotary43", "rotary60", "rotary61", "rotary62", "rotary63",
                        "rotary64", "rotary65"})
    needs[r] = atMost(30, 30);
  for (const char* s : {"switchvroff", "switchvron"}) needs[s] = atMost(9, 20);
  for (const char* s : {"switchhroff", "switchhron", "switchBoff", "switchBon"}) needs[s] = atMost(22, 10);

  // Every catalogue item must load from its file. Each one is read twice: once to check its size
  // and once to see that the same pointer comes back.
  for (const auto& item : Pictures::catalogue()) {
    SCOPED_TRACE(item.name);
    const QImage* p = Pictures::picture(Pictures::indexOf(item.name));
    ASSERT_NE(p, nullptr) << "no picture file " << item.fileName;
    const std::string name = item.name;
    Check check = any;
    // Order matters here. Knob_SM4_Mask also starts with Knob_SM4_, so it is excluded. A length of
    // 7 picks a single character after "rotary": "rotary3" matches, while "rotary40" (8) and
    // "rotarymask" (10) fall through to the map.
    if (name.starts_with("Knob_LG3_"))
      check = exact(131, 131);
    else if (name.starts_with("Knob_SM4_") && name != "Knob_SM4_Mask")
      check = exact(87, 87);
    else if (name.starts_with("rotary") && name.size() == 7)
      check = exact(120, 120);
    else if (auto it = needs.find(name); it != needs.end())
      check = it->second;
    // The actual size is streamed, so a failure shows something like "86 x 87".
    EXPECT_TRUE(check(p->size())) << p->width() << " x " << p->height();
    // Kept: the second call hands out the same picture.
    EXPECT_EQ(Pictures::picture(Pictures::indexOf(item.name)), p);
  }

  // Pictures drawn at one reference size share it.
  const std::vector<std::vector<const char*>> sameSize = {
      {"SwBlueOFF", "SwBlueON"},
      {"SwRedVOFF", "SwRedVON", "SwRedVONB", "SwRedVOFFB", "SwRedV_HI", "SwRedV_LO"},
      {"SwRedDL", "SwRedHL"},
      {"SwRedKB", "SwRedEX"},
      {"pic200", "pic201"},
      {"pic202", "pic203"},
      {"pic204", "pic205"},
      {"pic206", "pic207"},
      {"pic109", "pic110"},
      {"LED_Ch0", "LED_Ch1"},
      {"switchvroff", "switchvron"},
      {"switchhroff", "switchhron"},
      {"switchBoff", "switchBon"},
      {"rotary40", "rotary41", "rotary42", "rotary43"},
      {"rotary60", "rotary61", "rotary62", "rotary63", "rotary64", "rotary65"},
      {"Rodomoon", "RodomoonMask"},
      {"ButtSlvL", "ButtSlvR"},
      {"ButtSlvL18", "ButtSlvR18"},
      {"msButtSlvL", "msButtSlvR"},
      {"msButtSlvL18", "msButtSlvR18"},
      {"ButtDjL", "ButtDjR"},
  };
  // In each Butt group, one piece has a fixed width (ButtSlvR 10, ButtDjR 3) while its partner has
  // another width, so only heights can agree.
  for (const auto& group : sameSize) {
    // Button pieces share their height; the other groups their whole size.
    const bool piece = std::string(group[0]).find("Butt") != std::string::npos;
    for (const char* name : group) {
      if (piece)
        EXPECT_EQ(size(name).height(), size(group[0]).height()) << name;
      else
        EXPECT_EQ(size(name), size(group[0])) << name;
    }
  }

  // Thumbs travel inside their tracks; the wheel thumb sits 4 pixels in.
  EXPECT_LT(size("ThumbUp").width(), size("SliderH95").width());
  EXPECT_LE(size("ThumbUp").height(), 18);
  EXPECT_LT(size("ThumbVUp").height(), size("SliderV100").height());
  // The blue thumb is drawn 4 px in, so 4 plus its width must stay within the track; with a
  // 10-wide track the thumb may be at most 6 wide.
  EXPECT_LE(4 + size("ThumbBlue").width(), size("SliderVBlue").width());
  EXPECT_LT(size("ThumbBlue").height(), size("SliderVBlue").height());
  // The legend is drawn at (584, 148) inside the Expert surface.
  EXPECT_LE(584 + size("moDsrc_bmp").width(), size("picSurfN").width());
  EXPECT_LE(148 + size("moDsrc_bmp").height(), size("picSurfN").height());
  // Pressed keys fit over their places: the top C at 443, black keys 11 wide.
  EXPECT_LE(443 + size("keyCW").width(), size("PianoBitmap").width());
  EXPECT_LE(size("keySH").width(), 11);
  for (const char* key : {"keyCM", "keyDM", "keyAM", "keyBM", "keyCW", "keySH"})
    EXPECT_LE(size(key).height(), size("PianoBitmap").height()) << key;
}

// The masks give the outline shared by all frames of their strip: outside the
// mask's opaque area every frame of a strip is the same, so whatever changes
// with the setting lies inside the outline.
TEST_F(PicturesTest, MasksShareTheirStripsOutlines) {
  struct Strip {
    const char* mask;
    std::vector<std::string> frames;
  };
  Strip big{"KnobLG_Mask", {}}, small{"Knob_SM4_Mask", {}}, sel{"rotarymask", {}};
  // The zero-padded arg turns 7 into "Knob_LG3_07". The big strip runs 01 to 60 without 19, the
  // small strip 00 to 62, and the selector rotary1 to rotary6.
  for (int k = 1; k <= 60; ++k)
    if (k != 19) big.frames.push_back(QString("Knob_LG3_%1").arg(k, 2, 10, QChar('0')).toStdString());
  for (int k = 0; k <= 62; ++k) small.frames.push_back(QString("Knob_SM4_%1").arg(k, 2, 10, QChar('0')).toStdString());
  for (int k = 1; k <= 6; ++k) sel.frames.push_back("rotary" + std::to_string(k));

  for (const Strip& strip : {big, small, sel}) {
    SCOPED_TRACE(strip.mask);
    const QImage* mask = pic(strip.mask);
    ASSERT_NE(mask, nullptr);
    const QPoint centre(mask->width() / 2, mask->height() / 2);
    // In these masks black (gray 0) marks the opaque area and white (gray 255) the outside.
    EXPECT_EQ(qGray(mask->pixel(centre)), 0) << "opaque in the middle";
    EXPECT_EQ(qGray(mask->pixel(0, 0)), 255) << "transparent in the corner";
    // Every frame is compared with the first one; comparing the first with itself finds no
    // differences.
    const QImage* first = pic(strip.frames.front().c_str());
    ASSERT_NE(first, nullptr);
    bool differsInside = false;
    for (const std::string& name : strip.frames) {
      const QImage* f = pic(name.c_str());
      ASSERT_NE(f, nullptr) << name;
      // Frames must match the mask's size so pixel coordinates line up. An ASSERT failure here
      // ends the whole test, not just this strip.
      ASSERT_EQ(f->size(), mask->size()) << name;
      int outsideDiffs = 0;
      for (int y = 0; y < f->height(); ++y)
        for (int x = 0; x < f->width(); ++x) {
          if (f->pixel(x, y) == first->pixel(x, y)) continue;
          // Only pure white counts as outside. Any other gray, such as an antialiased edge, counts
          // as inside.
          if (qGray(mask->pixel(x, y)) == 255)
            ++outsideDiffs;
          else
            differsInside = true;
        }
      EXPECT_EQ(outsideDiffs, 0) << name;
    }
    // At least one frame must differ from the first inside the outline; otherwise the whole strip
    // would show a single setting.
    EXPECT_TRUE(differsInside) << "the frames show different settings";
  }
}

// Exactly the transparent items lose their pure white pixels; nothing else does.
TEST_F(PicturesTest, WhiteIsTransparentForExactlyTheListedItems) {
  // Each kept picture is compared with a fresh read of its file, which has had no transparency
  // applied.
  for (const auto& item : Pictures::catalogue()) {
    SCOPED_TRACE(item.name);
    const QImage* p = Pictures::picture(Pictures::indexOf(item.name));
    ASSERT_NE(p, nullptr);
    QImage raw(ResourcePath::file(item.fileName));
    ASSERT_EQ(raw.size(), p->size());
    // The raw read becomes RGB32 and the kept picture ARGB32, so pixels can be compared as QRgb
    // words and the kept picture's alpha is exposed.
    raw = raw.convertToFormat(QImage::Format_RGB32);
    const QImage got = p->convertToFormat(QImage::Format_ARGB32);
    int wrong = 0, whites = 0;
    for (int y = 0; y < got.height(); ++y) {
      const auto* r = reinterpret_cast<const QRgb*>(raw.constScanLine(y));
      const auto* g = reinterpret_cast<const QRgb*>(got.constScanLine(y));
      for (int x = 0; x < got.width(); ++x) {
        // Masking with 0xFFFFFF drops the alpha byte. Only all three channels at 255 count as
        // white: 0xFEFFFF does not, and must stay opaque.
        const bool white = (r[x] & 0xFFFFFF) == 0xFFFFFF;
        whites += white;
        const int expectedAlpha = (item.transparent && white) ? 0 : 255;
        // A pixel is wrong if its alpha differs from the expected one, or if it is opaque and its
        // colour changed. The colour of transparent pixels is not checked.
        if (qAlpha(g[x]) != expectedAlpha || (expectedAlpha == 255 && (g[x] & 0xFFFFFF) != (r[x] & 0xFFFFFF))) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
    // The drawn transparent items really have a transparent surround (the
    // surface and the black key are covered whole).
    if (item.transparent && std::string(item.name) != "picSurfN" && std::string(item.name) != "keySH") {
      EXPECT_GT(whites, 0);
    }
  }

  // A small fixture: one white and one red pixel under a transparent and an opaque item.
  const QString dir = QString::fromStdString(zidtest::makeTempDir("pictures"));
  // A 2 x 1 image with white at x = 0 and red at x = 1.
  QImage two(2, 1, QImage::Format_RGB32);
  two.setPixel(0, 0, qRgb(255, 255, 255));
  two.setPixel(1, 0, qRgb(200, 0, 0));
  // The same image is saved as pic200, which is transparent, and as pic201, which is not, so only
  // the flag differs between them.
  ASSERT_TRUE(two.save(dir + "/pic200.bmp"));
  ASSERT_TRUE(two.save(dir + "/pic201.bmp"));
  ResourcePath::setFolder(dir);
  // Kept pictures are forgotten after the folder changes, so the accessors below read the two new
  // files.
  Pictures::forgetAll();
  // For pic200 the white pixel gets alpha 0 and the red one keeps its colour; for pic201 the white
  // pixel stays opaque white.
  EXPECT_EQ(qAlpha(_x_pic200::pic200()->pixel(0, 0)), 0);
  EXPECT_EQ(_x_pic200::pic200()->pixel(1, 0), qRgb(200, 0, 0));
  EXPECT_EQ(_x_pic201::pic201()->pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(PicturesTest, MissingFileIsRetriedAndALoadedPictureIsKept) {
  const QString dir = QString::fromStdString(zidtest::makeTempDir("pictures"));
  ResourcePath::setFolder(dir);
  // The folder is empty, so no file is found and the accessor returns null. The later call, made
  // after a valid file is written, shows that the failure was not kept.
  EXPECT_EQ(_x_Rodomoon::Rodomoon(), nullptr);
  EXPECT_EQ(_x_Rodomoon::Rodomoon(), nullptr);
  EXPECT_EQ(_x_moDsrc_bmp::moDsrc_bmp(), nullptr);

  // A damaged file is no picture either, and is tried again.
  {
    // The block closes the QFile, so the bad bytes are on disk before the next read.
    QFile bad(dir + "/Rodo_moon.bmp");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("BM not really a picture");
  }
  EXPECT_EQ(_x_Rodomoon::Rodomoon(), nullptr);

  // A distinct 5 x 3 size lets the kept picture be told apart from the 9 x 9 replacement written
  // later.
  QImage img(5, 3, QImage::Format_RGB32);
  img.fill(qRgb(10, 20, 30));
  ASSERT_TRUE(img.save(dir + "/Rodo_moon.bmp"));
  const QImage* first = _x_Rodomoon::Rodomoon();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->size(), QSize(5, 3));

  // Removed or replaced afterwards: the kept picture stays, unread.
  ASSERT_TRUE(QFile::remove(dir + "/Rodo_moon.bmp"));
  // The file is gone, yet the same pointer comes back: the kept picture is returned without
  // reading the file again.
  EXPECT_EQ(_x_Rodomoon::Rodomoon(), first);
  img.fill(qRgb(0, 0, 0));
  ASSERT_TRUE(img.scaled(9, 9).save(dir + "/Rodo_moon.bmp"));
  EXPECT_EQ(_x_Rodomoon::Rodomoon(), first);
  EXPECT_EQ(_x_Rodomoon::Rodomoon()->size(), QSize(5, 3));
}

TEST_F(PicturesTest, StartUpFillsThePictureGlobals) {
  // FetchPictures fills the arrays with the same pointers that the per-item accessors return.
  A_____A_Pic.FetchPictures();
  EXPECT_EQ(A_____A_Pic.SwBlue[0], _x_pic200::pic200());
  EXPECT_EQ(A_____A_Pic.SwBlue[1], _x_pic201::pic201());
  EXPECT_EQ(A_____A_Pic.SwRedH[1], _x_pic203::pic203());
  EXPECT_EQ(A_____A_Pic.SwRedV[0], _x_pic206::pic206());
  EXPECT_EQ(A_____A_Pic.SwWhite[1], _x_pic205::pic205());
  // For rotar6, only slots 2 and 7 are checked against pictures; slots 0, 1, 8, 9 and 10 must stay
  // null.
  EXPECT_EQ(A_____A_Pic.rotar6[2], _x_rotary65::rotary65());
  EXPECT_EQ(A_____A_Pic.rotar6[7], _x_rotary60::rotary60());
  for (int i : {0, 1, 8, 9, 10}) EXPECT_EQ(A_____A_Pic.rotar6[i], nullptr) << i;
  EXPECT_EQ(A_____A_Pic.rotar4[0], _x_rotary40::rotary40());
  EXPECT_EQ(A_____A_Pic.rotar4[3], _x_rotary43::rotary43());
  EXPECT_EQ(A_____A_Pic.SwSmRV[1], _x_switchvron::switchvron());
  EXPECT_EQ(A_____A_Pic.SwSmRH[0], _x_switchhroff::switchhroff());
  EXPECT_EQ(A_____A_Pic.SwSmBL[1], _x_switchBon::switchBon());

  ZZZZA_Pic.MakeMiniV();
  ASSERT_EQ(ZZZZA_Pic.MiniV.size(), QSize(601, 179));
  // The small display is stretched into (276, 25), 61 x 28.
  const QImage lcd = _x_SmallLcd::SmallLcd()->scaled(61, 28, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  EXPECT_EQ(ZZZZA_Pic.MiniV.pixel(276 + 30, 25 + 14), lcd.pixel(30, 14));

  // Without pictures the panel is still made, black.
  Pictures::forgetAll();
  ResourcePath::setFolder(QString::fromStdString(zidtest::makeTempDir("pictures")));
  ZZZZA_Pic.MakeMiniV();
  EXPECT_EQ(ZZZZA_Pic.MiniV.size(), QSize(601, 179));
  EXPECT_EQ(ZZZZA_Pic.MiniV.pixel(10, 10), qRgb(0, 0, 0));
}

}  // namespace
