/*
 * Builds the two-line program rename box. ShowMe reuses or creates the single box in g_ren,
 * records the rename kind and the callback, and for "MMAIN" fills the two 12-character fields from
 * the name's halves. Each edit rebuilds the hidden RenName from both fields, unless GONOT is set.
 * OK passes that rebuilt name to the callback and closes the box, which deletes itself on close.
 */
#include "ui/transfer/RenWinE.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QValidator>

#include "model/core/A_____A.h"
#include "model/files/Plv_FileM_Module.h"
#include "ui/controls/NameBlock.h"
#include "ui/core/Latin1.h"

namespace {

RenWinE* g_ren = nullptr;

// Checks the whole text on every edit; when NameBlock rejects it, the edit is refused and the
// field keeps its previous text.
class NameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    return NameBlock::IsNameText(input) ? Acceptable : Invalid;
  }
};

// The plate behind the two fields: &hCCFF66, a black border, corners 10 x 10.
class RoundRectangle : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QColor(0xCC, 0xFF, 0x66));
    // Inset by half a pixel, so the 1-pixel pen lies inside the widget. A radius of 5 gives the 10
    // x 10 corners.
    g.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
  }
};

// Trims spaces only, at both ends. For example, "  Pad  " becomes "Pad", and a name of nothing but
// spaces becomes empty.
std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string toBytes(const QString& s) {
  // Latin-1 bytes, as the model keeps names.
  const QByteArray b = s.toLatin1();
  return std::string(b.constData(), static_cast<size_t>(b.size()));
}

}  // namespace

RenWinE* RenWinE::current() {
  return g_ren;
}

RenWinE* RenWinE::ShowMe(const std::string& tag, const std::string& half0, const std::string& half1,
                         RenameFn renamePanel) {
  if (g_ren == nullptr) g_ren = new RenWinE();
  // The kind and callback are replaced on every call. For any kind other than "MMAIN" the fields
  // keep their earlier text.
  g_ren->RenType = tag;
  g_ren->renamePanel_ = std::move(renamePanel);
  if (tag == "MMAIN") {
    // RenName first gets the two halves joined as given. The calls below set each field to its
    // trimmed half and then rebuild RenName from the fields, unless GONOT is set.
    g_ren->RenName->setText(Latin1(half0 + half1));
    g_ren->CurPName[0]->setText(Latin1(trimmed(half0)));
    g_ren->CurPName[1]->setText(Latin1(trimmed(half1)));
    g_ren->CurPName_TextChange();
  }
  g_ren->open();
  g_ren->raise();
  g_ren->activateWindow();
  return g_ren;
}

RenWinE::RenWinE() {
  setWindowTitle(QString());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowModality(Qt::ApplicationModal);
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(264, 76);

  auto* plate = new RoundRectangle(this);
  plate->setGeometry(12, 8, 147, 54);
  auto* validator = new NameValidator(this);
  for (int i = 0; i < 2; ++i) {
    auto* e = new QLineEdit(plate);
    e->setObjectName(QStringLiteral("CurPName%1").arg(i));
    // The second field sits one pixel further right and 24 pixels lower: (6,4) and (7,28).
    e->setGeometry(6 + i, 4 + 24 * i, 134, 22);
    // Twelve characters per field, the same width that CurPName_TextChange passes to NameStr for
    // each half.
    e->setMaxLength(12);
    e->setFrame(false);
    e->setValidator(validator);
    e->setAttribute(Qt::WA_MacShowFocusRect, false);
    QFont f = e->font();
    f.setPixelSize(14);
    e->setFont(f);
    e->setStyleSheet(i == 0 ? "QLineEdit { background: #CCFF66; color: #0D0D0D; border: none; }"
                            : "QLineEdit { background: #CCFF66; color: #0A0A0A; border: none; }");
    connect(e, &QLineEdit::textChanged, this, [this] { CurPName_TextChange(); });
    CurPName[static_cast<size_t>(i)] = e;
  }
  RenName = new QLineEdit(this);
  RenName->setGeometry(183, 8, 221, 22);
  RenName->hide();

  PushButton1 = new QPushButton("Cancel", this);
  PushButton1->setGeometry(175, 12, 69, 20);
  PushButton1->setAutoDefault(false);
  PushOK = new QPushButton("OK", this);
  PushOK->setGeometry(175, 40, 69, 20);
  PushOK->setDefault(true);
  for (QPushButton* b : {PushButton1, PushOK}) {
    QFont f = b->font();
    f.setPixelSize(12);
    b->setFont(f);
  }
  setTabOrder(CurPName[0], CurPName[1]);
  setTabOrder(CurPName[1], PushOK);
  setTabOrder(PushOK, PushButton1);

  connect(PushOK, &QPushButton::clicked, this, [this] { PushOK_Action(); });
  connect(PushButton1, &QPushButton::clicked, this, [this] { close(); });
}

RenWinE::~RenWinE() {
  if (g_ren == this) g_ren = nullptr;
}

std::string RenWinE::Name() const {
  return toBytes(RenName->text());
}

void RenWinE::CurPName_TextChange() {
  // While GONOT is set, edits leave RenName as it was.
  if (A_____A.GONOT) return;
  // Each field's Latin-1 text is passed through NameStr with width 12, and the two results are
  // joined into the name OK will use.
  RenName->setText(Latin1(Plv_FileM_Module::NameStr(toBytes(CurPName[0]->text()), 12) +
                             Plv_FileM_Module::NameStr(toBytes(CurPName[1]->text()), 12)));
}

void RenWinE::PushOK_Action() {
  // The callback runs only for "MMAIN" and only when one was given. The box closes either way.
  if (RenType == "MMAIN" && renamePanel_) renamePanel_(Name());
  close();
}

bool RenWinE::event(QEvent* e) {
  // The box itself takes the focus when it becomes active, not a field.
  if (e->type() == QEvent::WindowActivate) setFocus(Qt::ActiveWindowFocusReason);
  return QDialog::event(e);
}

void RenWinE::keyPressEvent(QKeyEvent* e) {
  // No cancel button: Escape leaves the box open.
  if (e->key() == Qt::Key_Escape) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}
