#pragma once
// The one drag type of programs in the editor. A program drag carries the
// drag text ("Bank Preset", "Lib Panel", "Top Offspring", "The Kid") under a
// private type, together with a random token made once per run: targets
// accept only that type with this run's token, so plain text, files and
// drags from another copy of the editor are refused. The programs themselves
// travel in the drag list (A_____A.Drag_Prg); the data only names the kind.

#include <QString>
#include <functional>
#include <optional>

class QMimeData;
class QWidget;

namespace ProgramDrag {

// The private type of the drag data.
inline constexpr const char* kMimeType = "application/x-zidedav-program-drag";

// This run's token (random, the same for the whole run).
QString RunToken();

// New drag data holding text and this run's token; the caller owns it.
QMimeData* MakeMimeData(const QString& text);

// The drag text of data when it is a program drag of this run; nothing for
// any other data (no private type, a damaged payload, another token).
std::optional<QString> DragText(const QMimeData* data);

// True when data is a program drag of this run.
inline bool Accepts(const QMimeData* data) { return DragText(data).has_value(); }

// Starts a copy-only drag of text from source; returns when the drag ends.
void Start(QWidget* source, const QString& text);

// Sees the data of every drag Start begins, before the drag runs (tests hand
// it to the drop targets themselves where no window system drags).
void SetStartObserver(std::function<void(const QMimeData& data)> observer);

}  // namespace ProgramDrag
