#pragma once
// Packing of parameter values, the name and the category into the 143 data
// bytes of a program data string.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class Rodo_Program;

namespace Rodo_Pack_Module {

// The edit buffer (Module_New_Module::ParV[0..111]->xValue(), A_____A.PresetName,
// A_____A.CatBit) as the 143 data bytes d1-d143 (offsets 5-147 of a program data
// string). Changes nothing. Callers wrap it as A_____A.QHEAD, Dev_ID, 02, the
// 143 bytes, F7.
std::string PackRodo();

// The pure form: parameter values 0-111 (73 is ignored), 24 name codes and the
// category as the 143 data bytes. Every value is masked to its field's width,
// so no value reaches a neighbouring field and every byte is 0-127.
std::string PackValues(const std::array<int64_t, 112>& values, const std::array<int64_t, 24>& name, int64_t category);

// The three bytes that open a panel-form string and every message to and from
// the instrument: A_____A.QHEAD, or F0 04 01 while it has not been set.
std::string Head();

// A whole 149-byte panel-form string around 143 data bytes:
// A_____A.QHEAD (F0 04 01 while it is unset), A_____A.Dev_ID (low 7 bits), 02,
// the data, F7.
// Data shorter than 143 bytes is padded with zeros.
std::string PanelDump(const std::string& data143);

// Writes the panel-form head (offsets 0-4) and the tail (offset 148) into a
// 149-byte string.
void PutHead(std::string& data);

// A copy of the data string `data` with `newName` (fitted to 24 bytes by
// Rodo_Program::NameStr) packed into offsets 101-128; bits 3-7 of offset 128
// and every byte outside 101-128 are kept, and offsets 101-127 hold the name's
// bits only (bit 7 clear). Never reads or writes past the end of
// `data` (a short string only gets the name bytes that fit).
std::string PutName(std::string_view data, const std::string& newName);

// A new record holding the program's data with the new name; the program is not
// changed. The new record's Name is the fitted name, its Cat 0. Throws
// NilObjectException for an absent program or one without data.
std::shared_ptr<Rodo_Program> RenamePreset(const std::shared_ptr<Rodo_Program>& program, const std::string& newName);

}  // namespace Rodo_Pack_Module
