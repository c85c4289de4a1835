#pragma once
// The picture items: one accessor per picture, _x_<item>::<item>(), that opens
// the item's file from the resources folder on its first successful call and
// hands out the same kept picture on every later call. A call that cannot open
// the file keeps nothing, so the next call tries again. For the transparent
// items every pure white pixel (0xFFFFFF) is made fully transparent when the
// picture is opened.

#include <QImage>
#include <array>
#include <string_view>

#include "model/resources/PictureItemList.h"

namespace Pictures {

struct ItemInfo {
  const char* name;      // the item's name, e.g. "Knob_SM4_00"
  const char* fileName;  // its file in the resources folder, e.g. "Knob_SM4_00.png"
  bool transparent;      // pure white made transparent
};

// Every item, in catalogue order.
const std::array<ItemInfo, kPictureItemCount>& catalogue();

// The catalogue index of an item name, or -1 when there is no such item.
int indexOf(std::string_view name);

// The accessor behind every _x_ function: the kept picture of item index, opened
// now when it is not yet kept; nullptr when the file cannot be opened (or the
// index is out of range).
const QImage* picture(int index);

// Forgets every kept picture, so the next call of each accessor opens its file
// again. Only for tests: pictures handed out before are destroyed.
void forgetAll();

}  // namespace Pictures

#define ZID_DECLARE_PICTURE_ACCESSOR(item, file, transparent) \
  namespace _x_##item {                                       \
    const QImage* item();                                     \
  }
ZID_PICTURE_ITEMS(ZID_DECLARE_PICTURE_ACCESSOR)
#undef ZID_DECLARE_PICTURE_ACCESSOR
