/*
 * Answers the model's dialog hooks with Qt widgets. fill binds each UserDialogs hook to a method
 * of one static instance. Every dialog opens over the window given to setParent, or over the
 * active window when none was given or that window has been destroyed. Texts shown to the user
 * pass through displayText to fix line breaks. Paths cross between QString and the model's
 * std::string through the file system's encoding. Save names get the first filter's extension
 * before the replace question is asked.
 */
#include "ui/files/QtUserDialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <memory>

#include "ui/menus/MessageBoxes.h"

#include "ui/core/ModelBridge.h"
#include "ui/core/Latin1.h"

namespace {

// A QPointer reads as null once its window is destroyed, so Parent() falls back to the active
// window.
QPointer<QWidget> g_parent;

QWidget* Parent() {
  return g_parent ? g_parent.data() : QApplication::activeWindow();
}

// Each string is read as UTF-8.
QStringList ToQt(const std::vector<std::string>& list) {
  QStringList out;
  for (const auto& s : list) out << QString::fromStdString(s);
  return out;
}

// Builds the menu recursively. "-" becomes a separator. An entry with a submenu becomes a nested
// menu, and its own tag is not used. A leaf keeps its tag in the action's data, which popUpMenu
// returns. Only checked leaves are made checkable, so unchecked ones show no check mark.
void FillMenu(QMenu& menu, const std::vector<PopUpEntry>& items) {
  for (const auto& e : items) {
    const QString text = Latin1(e.text);
    if (e.text == "-") {
      menu.addSeparator();
    } else if (!e.submenu.empty()) {
      QMenu* sub = menu.addMenu(text);
      sub->setEnabled(e.enabled);
      FillMenu(*sub, e.submenu);
    } else {
      QAction* a = menu.addAction(text);
      a->setData(e.tag);
      a->setEnabled(e.enabled);
      if (e.checked) {
        a->setCheckable(true);
        a->setChecked(true);
      }
    }
  }
}

}  // namespace

QtUserDialogs::QtUserDialogs() = default;

void QtUserDialogs::fill(UserDialogs& set) {
  // Made on the first fill. The lambdas capture nothing and reach it as a static.
  static QtUserDialogs qt;
  set.onAsk = [](const std::string& t, const std::vector<std::string>& b) { return qt.ask(t, b); };
  set.onTell = [](const std::string& t) { qt.tell(t); };
  set.onChooseOpenFile = [](const std::string& t, const std::vector<std::string>& f) {
    return qt.chooseOpenFile(t, f);
  };
  set.onChooseSaveFile = [](const std::string& t, const std::string& n, const std::vector<std::string>& f) {
    return qt.chooseSaveFile(t, n, f);
  };
  set.onPopUpMenu = [](const std::vector<PopUpEntry>& items, int x, int y) { return qt.popUpMenu(items, x, y); };
  set.onAskQuestion = [](const std::string& t, bool c, bool o, bool n, bool compact) {
    return qt.askQuestion(t, c, o, n, compact);
  };
  set.onNote = [](const std::string& t) { qt.note(t); };
}

int QtUserDialogs::popUpMenu(const std::vector<PopUpEntry>& items, int x, int y) {
  // An empty list returns -1 without showing any menu.
  if (items.empty()) return -1;
  QMenu menu;
  FillMenu(menu, items);
  const QPoint at = (x < 0 || y < 0) ? QCursor::pos() : QPoint(x, y);
  QAction* chosen = menu.exec(at);
  // A dismissed menu returns -1.
  if (!chosen) return -1;
  return chosen->data().toInt();
}

int QtUserDialogs::askQuestion(const std::string& text, bool showCancel, bool showOK, bool showNO, bool compact) {
  // A fresh box each time: nothing of an earlier one carries over.
  std::unique_ptr<Mes_Q> box(compact ? new MesQ(Parent()) : new Mes_Q(Parent()));
  box->Label->setText(displayText(text));
  if (compact) {
    box->cmdOK[0]->setVisible(showCancel);
    box->cmdOK[1]->setVisible(showOK);
    box->cmdOK[2]->setVisible(showNO);
  }
  return box->ask();
}

void QtUserDialogs::note(const std::string& text) {
  MesX::showNote(displayText(text), Parent());
}

