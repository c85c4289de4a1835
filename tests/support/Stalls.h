#pragma once
// How the instrument's client stalls in a test over JACK: it sleeps ms at the
// start of every everyCycles-th of its cycles, as a starved client's thread
// does. A test runs a short list of them; ZID_STALLS, as "20:40,30:60,50:100"
// (cycles:ms, comma-separated), runs others by hand.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace zidtest {

struct Stall {
  int everyCycles = 0;
  int ms = 0;
  std::string text() const {
    return std::to_string(ms) + " ms every " + std::to_string(everyCycles) + " cycles";
  }
};

// The stalls ZID_STALLS names, else those given.
inline std::vector<Stall> StallsToRun(std::vector<Stall> given) {
  const char* env = std::getenv("ZID_STALLS");
  if (env == nullptr || *env == '\0') return given;
  std::vector<Stall> out;
  std::string s(env);
  size_t at = 0;
  while (at < s.size()) {
    size_t end = s.find(',', at);
    if (end == std::string::npos) end = s.size();
    Stall st;
    if (std::sscanf(s.substr(at, end - at).c_str(), "%d:%d", &st.everyCycles, &st.ms) == 2 && st.everyCycles > 0 &&
        st.ms >= 0)
      out.push_back(st);
    at = end + 1;
  }
  return out.empty() ? given : out;
}

}  // namespace zidtest
