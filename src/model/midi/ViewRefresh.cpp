/*
 * Walks kTable for one cause and calls the window hooks of MidiHooks. Each row whose cause bit
 * matches, and whose A_____A flag is set or absent, redraws its view: whole for WholePanel,
 * otherwise the one control of index. Envelope rows also need the index inside their parameter
 * range and a visible advanced panel. An empty hook is skipped.
 */
#include "model/midi/ViewRefresh.h"

#include <functional>

#include "model/core/Module_New_Module.h"
#include "model/midi/Midi_Hooks.h"

namespace ViewRefresh {
namespace {

// A view whole, or its control of index.
void view(const std::function<void()>& whole, const std::function<void(int64_t)>& control, bool all, int64_t index) {
  // When all is set, only the whole hook runs; the control hook is not called as well.
  if (all) {
    if (whole) whole();
  } else if (control) {
    control(index);
  }
}

// An envelope graph, for its own parameters first-last, while the advanced panel is shown.
void envelope(const std::function<void(int64_t)>& graph, int64_t first, int64_t last, int64_t index) {
  // For example, index 38 lies in the filter range 37-40 and redraws the filter graph, while
  // kWholeProgram from a panel dump matches neither graph.
  if (index < first || index > last || !graph) return;
  if (MidiHooks.classicAdvPanelVisible && MidiHooks.classicAdvPanelVisible()) graph(index);
}

void redraw(View v, bool all, int64_t index) {
  using namespace Module_New_Module::Param;
  const Midi_Hooks_Set& h = MidiHooks;
  switch (v) {
    case View::BankMiniature:
      return view(h.bankSmallShowRodo, h.bankSmallDisplayControl, all, index);
    case View::SmallPanel:
      return view(h.smallPanelShowRodo, h.smallPanelDisplayControl, all, index);
    case View::Expert:
      return view(h.expertDisplayRodo, h.expertDisplayControl, all, index);
    case View::Classic:
      return view(h.classicDisplayRodo, h.classicDisplayControl, all, index);
    case View::ClassicEnvF:
      return envelope(h.classicDrawEnvF, kFilterAttack, kFilterRelease, index);
    case View::ClassicEnvV:
      return envelope(h.classicDrawEnvV, kVolumeAttack, kVolumeRelease, index);
  }
}

}  // namespace

void Redraw(Cause cause, int64_t index) {
  const bool all = cause == Cause::WholePanel;
  for (const Row& row : kTable) {
    if ((row.causes & bit(cause)) == 0) continue;
    // The pointer to member reads the row's flag from the A_____A object; a null flag always
    // passes.
    if (row.flag != nullptr && !(A_____A.*row.flag)) continue;
    redraw(row.view, all, index);
  }
}

}  // namespace ViewRefresh
