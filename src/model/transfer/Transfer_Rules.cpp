#include "model/transfer/Transfer_Rules.h"

#include <algorithm>
#include <set>
#include <utility>

#include "model/banks/newClassModule.h"

namespace Transfer_Rules {

int PauseMs(int64_t v) {
  if (v < 0) v = 0;
  if (v > 100) v = 100;
  return static_cast<int>(10 * v + 1);
}

std::string PauseCaption(int64_t v) {
  return std::to_string(10 * v) + " mS";
}

int ReceiveTimeoutMs(int64_t v) {
  return PauseMs(v) + kReceiveAnswerGraceMs;
}

std::string TransmitStatus(int64_t bank, int64_t slot, const std::string& name) {
  return "Transmiting Preset " + newClassModule::SlotLabel(bank, slot) + "  " + name;
}

namespace {
const std::string kNoAnswer = "No answer from Duvedid - ";
}

std::string ReceiveTimeoutStatus(int64_t bank, int64_t program) {
  return kNoAnswer + "receive stopped at User Bank " + newClassModule::Get_Bank_Name_sp(bank) + " Preset: " +
         newClassModule::ThreeDigits(program);
}

std::string PickTimeoutStatus(int64_t bank, int64_t slot) {
  return kNoAnswer + newClassModule::SlotLabel(bank, slot);
}

bool IsNoAnswer(const std::string& text) {
  return text.starts_with(kNoAnswer);
}

int64_t TransmitStartBank(int64_t type, int64_t curBank) {
  if (type == 1) return curBank;
  if (type == 7) return 0;
  if (IsPhantomDump(type)) return type - 1000;
  return -1;
}

int64_t ReceiveStartBank(int64_t type, int64_t curBank) {
  if (type == 1) return curBank;
  if (type == 7) return 0;
  return -1;
}

bool IsPhantomDump(int64_t type) {
  return type >= 1000 && type <= 1006;
}

std::vector<Rewrite> ProgramsToRewrite(const std::vector<TransmitStep>& steps, uint64_t dropoutsAfter,
                                       int64_t bankBefore) {
  const size_t n = steps.size();
  // The steps near a dropout: each step whose span (from its own reading of
  // the count to the next step's, or to dropoutsAfter) saw the count change.
  std::vector<bool> near(n, false);
  for (size_t i = 0; i < n; ++i) {
    const uint64_t next = i + 1 < n ? steps[i + 1].dropoutsBefore : dropoutsAfter;
    if (next == steps[i].dropoutsBefore) continue;
    const size_t from = i >= static_cast<size_t>(kRewriteBefore) ? i - kRewriteBefore : 0;
    const size_t to = std::min(n - 1, i + static_cast<size_t>(kRewriteAfter));
    for (size_t j = from; j <= to; ++j) near[j] = true;
  }
  std::set<std::pair<int64_t, int64_t>> out;
  int64_t selected = bankBefore;  // the bank selected before step i
  for (size_t i = 0; i < n; ++i) {
    const TransmitStep& s = steps[i];
    if (s.slot >= 0) {
      if (near[i]) out.insert({s.bank, s.slot});
      continue;
    }
    if (near[i]) {
      for (size_t j = i + 1; j < n && steps[j].slot >= 0; ++j) {
        out.insert({s.bank, steps[j].slot});
        if (selected >= 0) out.insert({selected, steps[j].slot});
      }
    }
    selected = s.bank;
  }
  std::vector<Rewrite> rewrites;
  rewrites.reserve(out.size());
  for (const auto& [bank, slot] : out) rewrites.push_back({bank, slot});
  return rewrites;
}

}  // namespace Transfer_Rules
