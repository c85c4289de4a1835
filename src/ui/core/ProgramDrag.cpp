// The program drag type: its data and this run's token.

#include "ui/core/ProgramDrag.h"

#include <QByteArray>
#include <QDrag>
#include <QMimeData>
#include <QRandomGenerator>
#include <QWidget>

namespace ProgramDrag {

QString RunToken() {
  // Made once, on first call, from four 32-bit system random numbers, each written as 8 hex
  // digits. That gives a 32-character token for the whole run.
  static const QString token = [] {
    QString t;
    QRandomGenerator* g = QRandomGenerator::system();
    for (int i = 0; i < 4; ++i) t += QString::number(g->generate(), 16).rightJustified(8, QLatin1Char('0'));
    return t;
  }();
  return token;
}

QMimeData* MakeMimeData(const QString& text) {
  auto* data = new QMimeData;
  // The payload is the token, a newline, then the text, all as UTF-8.
  data->setData(QString::fromLatin1(kMimeType), (RunToken() + QLatin1Char('\n') + text).toUtf8());
  return data;
}

std::optional<QString> DragText(const QMimeData* data) {
  if (data == nullptr || !data->hasFormat(QString::fromLatin1(kMimeType))) return std::nullopt;
  const QString payload = QString::fromUtf8(data->data(QString::fromLatin1(kMimeType)));
  const qsizetype nl = payload.indexOf(QLatin1Char('\n'));
  // Splits at the first newline, so the text may itself contain newlines. Data with no newline, or
  // with another run's token, is refused.
  if (nl < 0 || payload.left(nl) != RunToken()) return std::nullopt;
  return payload.mid(nl + 1);
}

namespace {
std::function<void(const QMimeData&)>& observer() {
  static std::function<void(const QMimeData&)> o;
  return o;
}
}  // namespace

void SetStartObserver(std::function<void(const QMimeData& data)> o) { observer() = std::move(o); }

void Start(QWidget* source, const QString& text) {
  auto* drag = new QDrag(source);
  drag->setMimeData(MakeMimeData(text));
  // The observer sees the data before exec, which blocks until the drag ends.
  if (observer()) observer()(*drag->mimeData());
  drag->exec(Qt::CopyAction, Qt::CopyAction);
}

}  // namespace ProgramDrag
