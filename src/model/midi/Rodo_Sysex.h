#pragma once
// The four system-exclusive messages exchanged with the instrument, as pure
// builders over bytes. Every message is the head (Rodo_Pack_Module::Head), the
// device id, the command, the body and F7.

#include <cstdint>
#include <string>
#include <string_view>

namespace Rodo_Sysex {

constexpr size_t kDataSize = 143;     // d1..d143
constexpr size_t kProgramSize = 149;  // a stored program data string, and a panel dump
constexpr size_t kBankProgramSize = 154;

// The 143 data bytes of a stored program data string (offsets 5-147), or ""
// when the string is not 149 bytes long.
std::string Data143(std::string_view stored);

// Command 02: head, device id, 02, the 143 data bytes, F7 (149 bytes).
std::string PanelDump(int64_t devId, std::string_view data143);
// Command 03: head, device id, 03, slot, the 143 data bytes, 00 00 00 00, F7 (154 bytes).
std::string BankProgram(int64_t devId, int64_t slot, std::string_view data143);
// Command 05: head, device id, 05, F7.
std::string PanelRequest(int64_t devId);
// Command 06: head, device id, 06, n, F7.
std::string ProgramRequest(int64_t devId, int64_t n);

}  // namespace Rodo_Sysex
