#pragma once
// File dialogs, file kinds and the fixed-width names of the file formats.

#include <cstdint>
#include <string>

namespace Plv_FileM_Module {

// `text` made exactly `width` bytes long: padded with blanks, or cut after its
// first `width` bytes (lengths count bytes). A negative width gives "".
std::string NameStr(const std::string& text, int64_t width);

}  // namespace Plv_FileM_Module
