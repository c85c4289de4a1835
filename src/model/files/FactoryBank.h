#pragma once
// The eight factory banks shipped in the resources folder and how each is read.

#include <cstdint>

namespace FactoryBank {

struct Item {
  const char* caption;   // the menu caption ("Jubilee Edition")
  const char* fileName;  // the file in the resources folder ("Jubilee_Edition.mvr")
  const char* status;    // the status line after loading (" Loaded: Jubilee Edition")
  bool nameBlock;        // true: data strings then a name block; false: names from the data
};

// The item of kind 0-7; nullptr for any other kind.
const Item* ItemOf(int64_t kind);

}  // namespace FactoryBank
