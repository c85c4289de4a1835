#pragma once
// The name and category block of the rename dialog and the Write Panel: a
// rounded plate with the two 12-character halves of the program name and the
// category label that opens the category pop-up. The joined 24-character name
// is kept in step with the halves.

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <cstdint>
#include <string>

class NameBlock : public QWidget {
  Q_OBJECT
 public:
  // numberedItems: the pop-up items read "1 - " + the category name (Write Panel)
  // instead of the plain name (rename dialog).
  explicit NameBlock(bool numberedItems, QWidget* parent = nullptr);

  // Fills the halves from a name: the name fitted to 24 bytes, each half trimmed.
  void Fill(const std::string& name);
  // The two halves, each padded or cut to 12 bytes, joined (24 bytes, Latin-1).
  const std::string& JoinedName() const { return m_joined; }

  int64_t Category() const { return m_category; }
  // Sets the category value and shows its name.
  void SetCategory(int64_t category);
  // Shows text without changing the category value (librarian programs).
  void ShowCategoryText(const std::string& text);
  // A disabled label offers no pop-up and is greyed.
  void SetCategoryEnabled(bool enabled);

  QLineEdit* half(int index) const { return index == 0 ? m_half0 : m_half1; }
  QLabel* categoryLabel() const { return m_cat; }

  // True when every character is printable Latin-1 (32-126, 160-255).
  static bool IsNameText(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void join();
  void popUpCategories();

  bool m_numbered;
  QLineEdit* m_half0;
  QLineEdit* m_half1;
  QLabel* m_cat;
  std::string m_joined;
  int64_t m_category = 0;
};
