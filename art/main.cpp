// The art program: draws every picture and writes the factory data into the
// resources folder given as the first argument; with a second argument it also
// writes a contact sheet of every picture there.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <set>

#include "ArtCommon.h"
#include "ContactSheet.h"
#include "FactoryData.h"
#include "model/resources/PictureItemList.h"

namespace {

struct Item {
  const char* name;
  const char* fileName;
  bool transparent;
};

constexpr Item kItems[] = {
#define ZID_ART_ITEM(item, file, transparent) {#item, file, transparent},
    ZID_PICTURE_ITEMS(ZID_ART_ITEM)
#undef ZID_ART_ITEM
};

// Two passes check that names match both ways: every item must have a drawn picture, and every
// drawn picture must be an item. A failure is reported and noted, and the loop carries on, so one
// run lists every mismatch and write error.
bool writePictures(const QString& dir, const art::Gallery& gallery) {
  bool ok = true;
  std::set<std::string> expected;
  for (const Item& item : kItems) {
    // expected collects every item name, which the second pass needs to spot stray gallery
    // entries.
    expected.insert(item.name);
    auto it = gallery.find(item.name);
    if (it == gallery.end()) {
      std::fprintf(stderr, "zid_art: no picture drawn for %s\n", item.name);
      ok = false;
      continue;
    }
    const QString path = dir + "/" + QString::fromLatin1(item.fileName);
    // The format follows the file name: names ending in ".png" (case-sensitive) are saved as PNG,
    // and all others as BMP.
    const bool png = path.endsWith(".png");
    // Conversion to RGB32 drops any alpha channel before saving.
    const QImage out = it->second.convertToFormat(QImage::Format_RGB32);
    if (!out.save(path, png ? "PNG" : "BMP")) {
      std::fprintf(stderr, "zid_art: cannot write %s\n", qPrintable(path));
      ok = false;
    }
  }
  for (const auto& [name, img] : gallery) {
    if (!expected.count(name)) {
      std::fprintf(stderr, "zid_art: %s is not a picture item\n", name.c_str());
      ok = false;
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  // The QGuiApplication is created before anything else because Qt's font and text drawing need
  // one.
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: zid_art <resources-dir> [contact-sheet.png]\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "zid_art: cannot create %s\n", argv[1]);
    return 1;
  }

  art::Gallery gallery;
  art::drawKnobs(gallery);
  art::drawSwitches(gallery);
  art::drawPanelSkin(gallery);
  art::drawMiniPanel(gallery);
  art::drawExpertSurface(gallery);
  art::drawPiano(gallery);
  art::drawWidgets(gallery);
  art::drawWindows(gallery);

  bool ok = writePictures(dir, gallery);
  if (argc >= 3) {
    // The contact sheet follows kItems order. Items with no picture are skipped, since
    // writePictures has already reported them.
    std::vector<std::pair<std::string, QImage>> ordered;
    for (const Item& item : kItems) {
      auto it = gallery.find(item.name);
      if (it != gallery.end()) ordered.emplace_back(item.name, it->second);
    }
    if (!art::writeContactSheet(QString::fromLocal8Bit(argv[2]), ordered, gallery)) {
      std::fprintf(stderr, "zid_art: cannot write the contact sheet %s\n", argv[2]);
      ok = false;
    }
  }
  // Factory data is written even when pictures failed. The exit code is 1 for any failure, 2 for
  // wrong usage and 0 on success.
  if (!writeFactoryData(dir)) ok = false;
  return ok ? 0 : 1;
}
