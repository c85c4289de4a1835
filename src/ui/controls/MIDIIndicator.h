#pragma once
// Three MIDI activity lamps in a row: In, Controller, Out. A trigger lights a
// lamp at once; it goes out 500 ms after its last trigger.

#include <QTimer>
#include <QWidget>

class MIDIIndicator : public QWidget {
  Q_OBJECT

 public:
  explicit MIDIIndicator(QWidget* parent = nullptr);

  bool M_IN = false;
  bool M_OUT = false;
  bool M_KBD = false;

  // One lamp: a 7 × 7 circle in its lit or unlit colour.
  class Lamp : public QWidget {
   public:
    Lamp(QWidget* parent, const bool* lit, unsigned litColour);
    int paints = 0;  // how often it has been painted
   protected:
    void paintEvent(QPaintEvent* event) override;
   private:
    const bool* m_lit;
    unsigned m_litColour;
  };

  QTimer* Timer_IN;
  Lamp* C_IN;
  Lamp* C_OUT;
  Lamp* C_KBD;
  QTimer* Timer_OUT;
  QTimer* Timer_KBD;

  void Timer_IN_Action();
  void Timer_OUT_Action();
  void Timer_KBD_Action();
  void Trigger_OUT();
  void Trigger_IN();
  void Trigger_KBD();

  // Lets the MIDI layer's flashes reach this instance while it lives; once it
  // is gone they do nothing (they never open a window).
  void InstallFlashHooks();
};