void QtUserDialogs::setParent(QWidget* parent) {
  g_parent = parent;
}

QString QtUserDialogs::displayText(const std::string& text) {
  QString s = ModelBridge::shownText(text);
  // CR LF must be replaced first. "a\r\nb" becomes "a\nb"; replacing lone CRs first would give
  // "a\n\nb".
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

std::string QtUserDialogs::toPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

QString QtUserDialogs::fromPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

QString QtUserDialogs::extensionOf(const QString& filter) {
  // Matches the first "*." pattern up to a space, ")", "*" or ";". "Bank (*.mvbn)" gives ".mvbn".
  // "(*.a *.b)" gives ".a". "All files (*)" has no match and gives an empty string.
  static const QRegularExpression re(QStringLiteral("\\*(\\.[^ )*;]+)"));
  const auto m = re.match(filter);
  return m.hasMatch() ? m.captured(1) : QString();
}

QString QtUserDialogs::completeSaveName(const QString& chosen, const QStringList& filters) {
  // An empty name (the dialog was cancelled) or an empty filter list comes back unchanged.
  if (chosen.isEmpty() || filters.isEmpty()) return chosen;
  const QString ext = extensionOf(filters.first());
  // The first filter is used, not the one the user picked. "bank" becomes "bank.mvbn", while
  // "BANK.MVBN" is left as it is.
  if (ext.isEmpty() || chosen.endsWith(ext, Qt::CaseInsensitive)) return chosen;
  return chosen + ext;
}

int QtUserDialogs::ask(const std::string& text, const std::vector<std::string>& buttons) {
  QMessageBox box(Parent());
  box.setIcon(QMessageBox::Question);
  box.setText(displayText(text));
  std::vector<QAbstractButton*> made;
  for (const auto& b : buttons) {
    // Buttons are added in list order, so a button's place in made is the index the caller passed.
    made.push_back(box.addButton(QString::fromStdString(b), QMessageBox::ActionRole));
  }
  box.exec();
  const QAbstractButton* clicked = box.clickedButton();
  for (size_t i = 0; i < made.size(); ++i) {
    // Any outcome other than one of the given buttons returns -1.
    if (made[i] == clicked) return static_cast<int>(i);
  }
  return -1;
}

void QtUserDialogs::tell(const std::string& text) {
  QMessageBox box(Parent());
  box.setIcon(QMessageBox::Information);
  box.setText(displayText(text));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

std::string QtUserDialogs::chooseOpenFile(const std::string& title, const std::vector<std::string>& filters) {
  QStringList f = ToQt(filters);
  // "All files" always comes last, so the filter string is never empty.
  f << QStringLiteral("All files (*)");
  const QString chosen = QFileDialog::getOpenFileName(Parent(), QString::fromStdString(title), QString(), f.join(";;"));
  // Cancelling returns an empty string.
  return chosen.isEmpty() ? std::string() : toPath(chosen);
}

std::string QtUserDialogs::chooseSaveFile(const std::string& title, const std::string& suggestedName,
                                          const std::vector<std::string>& filters) {
  const QStringList f = ToQt(filters);
  QFileDialog dialog(Parent(), QString::fromStdString(title));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The replace question is asked here, after the extension is added.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  // With no filters the dialog shows its default filter, and completeSaveName then adds no
  // extension.
  if (!f.isEmpty()) dialog.setNameFilters(f);
  if (!suggestedName.empty()) dialog.selectFile(QString::fromStdString(suggestedName));
  // Declining the replace question opens the dialog again. Only a cancel of the dialog itself ends
  // the loop empty.
  while (dialog.exec() == QDialog::Accepted) {
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return {};
    const QString path = completeSaveName(files.first(), f);
    if (QFileInfo::exists(path)) {
      QMessageBox box(Parent());
      box.setIcon(QMessageBox::Warning);
      box.setText(QStringLiteral("\"%1\" already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName()));
      QPushButton* replace = box.addButton(QStringLiteral("Replace"), QMessageBox::AcceptRole);
      box.addButton(QMessageBox::Cancel);
      box.exec();
      // Cancel, or closing the question box, counts as declining.
      if (box.clickedButton() != replace) continue;  // back to the dialog
    }
    return toPath(path);
  }
  return {};
}
