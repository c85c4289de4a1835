/*
 * Builds the instrument's SysEx messages by appending the masked device id, the command byte, the
 * body and F7 to Rodo_Pack_Module::Head. Data143 cuts the data bytes out of a stored program so
 * they can be reframed as a panel dump or as a bank program.
 */
#include "model/midi/Rodo_Sysex.h"

#include "model/program/Rodo_Pack_Module.h"

namespace Rodo_Sysex {
namespace {
char byte(int64_t v) {
  // The value is masked to 7 bits so it cannot become a status byte; for example, 130 becomes 2
  // and slot 128 becomes 0.
  return static_cast<char>(static_cast<unsigned char>(v & 0x7F));
}

std::string start(int64_t devId, int command) {
  std::string m = Rodo_Pack_Module::Head();
  m += byte(devId);
  m += static_cast<char>(command);
  return m;
}
}  // namespace

std::string Data143(std::string_view stored) {
  if (stored.size() != kProgramSize) return {};
  // Offset 5 follows from the sizes: 149 = head + device id + command + 143 + F7, so the data
  // starts after a 3-byte head.
  return std::string(stored.substr(5, kDataSize));
}

std::string PanelDump(int64_t devId, std::string_view data143) {
  std::string m = start(devId, 0x02);
  m.append(data143);
  m += '\xF7';
  return m;
}

std::string BankProgram(int64_t devId, int64_t slot, std::string_view data143) {
  std::string m = start(devId, 0x03);
  m += byte(slot);
  m.append(data143);
  // Four zero bytes pad the message to 154 bytes: 149 + slot + 4.
  m.append(4, '\0');
  m += '\xF7';
  return m;
}

std::string PanelRequest(int64_t devId) {
  std::string m = start(devId, 0x05);
  m += '\xF7';
  return m;
}

std::string ProgramRequest(int64_t devId, int64_t n) {
  std::string m = start(devId, 0x06);
  m += byte(n);
  m += '\xF7';
  return m;
}

}  // namespace Rodo_Sysex
