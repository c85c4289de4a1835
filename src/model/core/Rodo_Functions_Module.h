#pragma once
// Start-up fill of the value-label tables, the value maps and the value ranges
// held in A_____A. Calling the fill again writes the same values.

namespace Rodo_Functions_Module {

// Fills the note names, the signed two-digit values and the switch and selector
// texts, then calls LoadStrings1.
void LoadStrings();

// Fills the modulation-target lists, the controller texts, the touch-surface
// and pot-map texts and the glide modes, then SwitchMap3, RotaryMap and the
// ranges SlidMin / SlidMax.
void LoadStrings1();

}  // namespace Rodo_Functions_Module
