#pragma once
// The generator windows' side of program drags: the programs travel in
// A_____A.Drag_Prg, the drag item carries only the text naming its source
// ("The Kid", "Top Offspring", "Bank Preset", "Lib Panel") under the editor's
// private type. Every drag the generator windows start or take goes through here.

#include <QString>
#include <Qt>
#include <functional>

class QMimeData;
class QWidget;

namespace ProgramDrag {

// A drag item naming its source.
QMimeData* makeMime(const QString& text);
// The source text of a program drag item, or "" for any other data.
QString textOf(const QMimeData* data);
// Runs the drag of the programs in A_____A.Drag_Prg from source; returns when it ends.
Qt::DropAction start(QWidget* source, const QString& text);

// Replaces the system's drag loop (tests record the drag item instead);
// nullptr puts it back.
using Runner = std::function<Qt::DropAction(QWidget* source, QMimeData* data)>;
void setRunner(Runner runner);

}  // namespace ProgramDrag
