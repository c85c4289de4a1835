#pragma once
// The transfer windows' common look.

class QWidget;

namespace TransferSupport {

// Fixed size, the dialog's frame (close and minimise boxes), application
// modal, centred on the main screen, the controls' 11-pixel font.
void SetUpDialog(QWidget* w, int width, int height, const char* title);

}  // namespace TransferSupport
