#pragma once
// The Expert view's small read-only envelope graph: attack, decay, sustain and
// release of the filter or the volume envelope as a light cyan line on black.

#include <QWidget>
#include <array>
#include <cstdint>

class EnvelopSM : public QWidget {
  Q_OBJECT
 public:
  std::array<int64_t, 13> ValueX{};
  std::array<int64_t, 13> ValueY{};
  float Scale = 0.0f;
  int64_t MaxX = 0;
  int64_t MaxY = 0;
  int64_t MinY = 0;
  int64_t NumberOfLines = 0;
  std::array<int64_t, 13> XX{};
  std::array<int64_t, 13> YY{};

  explicit EnvelopSM(QWidget* parent = nullptr) : QWidget(parent) {}

  void Open();
  void Initialize();
  void SetValueX(int64_t index, int64_t value);
  void SetValueY(int64_t index, int64_t value);
  void SetEnvelopeF();  // parameters 37-40
  void SetEnvelopeV();  // parameters 41-44
  void reDraw(bool erase = false);
  void PaintMe(QPainter& g);

 protected:
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void setEnvelope(int64_t first);
  bool opened_ = false;
};
