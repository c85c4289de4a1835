#pragma once
// The advanced-panel host and its six panels of value boxes for the
// parameters without a knob: pot mapping, program settings, touch surface,
// keyboard, envelope gate sources and glide mode. A list box pops up its
// value menu, a step box steps its value, a drag box follows the pointer
// sideways. A panel never writes the parameter table: it reports each edit
// with the value to store, and the host stores and sends it at once. A drag
// shows the value it drags and reports it once, at the release.

#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

struct AdvBox {
  int64_t key = 0;  // the parameter (99/109 and 101/110: high and low offset halves)
  int type = 0;     // 2 list box, 3 step box, 6 drag box
  int left = 0, top = 0, width = 0, height = 0;
};
struct AdvCaption {
  std::string text;
  int left = 0, top = 0;
  bool title = false;
};

class AdvPanel : public QWidget {
  Q_OBJECT

 public:
  AdvPanel(QWidget* parent, std::vector<AdvCaption> captions, std::vector<AdvBox> boxes);

  std::vector<AdvCaption> captions;
  std::vector<AdvBox> boxes;
  std::vector<QPoint> frames;  // where the envelope editors' frame picture goes

  // The key of the box under (x, y), or -1; nothing in the title strip.
  int64_t FindIndex(int x, int y) const;
  // The text a box shows now.
  std::string boxText(const AdvBox& b) const;
  // The value shown for parameter index: the dragged value while a drag of it
  // is under way, the stored value otherwise.
  int64_t shownValue(int64_t index) const;
  // Whether a box is shown (the keyboard's preset pairs only while their selector holds 10).
  bool boxShown(const AdvBox& b) const;
  bool captionShown(size_t i) const;
  // The width a caption may take on its line.
  int captionRoom(size_t i) const;

 signals:
  // An edit of parameter index: the value to store and send. A step box reports
  // at each press, a drag box once at the release of each press on it.
  void ValueChanged(int index, qint64 value);
  void ShowMenu(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The value the drag under way gives its parameter (the stored one until the
  // first step): the dragged half over the other half as it stands now.
  int64_t draggedValue() const;

  int64_t dragKey_ = -1;  // the box pressed, -1 while no drag is under way
  int64_t backValue_ = 0, downX_ = 0, nValue_ = -99;  // nValue_: the dragged half or step, -99 before the first
};

class EnvClass;

class AdvCont : public QWidget {
  Q_OBJECT

 public:
  explicit AdvCont(QWidget* parent = nullptr);

  AdvPanel* PGMC = nullptr;
  AdvPanel* KEYTSC = nullptr;
  AdvPanel* PotMapC = nullptr;
  AdvPanel* GlideC = nullptr;
  AdvPanel* ENVSC = nullptr;
  EnvClass* EnvF = nullptr;  // filter envelope 37-40, over ENVSC
  EnvClass* EnvV = nullptr;  // volume envelope 41-44, over ENVSC
  AdvPanel* TSURFC = nullptr;

  // Repaints all six panels from the parameter table.
  void DisplayCont();
  // The value menu of a list box: a chosen row is stored, sent and shown.
  void PopUpList(int64_t index);
  AdvPanel* panelOf(int64_t index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void sendEdit(int64_t index, int64_t value);
};
