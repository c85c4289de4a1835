#pragma once
// The default names of the 32 librarian categories, and the editor's own
// question and message boxes.

#include <string>

namespace Plv_Initial_Module {

// Sets A_____A.CatLabel 0-31 to the default category names.
void InitCat();
// InitCat when the settings gave no category names (at the bank window's opening).
void SetDefaultCategoryNames();

// The boxes. The answer of a question is left in A_____A.OKselect: 0 Cancel,
// 1 OK, 2 NO. A box that ends without a click (closed by the window manager,
// the editor quitting) answers 0, never an earlier box's answer.
// Sets OKselect to 0, asks with Cancel, NO and OK, and returns once answered.
void MqBOX(const std::string& text);
// Asks with the buttons whose flags are true (in the order of their answers:
// Cancel, OK, NO); OKselect keeps the previous answer until the click.
void MOKBox(const std::string& text, bool showCancel, bool showOK, bool showNO);
// Shows a note with OK and returns at once; OKselect is left alone.
void MxBOX(const std::string& text);

}  // namespace Plv_Initial_Module
