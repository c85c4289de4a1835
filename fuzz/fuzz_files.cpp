// Every file reader on a file of any content: the data files (all-data, bank
// and program files, by length), the library, the librarian store, the editor
// data file and the Bank Loader. The first byte chooses the reader; the rest is
// the file. Round trip: a library that was read, written, read and written
// again gives the same bytes both times.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "model/core/Additions_Module.h"
#include "model/core/FileIO.h"
#include "model/files/BankLoaderModel.h"
#include "model/files/Rodo_File_Load_Module.h"
#include "model/files/Rodo_Lib_Module.h"

namespace {

std::string g_dir;

void put(const std::string& path, const char* data, size_t size) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(data, static_cast<std::streamsize>(size));
}

std::string bytesOf(const std::string& path) {
  return FileIO::readFile(path).value_or(std::string());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_dir = zidfuzz::usePrivatePrefs();
  zidfuzz::freshState();
  zidfuzz::beQuiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const char* file = reinterpret_cast<const char*>(data + 1);
  const size_t n = size - 1;
  const std::string path = g_dir + "/input.bin";

  switch (data[0] % 5) {
    case 0:  // a data file chosen in the Open dialog
      put(path, file, n);
      ZZZZA.Load_File(path);
      break;
    case 1: {  // the library, and its round trip
      Rodo_Lib_Module::reset();
      put(path, file, n);
      if (!ZZZZA.Load_RodoLib_File(path, true)) break;
      const std::string a = g_dir + "/a.lib", b = g_dir + "/b.lib";
      if (!ZZZZA.Save_RodoLib(a)) break;
      Rodo_Lib_Module::reset();
      ZID_FUZZ_CHECK(ZZZZA.Load_RodoLib_File(a, true));
      ZID_FUZZ_CHECK(ZZZZA.Save_RodoLib(b));
      ZID_FUZZ_CHECK(bytesOf(a) == bytesOf(b));
      break;
    }
    case 2: {  // the editor data file, read at start-up
      const std::string dat = Additions_Module::Path_EditorData();
      put(dat, file, n);
      Rodo_File_Load_Module::PreLoad_Rodo();
      // A file that could not be read is kept aside: remove it for the next run.
      std::error_code ec;
      for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(dat).parent_path(), ec))
        std::filesystem::remove(e.path(), ec);
      break;
    }
    case 3:  // the Bank Loader's file
      put(path, file, n);
      ZZZZA.Load_Rodo_Loader_File(path);
      break;
    case 4: {  // the Bank Loader's parser alone
      BankLoaderModel m;
      m.Event_Open();
      if (auto part = BankLoaderModel::ParsedPart(std::string(file, n))) {
        m.Load_Banks(*part);
        for (int64_t b = 0; b < 7; ++b)
          if (m.BankAvailable(b))
            for (int64_t s = 0; s < 128; s += 31) (void)m.RowTexts(s);
      }
      break;
    }
  }
  // Whatever a reader kept aside goes, so that every run starts alike.
  std::error_code ec;
  for (const auto& e : std::filesystem::recursive_directory_iterator(g_dir, ec))
    if (e.path().string().find(".unread") != std::string::npos) std::filesystem::remove(e.path(), ec);
  return 0;
}
