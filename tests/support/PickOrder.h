#pragma once
// The order a pick's messages reach the instrument in, over a server that may
// have lost some of them: the bank select (controllers 0 and 32) with its
// program change, then the request. A select the server may have lost goes
// out again, with its program change, before the request; a request in doubt
// (or a pick clicked again) goes out again after its select and program
// change. Nothing else may come, and nothing in another order.

#include <string>
#include <vector>

#include "support/JackInstrument.h"

namespace zidtest {

// "" when the messages, in the order the instrument heard them, are whole
// selects of bank with the program change to slot, and requests for slot each
// right after a program change, at least one of each (of a pick that gave up
// without asking, asked false, no request); else what is out of order, with
// every message heard.
inline std::string PickOrderFault(const std::vector<std::string>& heard, int bank, int slot, bool asked = true) {
  const std::vector<std::string> select = {std::string("\xB0\x00\x00", 3), std::string("\xB0\x20", 2) + char(bank),
                                           std::string("\xC0", 1) + char(slot)};
  const std::string request = std::string("\xF0\x04\x01\x00\x06", 5) + char(slot) + "\xF7";
  std::string all;
  for (const std::string& m : heard) all += "| " + hexOf(m);
  int selects = 0, requests = 0;
  for (size_t i = 0; i < heard.size();) {
    if (heard[i] == request) {
      if (i == 0 || heard[i - 1] != select.back())
        return "the request at " + std::to_string(i) + " does not follow its select's program change: " + all;
      ++requests;
      ++i;
      continue;
    }
    for (size_t k = 0; k < select.size(); ++k)
      if (i + k >= heard.size() || heard[i + k] != select[k])
        return "not a whole select of the bank with its program change at " + std::to_string(i + k) + ": " + all;
    ++selects;
    i += select.size();
  }
  if (selects == 0 || (asked && requests == 0)) return "no select or no request: " + all;
  if (!asked && requests > 0) return "a request of a pick that asked nothing: " + all;
  return {};
}

}  // namespace zidtest
