/*
 * Tests PadControl on its own under the fake MIDI fixture: its default captions and layout, the
 * controller messages sent while dragging over the 170 by 170 pad, choosing axis parameters from
 * the scripted menu and the wheel, and choosing, saving and loading presets. ScriptedDialogs
 * answers pop-up menus from popUpChoices in turn, an empty string dismissing the menu, and records
 * each menu shown so the tests can check both the choice and the list offered.
 */
#include "GeneratorUiSupport.h"
#include "model/core/Module_New_Module.h"
#include "support/ScriptedDialogs.h"
#include "ui/generator/GenControls.h"
#include "ui/generator/PadControl.h"

namespace {

using Pad = gentest::WithFakeMidi;
using Strings = std::vector<std::string>;

// Converts to std::string so captions compare directly with literals.
std::string caption(GenButton* b) { return b->Caption.toStdString(); }

TEST_F(Pad, NewPadShowsCutoffAndResonance) {
  PadControl pad;
  EXPECT_EQ(caption(pad.Presets()), "Cutoff / Resonance");
  EXPECT_EQ(caption(pad.Pad_X_assign_A()), ": Filter Cutoff");
  EXPECT_EQ(caption(pad.Pad_Y_assign_A()), ": Filter Resonance");
  EXPECT_EQ(caption(pad.Pad_X_assign_B()), "NONE");
  EXPECT_EQ(caption(pad.Pad_Y_assign_B()), "NONE");
  EXPECT_EQ(pad.P_A_D()->geometry(), QRect(7, 4, 170, 170));
  EXPECT_EQ(pad.Presets()->height(), 17);
  EXPECT_FALSE(pad.TimePar()->isActive());
  EXPECT_EQ(pad.TimePar()->interval(), 100);
  // Parameter 130 is past the last row: its text is NONE and its index -1, as for -1; row 27 maps
  // to parameter 32.
  EXPECT_EQ(pad.Get_ParDescription(106), ": Name Char 1");  // the name rows have no short group name
  EXPECT_EQ(pad.Get_ParDescription(130), "NONE");
  EXPECT_EQ(pad.Get_GenPar_Inx(130), -1);
  EXPECT_EQ(pad.Get_GenPar_Inx(-1), -1);
  EXPECT_EQ(pad.Get_GenPar_Inx(27), 32);
}

TEST_F(Pad, DraggingSendsTheAssignedParameters) {
  PadControl pad;
  QWidget* canvas = pad.P_A_D();
  // Moves send only while pressed and only when the point changes, so the press and the move to
  // the same point send nothing.
  gentest::dragTo(canvas, {85, 85});  // no press yet: nothing
  EXPECT_TRUE(sentHex().empty());
  gentest::press(canvas, {0, 170});
  gentest::dragTo(canvas, {0, 170});
  EXPECT_TRUE(sentHex().empty());
  // x 1 of 170 sends only the X-A pair, its low part 0x60.
  gentest::dragTo(canvas, {1, 170});
  EXPECT_EQ(sentHex(), (Strings{"B0 13 00", "B0 33 60"}));
  gentest::dragTo(canvas, {85, 85});
  // At 85 of 170 the value is 32767, half of 65535, sent as 3F and 7F: its top fourteen bits in
  // two seven-bit parts.
  EXPECT_EQ(sentHex(), (Strings{"B0 13 3F", "B0 33 7F", "B0 15 3F", "B0 35 7F"}));
  EXPECT_EQ(Module_New_Module::ParV[32]->xValue(), 32767);
  // Y is inverted: y 0 is full scale, y 170 is zero, and only the changed Y pair is sent.
  gentest::dragTo(canvas, {85, 0});  // vertical only
  EXPECT_EQ(sentHex(), (Strings{"B0 15 7F", "B0 35 7F"}));
  gentest::dragTo(canvas, {170, 0});
  EXPECT_EQ(sentHex(), (Strings{"B0 13 7F", "B0 33 7F"}));
  EXPECT_EQ(Module_New_Module::ParV[33]->xValue(), 65535);

  int upX = 0, upY = 0;
  QObject::connect(&pad, &PadControl::Event_Pad_Mouse_Up, [&](int x, int y) { upX = x, upY = y; });
  // The point is clamped to 0..170 for the values, while the mouse-up signal later reports the raw
  // point.
  gentest::dragTo(canvas, {-20, 300});
  EXPECT_EQ(pad.Pad_X, 0);
  EXPECT_EQ(pad.Pad_Y, 170);
  EXPECT_EQ(sentHex(), (Strings{"B0 13 00", "B0 33 00", "B0 15 00", "B0 35 00"}));
  gentest::release(canvas, {-20, 300});
  EXPECT_EQ(upX, -20);
  EXPECT_EQ(upY, 300);
  // Pad_ON stays true after the release.
  gentest::dragTo(canvas, {120, 50});
  EXPECT_TRUE(pad.Pad_ON);
  gentest::renderOnBack(&pad, "xypad-control.png");
}

TEST_F(Pad, AxesComeFromTheMenuAndTheWheel) {
  PadControl pad;
  zidtest::ScriptedDialogs dialogs;
  // Glide Rate for X-B, then a dismissed menu, then NONE for X-A.
  dialogs.popUpChoices = {"Glide Rate", "", "NONE"};
  gentest::click(pad.Pad_X_assign_B(), {20, 5});
  EXPECT_EQ(caption(pad.Pad_X_assign_B()), ": Glide Rate");
  EXPECT_EQ(pad.PadPC->get_Pad_XB(), 57);
  ASSERT_EQ(dialogs.popUps.size(), 1u);
  // The axis menu offers eleven entries.
  EXPECT_EQ(dialogs.popUps[0].items.size(), 11u);
  gentest::click(pad.Pad_X_assign_B(), {20, 5});  // dismissed: unchanged
  EXPECT_EQ(pad.PadPC->get_Pad_XB(), 57);
  gentest::click(pad.Pad_X_assign_A(), {20, 5});
  EXPECT_EQ(caption(pad.Pad_X_assign_A()), "NONE");
  EXPECT_EQ(pad.PadPC->get_Pad_XA(), -1);

  // The preset was changed in place.
  pad.Set_Preset(2);
  pad.Set_Preset(0);
  EXPECT_EQ(caption(pad.Pad_X_assign_B()), ": Glide Rate");
  EXPECT_EQ(caption(pad.Pad_X_assign_A()), "NONE");

  GenButton* ya = pad.Pad_Y_assign_A();
  // The wheel stops at both ends: up from 105 stays 105 and down from -1 stays -1, while up from
  // -1 gives 0 and from 11 gives 12; a sideways wheel changes nothing.
  pad.Set_PadY_A(105);
  gentest::wheel(ya, 0, 120);
  EXPECT_EQ(ya->tag, 105);
  pad.Set_PadY_A(-1);
  gentest::wheel(ya, 0, -120);
  EXPECT_EQ(ya->tag, -1);
  gentest::wheel(ya, 0, 120);
  EXPECT_EQ(ya->tag, 0);
  pad.Set_PadY_A(11);
  gentest::wheel(ya, 0, 120);
  EXPECT_EQ(caption(ya), ": Bus PGM Shape 1");
  gentest::wheel(ya, 120, 0);  // sideways: nothing
  EXPECT_EQ(ya->tag, 12);
  EXPECT_EQ(pad.PadPC->get_Pad_YA(), 12);
}

TEST_F(Pad, PresetsFromTheMenuTheWheelAndRecords) {
  PadControl pad;
  zidtest::ScriptedDialogs dialogs;
  // Choosing Filter Cutoff selects preset 5; the second click is dismissed and keeps it.
  dialogs.popUpChoices = {"Filter Cutoff", ""};
  gentest::click(pad.Presets(), {20, 5});
  EXPECT_EQ(caption(pad.Presets()), "Filter Cutoff");
  EXPECT_EQ(caption(pad.Pad_Y_assign_B()), ": Noise On/Off");
  gentest::click(pad.Presets(), {20, 5});
  EXPECT_EQ(pad.Presets()->tag, 5);
  gentest::wheel(pad.Presets(), 0, 120);  // beyond the last: stays
  EXPECT_EQ(pad.Presets()->tag, 5);
  pad.Set_Preset(0);
  gentest::wheel(pad.Presets(), 0, -120);  // below the first: nothing
  EXPECT_EQ(pad.Presets()->tag, 0);
  gentest::wheel(pad.Presets(), 120, 0);  // sideways: nothing
  EXPECT_EQ(pad.Presets()->tag, 0);
  gentest::wheel(pad.Presets(), 0, 120);
  EXPECT_EQ(caption(pad.Presets()), "Oscillator Wave");
  // Six presets exist, so index 6 is ignored and the pad stays on preset 1.
  pad.Set_Preset(6);  // beyond the store: nothing
  EXPECT_EQ(pad.Presets()->tag, 1);

  pad.Set_Preset(0);
  const std::string saved = pad.SavePad();
  EXPECT_EQ(saved.substr(0, 18), "Cutoff / Resonance");
  PadControl other;
  other.Set_Preset(5);
  const std::string cutoff = other.SavePad();
  // After both loads the store holds seven presets and shows preset 6, Filter Cutoff; a 99-byte
  // record leaves the count unchanged.
  pad.LoadPad(cutoff);
  pad.LoadPad(saved);
  EXPECT_EQ(pad.PadPC->Size(), 7);
  EXPECT_EQ(pad.Presets()->tag, 6);
  EXPECT_EQ(caption(pad.Presets()), "Filter Cutoff");
  pad.LoadPad(std::string(99, 'x'));
  EXPECT_EQ(pad.PadPC->Size(), 7);
}

}  // namespace
