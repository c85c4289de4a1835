#pragma once
// Three MIDI activity lamps in a row: In, Controller, Out. A trigger lights a
// lamp at once; it goes out 500 ms after its last trigger. While MIDI is off
// line (its server has gone) the lamps are grey and nothing lights them.

#include <QTimer>
#include <QWidget>
#include <string>

class MIDIIndicator : public QWidget {
  Q_OBJECT

 public:
  explicit MIDIIndicator(QWidget* parent = nullptr);

  bool M_IN = false;
  bool M_OUT = false;
  bool M_KBD = false;
  bool M_OFF = false;  // MIDI is off line

  // One lamp: a 7 × 7 circle in its lit or unlit colour, grey while off line.
  class Lamp : public QWidget {
   public:
    Lamp(QWidget* parent, const bool* lit, unsigned litColour, const bool* offLine);
    int paints = 0;  // how often it has been painted
   protected:
    void paintEvent(QPaintEvent* event) override;
   private:
    const bool* m_lit;
    unsigned m_litColour;
    const bool* m_offLine;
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
  // MIDI goes off line (its server has gone) or comes back: the lamps go grey
  // and dark, and their tips say so; or they are lamps again.
  void SetOffLine(bool off);
  // The bridge's word that the MIDI server stopped or runs again.
  void ServerChanged(bool onLine, const std::string& text);

  // Lets the MIDI layer's flashes and its off-line state reach this instance
  // while it lives; once it is gone they do nothing (they never open a window).
  void InstallFlashHooks();
};
