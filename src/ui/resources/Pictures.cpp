/*
 * Opens each catalogue picture from the resources folder on first request and keeps it for later
 * calls. The item macro list is expanded three times: into kItem_ indices, into the kCatalogue
 * entries and into the _x_ accessors. Because all three use the same order, kItem_x is the index
 * of x's catalogue entry and of its kept slot. A failed open keeps nothing, and forgetAll empties
 * every slot.
 */
#include "ui/resources/Pictures.h"

#include <memory>

#include "ui/resources/ResourcePath.h"

namespace Pictures {
namespace {

// The values count up from 0 in macro-list order, so each one is a valid index into kCatalogue and
// kept().
enum ItemIndex : int {
#define ZID_PICTURE_ENUM(item, file, transparent) kItem_##item,
  ZID_PICTURE_ITEMS(ZID_PICTURE_ENUM)
#undef ZID_PICTURE_ENUM
};

constexpr std::array<ItemInfo, kPictureItemCount> kCatalogue{{
#define ZID_PICTURE_INFO(item, file, transparent) {#item, file, transparent},
    ZID_PICTURE_ITEMS(ZID_PICTURE_INFO)
#undef ZID_PICTURE_INFO
}};

// A function-local static, so the slots exist from the first call on, whatever the order of static
// initialisation. Empty slots mean not yet opened, or opened without success.
std::array<std::unique_ptr<QImage>, kPictureItemCount>& kept() {
  static std::array<std::unique_ptr<QImage>, kPictureItemCount> pictures;
  return pictures;
}

// Opens the file of one item; a null image when it is missing or unreadable.
QImage open(const ItemInfo& info) {
  QImage img;
  if (!img.load(ResourcePath::file(QString::fromLatin1(info.fileName)))) return QImage();
  if (!info.transparent) return img;
  // Converted first so that each scanline is a row of unpremultiplied 32-bit QRgb words that the
  // loop can test and overwrite directly.
  img = img.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      // The alpha byte is masked off, so only the colour is compared; a pixel with all three
      // channels at 0xFF becomes 0, which is transparent black.
      if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu) line[x] = 0;
    }
  }
  return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

const std::array<ItemInfo, kPictureItemCount>& catalogue() {
  return kCatalogue;
}

int indexOf(std::string_view name) {
  for (int i = 0; i < kPictureItemCount; ++i) {
    if (name == kCatalogue[i].name) return i;
  }
  return -1;
}

const QImage* picture(int index) {
  if (index < 0 || index >= kPictureItemCount) return nullptr;
  auto& slot = kept()[index];
  if (slot) return slot.get();
  QImage img = open(kCatalogue[index]);
  // Nothing is stored for a null image, so the slot stays empty and the next call tries the file
  // again.
  if (img.isNull()) return nullptr;
  slot = std::make_unique<QImage>(std::move(img));
  return slot.get();
}

void forgetAll() {
  for (auto& slot : kept()) slot.reset();
}

}  // namespace Pictures

// Each item gets a namespace _x_<item> holding a function <item>() that forwards its kItem_ index
// to picture().
#define ZID_DEFINE_PICTURE_ACCESSOR(item, file, transparent) \
  namespace _x_##item {                                      \
    const QImage* item() {                                   \
      return Pictures::picture(Pictures::kItem_##item);      \
    }                                                        \
  }
ZID_PICTURE_ITEMS(ZID_DEFINE_PICTURE_ACCESSOR)
#undef ZID_DEFINE_PICTURE_ACCESSOR
