#pragma once
// The refresh table: after a change of the edit buffer, which views are
// redrawn, under which of A_____A's EDIT_*_ON flags and for which causes. It
// is the one place that redraws the views for the edit buffer; every cause
// reaches it through Redraw, and Redraw reaches the windows only through the
// redraw hooks of MidiHooks.
//
// The gates differ by cause on purpose: the miniature of the bank window
// follows the editor's edits and the spooled knobs whatever EDIT_B_ON says,
// the small panel and the Classic view follow one-control edits under their
// own flags (EDIT_SW_ON, EDIT_QW_ON) and everything else under EDIT_SM_ON and
// EDIT_LG_ON. So the Classic view, from its opening until it edits something
// itself, does not follow an edit made elsewhere (the X-Y pad, the small
// panel, the parameter table's own send), while a panel dump, a switch or a
// knob from the instrument still reaches it.

#include <array>
#include <cstdint>

#include "model/core/A_____A.h"

namespace ViewRefresh {

enum class Cause : uint8_t {
  Edit,            // a value changed in the editor (ChangeParam): its control
  WholePanel,      // the whole edit buffer: ChangeParam's redraw-all, a panel dump, a program shown
  ReceivedSwitch,  // a switch or selector moved on the instrument, redrawn at once
  SpooledKnob,     // a knob moved on the instrument, redrawn by the bank window's spool
};

enum class View : uint8_t {
  BankMiniature,  // the bank window's miniature panel: bankSmallShowRodo / bankSmallDisplayControl
  SmallPanel,     // the small panel window: smallPanelShowRodo / smallPanelDisplayControl
  Expert,         // the Expert view: expertDisplayRodo / expertDisplayControl
  Classic,        // the Classic view: classicDisplayRodo / classicDisplayControl
  ClassicEnvF,    // the Classic view's filter envelope graph: classicDrawEnvF, parameters 37-40
  ClassicEnvV,    // its volume envelope graph: classicDrawEnvV, parameters 41-44
};

constexpr uint8_t bit(Cause c) {
  return static_cast<uint8_t>(1u << static_cast<unsigned>(c));
}

struct Row {
  View view;
  bool A_____A_Globals::*flag;  // nullptr: whatever the flags say
  uint8_t causes;               // bit(cause) of each cause the row is redrawn for
};

// The rows in the order Redraw calls them. Each cause keeps its own order of
// the views, so a view whose causes call it at different points of that order
// has a row for each point.
inline constexpr std::array<Row, 12> kTable{{
    {View::ClassicEnvF, &A_____A_Globals::EDIT_LG_ON, bit(Cause::Edit) | bit(Cause::WholePanel)},
    {View::ClassicEnvV, &A_____A_Globals::EDIT_LG_ON, bit(Cause::Edit) | bit(Cause::WholePanel)},
    {View::BankMiniature, nullptr, bit(Cause::Edit) | bit(Cause::SpooledKnob)},
    {View::BankMiniature, &A_____A_Globals::EDIT_B_ON, bit(Cause::ReceivedSwitch)},
    {View::Expert, &A_____A_Globals::EDIT_EX_ON, bit(Cause::Edit) | bit(Cause::WholePanel)},
    {View::BankMiniature, &A_____A_Globals::EDIT_B_ON, bit(Cause::WholePanel)},
    {View::SmallPanel, &A_____A_Globals::EDIT_SW_ON, bit(Cause::Edit)},
    {View::SmallPanel, &A_____A_Globals::EDIT_SM_ON, bit(Cause::WholePanel) | bit(Cause::ReceivedSwitch)},
    {View::Classic, &A_____A_Globals::EDIT_QW_ON, bit(Cause::Edit)},
    {View::Classic, &A_____A_Globals::EDIT_LG_ON,
     bit(Cause::WholePanel) | bit(Cause::ReceivedSwitch) | bit(Cause::SpooledKnob)},
    {View::SmallPanel, &A_____A_Globals::EDIT_SM_ON, bit(Cause::SpooledKnob)},
    {View::Expert, &A_____A_Globals::EDIT_EX_ON, bit(Cause::ReceivedSwitch) | bit(Cause::SpooledKnob)},
}};

// Redraws, in the table's order, every view whose row names cause and whose
// flag is set. A whole panel redraws each view whole; the other causes redraw
// the control of parameter index. An envelope graph is redrawn only for its
// own parameters and while the Classic view's advanced panel is shown; it
// takes index for every cause (a panel dump passes kWholeProgram, which is
// none of them).
void Redraw(Cause cause, int64_t index);

}  // namespace ViewRefresh
