/*
 * Packs a drag's source text behind a per-run token under a private MIME type, and reads it back.
 * A drop from another running editor therefore yields empty text. start either hands the item to a
 * replaceable runner or runs a Qt copy drag.
 */
#include "ui/generator/ProgramDrag.h"

#include <QDrag>
#include <QWidget>
#include <QMimeData>
#include <QUuid>
#include <memory>

namespace {

const char* const kType = "application/x-zidedav-program-drag";

// Tells this run's drags from those of another running editor.
const QByteArray& runToken() {
  // Made once per process, at first use.
  static const QByteArray token = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
  return token;
}

ProgramDrag::Runner& runner() {
  static ProgramDrag::Runner r;
  return r;
}

}  // namespace

namespace ProgramDrag {

void setRunner(Runner r) { runner() = std::move(r); }

QMimeData* makeMime(const QString& text) {
  auto* data = new QMimeData;
  data->setData(kType, runToken() + '\n' + text.toUtf8());
  return data;
}

QString textOf(const QMimeData* data) {
  if (!data || !data->hasFormat(kType)) return {};
  const QByteArray bytes = data->data(kType);
  const int nl = bytes.indexOf('\n');
  // A payload with no newline, or with another run's token, counts as foreign. Only the first
  // newline splits, so the text itself may contain newlines.
  if (nl < 0 || bytes.left(nl) != runToken()) return {};
  return QString::fromUtf8(bytes.mid(nl + 1));
}

Qt::DropAction start(QWidget* source, const QString& text) {
  if (runner()) {
    // The item is owned here and deleted when the runner returns.
    std::unique_ptr<QMimeData> data(makeMime(text));
    return runner()(source, data.get());
  }
  auto* drag = new QDrag(source);
  // QDrag takes ownership of the mime data.
  drag->setMimeData(makeMime(text));
  return drag->exec(Qt::CopyAction);
}

}  // namespace ProgramDrag
