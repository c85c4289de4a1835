// The bank window's rules without the window: the labels of banks and
// programs, picking and auditioning, the spooling of incoming values, the
// moves between bank, library and categories (full categories, moves that do
// not fit, short records, slots past the bank), the clipboards, the bank
// menu, renaming and the help texts. What reached the MIDI output, the
// questions asked and the redraws asked of the window are recorded.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/bankwindow/BankWindowModel.h"
#include "model/banks/Banks_Hooks.h"
#include "model/bankwindow/Rodo_Bank_Module.h"
#include "model/banks/Rodo_Banks.h"
#include "model/banks/newClassModule.h"
#include "model/core/A_____A.h"
#include "model/core/Speech_Module.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/midi/ColClass.h"
#include "model/midi/MidiOut.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Edit_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "support/MidiState.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedServer.h"

namespace {

using Prog = std::shared_ptr<Rodo_Program>;
using Items = std::vector<int64_t>;

// Keeps every message handed to the MIDI output in order. The tests compare `out.sent` with whole
// lists and clear it before each step, so messages from earlier steps do not count.
struct Recorder : MidiOut {
  std::vector<std::string> sent;
  void Send(const std::string& bytes) override { sent.push_back(bytes); }
};

// A valid program named name whose data carries category cat (its Cat stays 0).
Prog MakeProg(const std::string& name, int64_t cat) {
  auto p = std::make_shared<Rodo_Program>();
  p->Initialize();
  p->Rename(name);
  // Only the category inside the data is set here. Library tests that also need the `Cat` field
  // set it themselves, as `fillLib` does.
  p->SetCategory(cat);
  return p;
}

Prog ShortProg(const std::string& name) {
  auto p = std::make_shared<Rodo_Program>();
  // Forty bytes of data make this a "short record". The moves, pastes, drops and writes below skip
  // it and leave it out of their counts, although it is not empty.
  p->setDataStr(std::string(40, 'x'));
  // The name goes through `NameStr` with a width of 24. The names compared below are therefore
  // passed through `Trim` first.
  p->Name = Rodo_Program::NameStr(name, 24);
  return p;
}

// Removes trailing spaces only: "A-7   " becomes "A-7". Leading spaces, tabs and other characters
// stay.
std::string Trim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Builds a raw message from integers, each narrowed to `char`. Status values above 127, such as
// 0xB5, keep their bit pattern and compare equal to what the model sends.
std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int x : b) s.push_back(static_cast<char>(x));
  return s;
}

// Each test starts from reset modules and a full set of banks A-G. Hooks write what the model asks
// of the window into `asked`, and the grid rows it redraws into `gridRows`, so the tests can check
// order and count.
class BankWindowModelTest : public ::testing::Test {
 protected:
  Recorder out;
  // Passed as the server when a bank row is picked, so the pick has a port to ask without a
  // scripted server behind it.
  zidtest::UntoldPort untold;
  // Supplies scripted answers to questions and save dialogs. It also records the questions asked
  // and the messages told.
  zidtest::ScriptedDialogs dialogs;
  BankWindowModel model;
  // What the model asked of the window.
  std::vector<std::string> asked;
  // Slots whose bank-grid row was redrawn. The paste test compares them as a set, so repeats and
  // order do not matter.
  std::vector<int64_t> gridRows;

  void SetUp() override {
    zidtest::resetMidiState();
    // The question texts expected below contain "\r" where the model inserts this line break. Any
    // other value would make every question comparison fail.
    A_____A.NL = "\r";
    Rodo_Lib_Module::reset();
    Rodo_Bank_Module::reset();
    newClassModule::reset();
    Files_Hooks::reset();
    RodoProgramHooks.reset();
    Speech_Module::SpeakText.clear();
    // Slot s of bank b gets the name "<letter>-<s+1>" and data category s % 5 + 1. For example,
    // C-10 sits in bank 2, slot 9, with category 5. Many expectations below rely on these names
    // and categories.
    for (int b = 0; b < 7; ++b)
      for (int s = 0; s < 128; ++s)
        Rodo_Banks::Put(b, s, MakeProg(std::string(1, static_cast<char>('A' + b)) + "-" + std::to_string(s + 1), s % 5 + 1));
    // Labels Cat0 to Cat31. The help-text test expects "CAT9", the upper-case form of one of
    // these.
    for (int c = 0; c < 32; ++c) A_____A.CatLabel[static_cast<size_t>(c)] = "Cat" + std::to_string(c);
    Files_Hooks::Hooks& f = Files_Hooks::hooks();
    f.DisplayCat = [this](int64_t cat) { asked.push_back("show category " + std::to_string(cat)); };
    f.SetCountCaption = [this](int64_t cat, const std::string& c) {
      asked.push_back("count " + std::to_string(cat) + " " + c);
    };
    f.EnablePaste = [this] { asked.push_back("paste on"); };
    BanksHooks.UpdateCaptions = [this] { asked.push_back("captions"); };
    f.BankDisplayAll = [this] { asked.push_back("bank list"); };
    MidiHooks.bankDisplayItem = [this](int64_t slot) { gridRows.push_back(slot); };
    // Every message the model sends goes to the recorder from here on.
    Midi_Module::SetOutput(&out);
  }
  void TearDown() override {
    // Detached first, so the output pointer never outlives the recorder, which is destroyed with
    // the fixture.
    Midi_Module::SetOutput(nullptr);
    Files_Hooks::reset();
    BanksHooks.reset();
    MidiHooks.reset();
    RodoProgramHooks.reset();
    Rodo_Lib_Module::reset();
    Rodo_Bank_Module::reset();
    newClassModule::reset();
    A_____A.reset();
  }

  // Category cat filled with n programs "L<cat>-<i>" (i from 1), each with Cat cat.
  void fillLib(int cat, int n) {
    // Appends at `LIB_SIZE[cat]` and advances it by one per program. A second call numbers again
    // from 1, after whatever the category holds.
    for (int i = 0; i < n; ++i) {
      auto p = MakeProg("L" + std::to_string(cat) + "-" + std::to_string(i + 1), cat);
      p->Cat = cat;
      Rodo_Lib_Module::LIB_RODO[static_cast<size_t>(cat)][static_cast<size_t>(Rodo_Lib_Module::LIB_SIZE[cat]++)] = p;
    }
  }
  // Category cat filled up to the last place with copies of one program.
  void fillUp(int cat) {
    auto p = MakeProg("Full", cat);
    // The same record fills every place from the current size up to 10001, the size the tests
    // treat as full. Tests then set the size to 10000 to leave exactly one free place.
    for (int64_t i = Rodo_Lib_Module::LIB_SIZE[cat]; i < 10001; ++i)
      Rodo_Lib_Module::LIB_RODO[static_cast<size_t>(cat)][static_cast<size_t>(i)] = p;
    Rodo_Lib_Module::LIB_SIZE[cat] = 10001;
  }
  std::vector<std::string> names(int cat) const {
    std::vector<std::string> n;
    // Only the first `LIB_SIZE` places count. Stale records past the size are never read.
    for (int64_t i = 0; i < Rodo_Lib_Module::LIB_SIZE[cat]; ++i)
      n.push_back(Trim(Rodo_Lib_Module::LIB_RODO[static_cast<size_t>(cat)][static_cast<size_t>(i)]->Name));
    return n;
  }
  std::string bankName(int bank, int slot) const {
    // Dereferences the slot, so it is used only on slots known to hold a record.
    return Trim(Rodo_Banks::Slot(bank, slot)->Name);
  }
  // The slots of the program writes (154-byte messages) that went out.
  std::vector<int> writes() const {
    // Counts only 154-byte messages with 0x03 at index 4. Bank selects and program changes are
    // ignored. The slot byte is read unsigned.
    std::vector<int> slots;
    for (const auto& m : out.sent)
      if (m.size() == 154 && m[4] == 0x03) slots.push_back(static_cast<unsigned char>(m[5]));
    return slots;
  }
  void drag(std::initializer_list<Prog> programs) {
    // The count is reset first, so each call replaces the drag list instead of adding to it.
    A_____A.Drag_Prg_COUNT = 0;
    for (const Prog& p : programs) A_____A.DragProgram(p);
  }
};

// --- labels

TEST(BankLabels, NumbersLettersAndProgramLabels) {
  const std::pair<int64_t, const char*> three[] = {{0, "000"}, {1, "001"}, {128, "128"}, {1000, "1000"}};
  for (const auto& [n, text] : three) EXPECT_EQ(newClassModule::ThreeDigits(n), text) << n;
  EXPECT_EQ(newClassModule::SlotLabel(0, 0), "A-001");
  EXPECT_EQ(newClassModule::SlotLabel(6, 127), "G-128");
  // Letters run from A for 0 to J for 9. Any bank outside 0-9 has no letter.
  const std::pair<int64_t, const char*> letters[] = {{0, "A"}, {7, "H"}, {8, "I"}, {9, "J"}, {10, ""}, {-1, ""}};
  for (const auto& [b, text] : letters) EXPECT_EQ(newClassModule::Get_Bank_Name_sp(b), text) << b;
  // Only banks A to H have a "Bank" caption. Bank 8 and below-zero banks give an empty text.
  const std::pair<int64_t, const char*> banks[] = {{0, "Bank A"}, {7, "Bank H"}, {8, ""}, {-1, ""}};
  for (const auto& [b, text] : banks) EXPECT_EQ(newClassModule::FormatBank(b), text) << b;
  struct Prg {
    int64_t bank, program;
    const char* text;
  };
  // Outside banks 0-7 only the three-digit program number remains, one-based: program 4 gives
  // "005".
  for (const Prg& c : {Prg{0, 0, "A: 001"}, Prg{7, 127, "H: 128"}, Prg{8, 0, "001"}, Prg{-1, 4, "005"}})
    EXPECT_EQ(newClassModule::FormatPrg(c.bank, c.program), c.text) << c.bank << " " << c.program;
}

// The bank list tells which bank it shows by its first row's label.
TEST(BankLabels, TheBankALabelNames) {
  // Only the first character is read, in either case, as a bank from A to G. H, an empty label, a
  // digit or a non-ASCII byte all give bank 0.
  const std::pair<const char*, int64_t> labels[] = {{"A-001", 0}, {"c-017", 2}, {"G-128", 6}, {"g", 6},
                                                    {"H-001", 0}, {"", 0},      {"7-001", 0}, {"\xE4-001", 0}};
  for (const auto& [label, bank] : labels) EXPECT_EQ(BankWindowModel::BankOfLabel(label), bank) << label;
}

TEST_F(BankWindowModelTest, ABankButtonRenamesTheCaptionsAndRefillsTheListEvenForTheSameBank) {
  // A new bank renames the captions and refills the list. Selecting the same bank 3 again refills
  // the list only.
  BankWindowModel::SelectBank(3);
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 3);
  BankWindowModel::SelectBank(3);
  // Bank 7 is refused as the current bank. That is why the four recorded requests are one caption
  // update and three list refills.
  BankWindowModel::SelectBank(7);  // not a user bank: the list is refilled with the bank it shows
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 3);
  EXPECT_EQ(asked, (std::vector<std::string>{"captions", "bank list", "bank list", "bank list"}));

  // The captions take the bank's letter: index 2 gives C in every text.
  const BankWindowModel::Captions c = BankWindowModel::BankCaptions(2);
  EXPECT_EQ(c.receiveTip, "Receive Bank C from Duvedid");
  EXPECT_EQ(c.transmitTip, "Transmit Bank C to Duvedid");
  EXPECT_EQ(c.loadData, "Load Bank Data to Bank C");
  EXPECT_EQ(c.saveData, "Save Bank C Data As...");
  EXPECT_EQ(c.loadFromBank, "Load From Bank C Data");
  EXPECT_EQ(c.receiveUser, "Receive User Bank C");
  EXPECT_EQ(c.transmitUser, "Transmit User Bank C to Duvedid");
}

// --- picking and auditioning

TEST_F(BankWindowModelTest, PickingABankRowSelectsTheBankThenSwitchesOrSendsTheStoredCopy) {
  Rodo_Banks::SetCurrentBank(1);
  A_____A.Midi_CH = 5;
  // A live pick returns true. It sends controller 0 with value 0, controller 32 with the bank,
  // then a program change. Each message's low nibble is the channel set just above.
  EXPECT_TRUE(model.Change_BankSelection(1, 4, false, untold));
  EXPECT_EQ(out.sent, (std::vector<std::string>{bytes({0xB5, 0, 0}), bytes({0xB5, 32, 1}), bytes({0xC5, 4})}));
  EXPECT_EQ(Rodo_Banks::Cur_PRG(), 4);
  EXPECT_EQ(Rodo_Bank_Module::Cur_InBank, 4);
  // The spoken text joins the one-based slot label, the program name and the label of the
  // program's data category. Slot 4 of bank B has category 4 % 5 + 1 = 5.
  EXPECT_EQ(Speech_Module::SpeakText, "B-005  " + Rodo_Banks::Slot(1, 4)->Name + std::string(23, ' ') +
                                          "  Category " + A_____A.CatLabel[5]);

  // The stored copy: a panel dump instead, the current program kept; a short
  // record sends nothing after the bank select.
  std::vector<std::string> dumps;
  RodoProgramHooks.SendPreset = [&dumps](const std::string& d) { dumps.push_back(d); };
  out.sent.clear();
  // With the stored-copy flag the pick returns false and sends the program through the
  // `SendPreset` hook, leaving the current program at 4.
  EXPECT_FALSE(model.Change_BankSelection(1, 9, true, untold));
  EXPECT_EQ(dumps.size(), 1u);
  EXPECT_EQ(Rodo_Banks::Cur_PRG(), 4);
  Rodo_Banks::Put(1, 10, ShortProg("short"));
  // The short record gets its bank select (controllers 0 and 32) but no dump. The selected row
  // still moves `Cur_InBank` to 10.
  EXPECT_FALSE(model.Change_BankSelection(1, 10, true, untold));
  EXPECT_EQ(dumps.size(), 1u);
  EXPECT_EQ(out.sent.size(), 4u);  // two bank selects
  EXPECT_EQ(Rodo_Bank_Module::Cur_InBank, 10);

  // A row that holds no slot changes nothing.
  out.sent.clear();
  // Rows -1 and 128 hold no slot. Both return false and leave the output and `Cur_InBank` as they
  // were.
  EXPECT_FALSE(model.Change_BankSelection(1, -1, false, untold));
  EXPECT_FALSE(model.Change_BankSelection(1, 128, false, untold));
  EXPECT_TRUE(out.sent.empty());
  EXPECT_EQ(Rodo_Bank_Module::Cur_InBank, 10);

  // A library pick: remembered; heard only with "Auto Audition".
  fillLib(3, 2);
  A_____A.Cur_Cat = 3;
  // Without the audition flag the row is only remembered. With it, row 0 sends one dump; row 7,
  // past the two programs, sends nothing.
  BankWindowModel::Change_LibSelection(1, false);
  EXPECT_EQ(Rodo_Lib_Module::Cur_InLib, 1);
  EXPECT_EQ(dumps.size(), 1u);
  BankWindowModel::Change_LibSelection(0, true);
  EXPECT_EQ(dumps.size(), 2u);
  BankWindowModel::Change_LibSelection(7, true);  // past the category's end
  EXPECT_EQ(dumps.size(), 2u);
}

// --- spooling

struct SpoolCase {
  const char* what;
  // Key/value pairs added to the queue in order before one spool.
  std::vector<std::pair<int64_t, int64_t>> queue;
  int64_t bank, program;
  // Knob keys whose miniature is expected to be redrawn, in order.
  std::vector<int64_t> redrawn;
  // Trimmed names of the programs shown through panel dumps.
  std::vector<std::string> shown;
  // The current bank and program expected after the spool.
  int64_t bankAfter, programAfter;
};

TEST_F(BankWindowModelTest, SpoolingKeepsTheLastOfARunAndAppliesTheRestInOrder) {
  constexpr int64_t kProgram = Rodo_Edit_Module::kProgramChangeKey, kBank = Rodo_Edit_Module::kBankChangeKey;
  const std::vector<SpoolCase> cases = {
      {"one knob", {{27, 1000}, {27, 2000}, {27, 3000}}, 0, 0, {27}, {}, 0, 0},
      {"alternating", {{27, 1000}, {28, 500}, {27, 2000}}, 0, 0, {27, 28, 27}, {}, 0, 0},
      {"bank then program", {{kBank, 1}, {kProgram, 5}}, 0, 5, {}, {"B-6"}, 1, 5},
      {"the current program", {{kProgram, 5}}, 0, 5, {}, {}, 0, 5},
      {"two programs", {{kProgram, 3}, {kProgram, 9}}, 0, 0, {}, {"A-10"}, 0, 9},
      {"a bank outside A-G", {{kBank, 9}, {kBank, -1}}, 0, 0, {}, {}, 0, 0},
      {"a program outside 0-127", {{kProgram, 128}}, 0, 0, {}, {}, 0, 0},
      {"a key below the named ones", {{-3, 1}}, 0, 0, {}, {}, 0, 0},
      {"an empty queue", {}, 0, 0, {}, {}, 0, 0},
  };
  // A spooled knob always redraws the bank window's miniature (the refresh
  // table's row), with the echo flag up.
  std::vector<int64_t> redrawn;
  std::vector<bool> quietWhileRedrawn;
  // Records whether `GONOT` was up during each redraw. After the spool it must be down again.
  MidiHooks.bankSmallDisplayControl = [&](int64_t k) {
    redrawn.push_back(k);
    quietWhileRedrawn.push_back(A_____A.GONOT);
  };
  std::vector<std::string> shown;
  RodoProgramHooks.PanelDump = [&shown](const std::string& data) {
    shown.push_back(Trim(Rodo_UnPack_Module::NameOf(data)));
  };
  // One queue serves every case. Each spool must leave it empty, or the next case would replay old
  // values.
  ColClass queue;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    redrawn.clear();
    shown.clear();
    quietWhileRedrawn.clear();
    Rodo_Banks::SetCurrentBank(c.bank);
    Rodo_Banks::SetCurrentProgram(c.program);
    for (auto [k, v] : c.queue) ASSERT_TRUE(queue.Add(k, v));
    model.Spool(queue);
    EXPECT_EQ(queue.Count, 0);
    EXPECT_FALSE(A_____A.GONOT);
    EXPECT_EQ(redrawn, c.redrawn);
    EXPECT_EQ(quietWhileRedrawn, std::vector<bool>(c.redrawn.size(), true));
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(Rodo_Banks::Cur_PBN(), c.bankAfter);
    EXPECT_EQ(Rodo_Banks::Cur_PRG(), c.programAfter);
  }
  // No spooled bank, program or knob value is ever sent back to the instrument.
  EXPECT_TRUE(out.sent.empty());
}

TEST_F(BankWindowModelTest, AKnobRedrawsTheBankMiniatureAlwaysAndTheOtherViewsWhileOpen) {
  std::vector<std::string> views;
  MidiHooks.bankSmallDisplayControl = [&views](int64_t i) { views.push_back("bank " + std::to_string(i)); };
  MidiHooks.classicDisplayControl = [&views](int64_t i) { views.push_back("classic " + std::to_string(i)); };
  MidiHooks.smallPanelDisplayControl = [&views](int64_t i) { views.push_back("small " + std::to_string(i)); };
  MidiHooks.expertDisplayControl = [&views](int64_t i) { views.push_back("expert " + std::to_string(i)); };
  ColClass queue;
  queue.Add(30, 4000);
  model.Spool(queue);
  // With the editing views closed only the bank miniature is redrawn.
  EXPECT_EQ(views, std::vector<std::string>{"bank 30"});
  views.clear();
  // With the three view flags up, the classic, small and expert views follow the miniature, in
  // that order.
  A_____A.EDIT_LG_ON = A_____A.EDIT_SM_ON = A_____A.EDIT_EX_ON = true;
  queue.Add(31, 4000);
  model.Spool(queue);
  EXPECT_EQ(views, (std::vector<std::string>{"bank 31", "classic 31", "small 31", "expert 31"}));

  // A bank change from the instrument: known from then on; a new bank is
  // shown as its bank button shows it, the captions and the list, and
  // nothing goes back to the instrument.
  queue.Add(Rodo_Edit_Module::kBankChangeKey, 0);
  // Bank 0 is already the current bank. The change only marks the bank select as known and asks
  // nothing of the window.
  model.Spool(queue);
  EXPECT_TRUE(Rodo_Bank_Module::BankSelectKnown);
  EXPECT_TRUE(asked.empty());
  queue.Add(Rodo_Edit_Module::kBankChangeKey, 4);
  // Bank 4 is new: one caption update and one list refill, and still nothing on the output.
  model.Spool(queue);
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 4);
  EXPECT_EQ(asked, (std::vector<std::string>{"captions", "bank list"}));
  EXPECT_TRUE(out.sent.empty());
}

// --- the window's arrangements

TEST(BankWindowArrangement, WideOnlyOnAWideScreenFromAContentWidthOf1180) {
  struct Case {
    int screen, width;
    bool narrow;
    int maxWidth, listTop, panelX, catTop, catStep;
  };
  // Wide needs a screen of at least 1280 and a width of at least 1180. A 1179 width or a 1279
  // screen is narrow. A narrow layout's maximum width is 1200 on the 1920 screen and 1024 on the
  // others.
  const Case cases[] = {
      {1920, 1280, false, 1249, 226, 662, 6, 21}, {1280, 1180, false, 1249, 226, 662, 6, 21},
      {1920, 1179, true, 1200, 239, 411, 194, 16}, {1279, 1280, true, 1024, 239, 411, 194, 16},
      {0, 0, true, 1024, 239, 411, 194, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen) + " " + std::to_string(c.width));
    const BankWindowModel::Arrangement a = BankWindowModel::Arrange(c.screen, c.width);
    EXPECT_EQ(a.narrow, c.narrow);
    EXPECT_EQ(a.maxWidth, c.maxWidth);
    EXPECT_EQ(a.libraryListTop, c.listTop);
    EXPECT_EQ(a.panelX, c.panelX);
    EXPECT_EQ(a.catTop, c.catTop);
    EXPECT_EQ(a.catStep, c.catStep);
    // The category rows stand inside the content area of the design's height.
    EXPECT_LE(a.catTop + 31 * a.catStep + a.catHeight, 740);
  }
}

TEST(BankWindowArrangement, ClicksOnTheCountColumnAndTheBankListsRows) {
  const BankWindowModel::Arrangement wide = BankWindowModel::Arrange(1920, 1280);
  const BankWindowModel::Arrangement narrow = BankWindowModel::Arrange(1920, 1000);
  // A row's count label takes the clicks strictly inside its first 16 pixels.
  const std::pair<int, int> wideClicks[] = {{6, -1}, {7, 0}, {21, 0}, {22, -1}, {27, -1}, {28, 1},
                                            {6 + 21 * 31 + 15, 31}, {6 + 21 * 31 + 16, -1}, {-5, -1}};
  for (const auto& [y, row] : wideClicks) EXPECT_EQ(wide.CategoryRowAt(y), row) << "wide " << y;
  // Narrow rows start at 194 and step 16. 195 to 209 hit row 0, 210 misses, and 700 lies in row
  // 31, which begins at 690.
  const std::pair<int, int> narrowClicks[] = {{194, -1}, {195, 0}, {209, 0}, {210, -1}, {211, 1}, {700, 31}};
  for (const auto& [y, row] : narrowClicks) EXPECT_EQ(narrow.CategoryRowAt(y), row) << "narrow " << y;

  const std::pair<int, int> rows[] = {{740, 28}, {600, 21}, {198, 1}, {197, 0}, {100, 0}, {0, 0}};
  // With a top of 78 and rows of 20, 198 is the least height that gives a row and 197 gives none.
  // Each further 20 pixels adds one row: 600 gives 21 and 740 gives 28.
  for (const auto& [height, n] : rows) EXPECT_EQ(BankWindowModel::BankListRows(height, 78, 20), n) << height;
  // A row height of zero gives no rows.
  EXPECT_EQ(BankWindowModel::BankListRows(740, 78, 0), 0);
}

// --- moves between bank, library and categories

TEST_F(BankWindowModelTest, RightArrowCopiesValidProgramsUntilTheCategoryIsFull) {
  fillLib(4, 1);
  A_____A.Cur_Cat = 4;
  Rodo_Banks::Put(2, 6, ShortProg("short"));
  // Slot 6 is short and skipped. Slots 9 and 2 are appended in selection order as C-10 and C-3,
  // after the category's one program.
  BankWindowModel::Move_To_Library(2, Items{9, 6, 2});
  EXPECT_EQ(names(4), (std::vector<std::string>{"L4-1", "C-10", "C-3"}));
  for (int i = 1; i < 3; ++i) {
    // Each copy carries the target category in its data and is a new record, not the bank's own.
    EXPECT_EQ(Rodo_UnPack_Module::GetCategery(Rodo_Lib_Module::LIB_RODO[4][static_cast<size_t>(i)]->getDataStr()), 4);
    EXPECT_NE(Rodo_Lib_Module::LIB_RODO[4][static_cast<size_t>(i)], Rodo_Banks::Slot(2, 9));
  }
  // One display of the category and one count caption with the new size.
  EXPECT_EQ(asked, (std::vector<std::string>{"show category 4", "count 4 (3)"}));
  EXPECT_TRUE(dialogs.told.empty());

  // Room for one: the other two are told, the short record is not.
  Rodo_Lib_Module::reset();
  fillUp(4);
  Rodo_Lib_Module::LIB_SIZE[4] = 10000;
  // With one place free, slot 1 (C-2) takes it. Slots 2 and 3 are left and told. The short slot 6
  // is not counted, so the text says 2.
  BankWindowModel::Move_To_Library(2, Items{1, 6, 2, 3});
  EXPECT_EQ(Rodo_Lib_Module::LIB_SIZE[4], 10001);
  EXPECT_EQ(Trim(Rodo_Lib_Module::LIB_RODO[4][10000]->Name), "C-2");
  EXPECT_EQ(dialogs.told,
            std::vector<std::string>{"2 presets did not fit into the category and were left where they were."});
  // Nothing selected: nothing happens at all.
  asked.clear();
  // An empty selection shows, counts and tells nothing.
  BankWindowModel::Move_To_Library(2, {});
  EXPECT_TRUE(asked.empty());
}

TEST_F(BankWindowModelTest, LeftArrowAsksOnceThenWritesFromTheFirstSlotToTheBanksEnd) {
  fillLib(2, 4);
  A_____A.Cur_Cat = 2;
  // Item 1 becomes short. Its target slot keeps its program while the other items still take
  // theirs.
  Rodo_Lib_Module::LIB_RODO[2][1] = ShortProg("short");
  struct Case {
    int answer;
    int64_t first;
    const char* question;
    std::vector<int> written;
  };
  // Starting at 126, only two of the four items fit, so the question names A-127 and A-128 with
  // their current names. Answer 0 writes nothing. Answer 1 writes only slot 126, because item 1 is
  // the short one.
  const Case cases[] = {
      {0, 126, "Write/Replace Program: \rA: 127  A-127 and A: 128  A-128\r in the Bank A ?", {}},
      {1, 126, "Write/Replace Program: \rA: 127  A-127 and A: 128  A-128\r in the Bank A ?", {126}},
      {1, 20, "Write/Replace Program: \rA: 021  A-21... to A: 024  A-24\r in the Bank A ?", {20, 22, 23}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    out.sent.clear();
    dialogs.questions.clear();
    dialogs.questionAnswers = {c.answer};
    Rodo_Bank_Module::BankSelectKnown = true;
    // One question per move, whatever the number of items, asked before any write.
    BankWindowModel::MoveFromLibToBank(0, Items{0, 1, 2, 3}, c.first);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, c.question);
    // The question is asked without a NO choice.
    EXPECT_FALSE(dialogs.questions[0].showNO);
    EXPECT_EQ(writes(), c.written);
  }
  // The short record's slot kept its program; the others took theirs in order.
  EXPECT_EQ(bankName(0, 20), "L2-1");
  EXPECT_EQ(bankName(0, 21), "A-22");
  EXPECT_EQ(bankName(0, 22), "L2-3");
  EXPECT_EQ(bankName(0, 127), "A-128");
  // A first slot outside the bank asks nothing.
  dialogs.questions.clear();
  // A first slot of 128 lies past the bank, and an empty selection has nothing to write. Neither
  // asks.
  BankWindowModel::MoveFromLibToBank(0, Items{0}, 128);
  BankWindowModel::MoveFromLibToBank(0, Items{}, 3);
  EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(BankWindowModelTest, AMoveTakesFromItsSourceOnlyWhatTheTargetTook) {
  fillLib(0, 6);
  A_____A.Cur_Cat = 0;
  model.Cur_MoveTo = 9;
  // Items 1, 3 and 4 leave category 0 and are appended to 9 in that order. The three that stay
  // close up, and the moved ones carry category 9 in their data.
  model.Move_To_Category(Items{1, 3, 4});
  EXPECT_EQ(names(9), (std::vector<std::string>{"L0-2", "L0-4", "L0-5"}));
  EXPECT_EQ(names(0), (std::vector<std::string>{"L0-1", "L0-3", "L0-6"}));
  EXPECT_EQ(Rodo_UnPack_Module::GetCategery(Rodo_Lib_Module::LIB_RODO[9][0]->getDataStr()), 9);
  // The target's count is updated first, then the source is shown and counted.
  EXPECT_EQ(asked, (std::vector<std::string>{"count 9 (3)", "show category 0", "count 0 (3)"}));

  // A target with room for one: the first selected moves, two stay and are told.
  fillUp(12);
  Rodo_Lib_Module::LIB_SIZE[12] = 10000;
  model.Cur_MoveTo = 12;
  // The first selected item, 2 (now L0-6), takes the one free place. Items 0 and 1 stay in
  // category 0 and are told as 2.
  model.Move_To_Category(Items{2, 0, 1});
  EXPECT_EQ(Rodo_Lib_Module::LIB_SIZE[12], 10001);
  EXPECT_EQ(Trim(Rodo_Lib_Module::LIB_RODO[12][10000]->Name), "L0-6");
  EXPECT_EQ(names(0), (std::vector<std::string>{"L0-1", "L0-3"}));
  ASSERT_EQ(dialogs.told.size(), 1u);
  EXPECT_EQ(dialogs.told[0], "2 presets did not fit into the category and were left where they were.");

  // The category shown as target, or nothing selected: nothing happens.
  asked.clear();
  // A target equal to the category shown, or an empty selection, changes nothing and asks nothing.
  model.Cur_MoveTo = 0;
  model.Move_To_Category(Items{0});
  model.Cur_MoveTo = 5;
  model.Move_To_Category({});
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(names(0).size(), 2u);
  // Category 32 lies outside 0-31: nothing is moved and nothing is removed from the source.
  EXPECT_EQ(BankWindowModel::MovedToCategory(32, Items{0}, true), 0);
  EXPECT_EQ(names(0).size(), 2u);
}

TEST_F(BankWindowModelTest, NotFittedTexts) {
  // No text for zero. The singular and plural texts differ in "preset/presets" and "was/were".
  EXPECT_EQ(BankWindowModel::NotFittedText(0), "");
  EXPECT_EQ(BankWindowModel::NotFittedText(1), "1 preset did not fit into the category and was left where it was.");
  EXPECT_EQ(BankWindowModel::NotFittedText(3),
            "3 presets did not fit into the category and were left where they were.");
  // Zero left out tells nothing at all.
  BankWindowModel::TellNotFitted(0);
  EXPECT_TRUE(dialogs.told.empty());
}

// --- dragging and dropping

TEST_F(BankWindowModelTest, DragSourcesCopyOnlyProgramsWithData) {
  Rodo_Banks::Put(0, 5, std::make_shared<Rodo_Program>());  // no data
  // Slot 5 has no data, so only rows 4 and 6 go on the drag list, and the second entry is A-7.
  EXPECT_TRUE(BankWindowModel::DragBankRows(Items{4, 5, 6}));
  EXPECT_EQ(A_____A.Drag_Prg_COUNT, 2);
  EXPECT_EQ(Trim(A_____A.Drag_Prg[1]->Name), "A-7");
  // A selection of programs without data, or no selection, gives no drag and returns false.
  EXPECT_FALSE(BankWindowModel::DragBankRows(Items{5}));
  EXPECT_FALSE(BankWindowModel::DragBankRows({}));

  fillLib(3, 3);
  A_____A.Cur_Cat = 3;
  // A library drag remembers its row and puts one program on the list. Row 3 past the end and row
  // -1 return false and keep the old position.
  EXPECT_TRUE(BankWindowModel::DragLibraryRow(2));
  EXPECT_EQ(Rodo_Lib_Module::DragPosition, 2);
  EXPECT_EQ(A_____A.Drag_Prg_COUNT, 1);
  for (int64_t outside : {3, -1}) {
    EXPECT_FALSE(BankWindowModel::DragLibraryRow(outside));
    EXPECT_EQ(Rodo_Lib_Module::DragPosition, 2);
  }
}

struct BankDropCase {
  // The slot picked last (`Cur_InBank`), where the written run begins.
  int64_t picked;
  int answer;
  const char* question;
  std::vector<int> written;
  // The transfer note's texts, then "closed" when it is closed.
  std::vector<std::string> notes;
};

TEST_F(BankWindowModelTest, LibraryRowsDroppedOnTheBankAskOnceThenWriteConsecutiveSlots) {
  // From slot 2 four rows take slots 3 to 6 (one-based) and are written in order. Answer 2 writes
  // nothing and opens no note. The note numbers follow the picked slot, one per dropped row.
  const std::vector<BankDropCase> cases = {
      {2, 1, "Write/Replace Presets: \r003 to 006\r in the Duvedid Bank?", {2, 3, 4, 5},
       {"Transmitting...", "Transmitting... 2", "Transmitting... 3", "Transmitting... 4", "Transmitting... 5",
        "closed"}},
      {2, 2, "Write/Replace Presets: \r003 to 006\r in the Duvedid Bank?", {}, {}},
      {125, 1, "Write/Replace Presets: \r126 to 128\r in the Duvedid Bank?", {125, 126, 127},
       {"Transmitting...", "Transmitting... 125", "Transmitting... 126", "Transmitting... 127",
        "Transmitting... 128", "closed"}},
  };
  fillLib(6, 5);
  A_____A.Cur_Cat = 6;
  std::vector<std::string> notes;
  BankWindowModel::TransferNote note{[&notes](const std::string& t) { notes.push_back(t); },
                                     [&notes] { notes.push_back("closed"); }};
  Rodo_Bank_Module::BankSelectKnown = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picked);
    notes.clear();
    out.sent.clear();
    dialogs.questions.clear();
    dialogs.questionAnswers = {c.answer};
    Rodo_Bank_Module::Cur_InBank = c.picked;
    // The drag list only needs to hold a program. The rows written come from the dropped items 0,
    // 2, 3 and 4.
    drag({Rodo_Lib_Module::LIB_RODO[6][0]});
    BankWindowModel::DropOnBank("Lib Panel", Items{0, 2, 3, 4}, note);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, c.question);
    EXPECT_EQ(writes(), c.written);
    EXPECT_EQ(notes, c.notes);
    for (size_t k = 0; k < c.written.size(); ++k)
      EXPECT_EQ(bankName(0, c.written[k]), "L6-" + std::to_string(std::vector<int>{1, 3, 4, 5}[k]));
  }

  // One row: the single write's question, for the slot picked.
  dialogs.questions.clear();
  dialogs.questionAnswers = {0};
  Rodo_Bank_Module::Cur_InBank = 9;
  drag({Rodo_Lib_Module::LIB_RODO[6][1]});
  BankWindowModel::DropOnBank("Lib Panel", Items{1}, note);
  ASSERT_EQ(dialogs.questions.size(), 1u);
  // A single row asks the single-write question, which begins with the program's name.
  EXPECT_EQ(dialogs.questions[0].text.rfind("Write -L6-2", 0), 0u);

  // Bank rows on the bank, no library row, or nothing ever dragged: nothing.
  dialogs.questions.clear();
  // Bank rows dropped on the bank, a library drop with no rows, and an empty first drag entry all
  // ask nothing.
  drag({Rodo_Banks::Slot(0, 3)});
  BankWindowModel::DropOnBank("Bank Preset", Items{1, 2}, note);
  BankWindowModel::DropOnBank("Lib Panel", Items{}, note);
  A_____A.Drag_Prg[0] = nullptr;
  BankWindowModel::DropOnBank("Top Offspring", Items{}, note);
  EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(BankWindowModelTest, DropsOnTheLibraryAndOnCategoryLabels) {
  fillLib(0, 6);
  A_____A.Cur_Cat = 0;
  // Bank programs on the library: appended to the category shown; the drag list stays.
  drag({Rodo_Banks::Slot(0, 3), ShortProg("short"), Rodo_Banks::Slot(0, 4)});
  BankWindowModel::DropOnLibrary("Bank Preset");
  EXPECT_EQ(names(0).size(), 8u);
  EXPECT_EQ(names(0)[6], "A-4");
  EXPECT_EQ(A_____A.Drag_Prg_COUNT, 3);
  // Library rows on the library: nothing.
  BankWindowModel::DropOnLibrary("Lib Panel");
  EXPECT_EQ(names(0).size(), 8u);

  // On a label: a copy empties the drag list; a full label keeps the rest and says how many.
  fillUp(20);
  Rodo_Lib_Module::LIB_SIZE[20] = 10000;
  // One place is free. The first dragged program fills it and the list is emptied. The short
  // record is not counted, so one is told as left out.
  BankWindowModel::DropOnCategory(20, "The Kid", Items{});
  EXPECT_EQ(Rodo_Lib_Module::LIB_SIZE[20], 10001);
  EXPECT_EQ(A_____A.Drag_Prg_COUNT, 0);
  EXPECT_EQ(dialogs.told, std::vector<std::string>{"1 preset did not fit into the category and was left where it was."});

  // Library rows on another label move; on their own label, nothing.
  drag({Rodo_Lib_Module::LIB_RODO[0][1]});
  // Library rows dropped on their own category move nothing.
  BankWindowModel::DropOnCategory(0, "Lib Panel", Items{1, 4});
  EXPECT_EQ(names(0).size(), 8u);
  // Rows 1 and 4 move to category 11 in order, and the dragged-library count is cleared.
  BankWindowModel::DropOnCategory(11, "Lib Panel", Items{1, 4});
  EXPECT_EQ(names(11), (std::vector<std::string>{"L0-2", "L0-5"}));
  EXPECT_EQ(names(0), (std::vector<std::string>{"L0-1", "L0-3", "L0-4", "L0-6", "A-4", "A-5"}));
  EXPECT_EQ(A_____A.Drag_Prg_COUNT, 0);
  // A label outside 0-31 takes nothing.
  drag({Rodo_Banks::Slot(0, 3)});
  // A label outside 0-31 takes nothing and keeps the drag list.
  BankWindowModel::DropOnCategory(32, "Bank Preset", Items{});
  EXPECT_EQ(A_____A.Drag_Prg_COUNT, 1);
}

// --- the clipboards

TEST_F(BankWindowModelTest, LibraryCopyCutPasteAndDelete) {
  fillLib(3, 6);
  A_____A.Cur_Cat = 3;
  A_____A.COPY_RODO_COUNT = 0;
  // An empty selection neither copies nor deletes, and does not enable Paste.
  EXPECT_FALSE(BankWindowModel::mnuLCopyAction({}));
  EXPECT_FALSE(BankWindowModel::mnuLDelAction({}));
  EXPECT_TRUE(asked.empty());

  ASSERT_TRUE(BankWindowModel::mnuLCopyAction(Items{1, 4}));
  EXPECT_EQ(A_____A.COPY_RODO_COUNT, 2);
  // The clipboard copies take the category they were copied from as their `Cat`.
  EXPECT_EQ(A_____A.COPY_RODO[1]->Cat, 3);
  EXPECT_EQ(asked, std::vector<std::string>{"paste on"});
  // The same row twice is deleted once; the others keep their order.
  ASSERT_TRUE(BankWindowModel::mnuLDelAction(Items{4, 1, 1, 5}));
  EXPECT_EQ(names(3), (std::vector<std::string>{"L3-1", "L3-3", "L3-4"}));
  A_____A.Cur_Cat = 8;
  // A paste leaves the clipboard as it is, so two pastes append the pair twice. The data category
  // becomes 8.
  BankWindowModel::mnuLPaste();
  BankWindowModel::mnuLPaste();
  EXPECT_EQ(names(8), (std::vector<std::string>{"L3-2", "L3-5", "L3-2", "L3-5"}));
  EXPECT_EQ(Rodo_UnPack_Module::GetCategery(Rodo_Lib_Module::LIB_RODO[8][0]->getDataStr()), 8);

  // A full category keeps what it had and says how many were left out.
  fillUp(9);
  A_____A.Cur_Cat = 9;
  // All places are taken, so both clipboard programs are left out and told.
  BankWindowModel::mnuLPaste();
  EXPECT_EQ(Rodo_Lib_Module::LIB_SIZE[9], 10001);
  EXPECT_EQ(dialogs.told,
            std::vector<std::string>{"2 presets did not fit into the category and were left where they were."});
}

TEST_F(BankWindowModelTest, BankCopyAndPasteAskThenWriteOrStore) {
  BankWindowModel::mnuCopy(Items{10, 11, 12});
  EXPECT_EQ(A_____A.COPY_RODO_COUNT, 3);
  // The copies' `Cat` is their data category: slot 10 gives 10 % 5 + 1 = 1.
  EXPECT_EQ(A_____A.COPY_RODO[0]->Cat, 10 % 5 + 1);
  EXPECT_EQ(asked, std::vector<std::string>{"paste on"});

  Rodo_Bank_Module::BankSelectKnown = true;
  struct Case {
    int answer;
    std::vector<int64_t> targets;
    const char* question;
    std::vector<int> written;
    std::vector<int64_t> stored;
  };
  // The question names the first and the last target as given, not sorted: {40, 3, 7} gives
  // A-041...A-008. Answer 1 stores and writes, answer 2 stores without writing, and answer 0 does
  // neither.
  const Case cases[] = {
      {1, {126, 127}, "Send selected programs to Duvedid and replace A-127...A-128 ?", {126, 127}, {126, 127}},
      {2, {40, 3, 7}, "Send selected programs to Duvedid and replace A-041...A-008 ?", {}, {40, 3, 7}},
      {0, {50, 51, 52}, "Send selected programs to Duvedid and replace A-051...A-053 ?", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // The targets are refilled with "old" before each case, so a stored name can only come from
    // this paste.
    for (int64_t s : c.targets) Rodo_Banks::Put(0, s, MakeProg("old", 1));
    out.sent.clear();
    gridRows.clear();
    dialogs.questions.clear();
    dialogs.questionAnswers = {c.answer};
    EXPECT_TRUE(BankWindowModel::mnuPaste(0, c.targets));
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, c.question);
    EXPECT_EQ(writes(), c.written);
    // Each row stored is redrawn (a program sent is filed again as it comes back).
    EXPECT_EQ(std::set<int64_t>(gridRows.begin(), gridRows.end()), std::set<int64_t>(c.stored.begin(), c.stored.end()));
    for (size_t k = 0; k < c.stored.size(); ++k) {
      const Prog& p = Rodo_Banks::Slot(0, c.stored[k]);
      // Clipboard entry k goes to target k. A-11, A-12 and A-13 are the copies of slots 10 to 12.
      EXPECT_EQ(Trim(p->Name), "A-" + std::to_string(11 + k));
      // Each slot gets a record of its own, not the clipboard's.
      EXPECT_NE(p, A_____A.COPY_RODO[k]);
      EXPECT_EQ(Rodo_UnPack_Module::GetCategery(p->getDataStr()), static_cast<int64_t>((10 + k) % 5 + 1));
    }
  }
  // A short record on the clipboard is neither filed nor sent and takes no slot.
  A_____A.COPY_RODO[1]->setDataStr(std::string(40, 'x'));
  out.sent.clear();
  dialogs.questionAnswers = {1};
  // The short second entry is skipped without using a slot. The first goes to 20 and the third to
  // 21, so 22 keeps A-23 from the setup.
  EXPECT_TRUE(BankWindowModel::mnuPaste(0, Items{20, 21, 22}));
  EXPECT_EQ(writes(), (std::vector<int>{20, 21}));
  EXPECT_EQ(bankName(0, 21), "A-13");
  EXPECT_EQ(bankName(0, 22), "A-23");
  // One program asks for one slot; nothing to paste or nowhere to paste asks nothing.
  A_____A.COPY_RODO_COUNT = 1;
  dialogs.questions.clear();
  dialogs.questionAnswers = {0};
  // A single program asks the singular question, naming only the first target.
  EXPECT_TRUE(BankWindowModel::mnuPaste(0, Items{5}));
  EXPECT_EQ(dialogs.questions.at(0).text, "Send selected program to Duvedid and replace A-006 ?");
  dialogs.questions.clear();
  EXPECT_FALSE(BankWindowModel::mnuPaste(0, {}));
  A_____A.COPY_RODO[0]->setDataStr(std::string(40, 'x'));
  // No target, or a clipboard whose only program is short, returns false before any question.
  EXPECT_FALSE(BankWindowModel::mnuPaste(0, Items{5}));
  EXPECT_TRUE(dialogs.questions.empty());
}

// --- the bank menu

TEST_F(BankWindowModelTest, NewBankInitializeAndSortingTheBankIntoTheLibrary) {
  Rodo_Banks::SetCurrentBank(2);
  const Prog kept = Rodo_Banks::Slot(2, 5);
  // OK with the save cancelled, or Cancel: the bank stays.
  dialogs.questionAnswers = {1, 0};
  dialogs.saveFiles = {""};
  BankWindowModel::BankNewBank();
  BankWindowModel::BankNewBank();
  EXPECT_EQ(Rodo_Banks::Slot(2, 5), kept);
  // Answer 2 skips the save and initializes the bank.
  dialogs.questionAnswers = {2};
  BankWindowModel::BankNewBank();
  auto def = std::make_shared<Rodo_Program>();
  def->Initialize();
  // Every slot gets default data, each in a record of its own. The window is asked only to refill
  // the list, and nothing is sent.
  for (size_t s = 0; s < 128; ++s) EXPECT_EQ(Rodo_Banks::Slot(2, s)->getDataStr(), def->getDataStr()) << s;
  EXPECT_NE(Rodo_Banks::Slot(2, 1), Rodo_Banks::Slot(2, 0));
  EXPECT_EQ(asked, std::vector<std::string>{"bank list"});
  EXPECT_TRUE(out.sent.empty());

  // Initialize: the slot picked last, after the bank select of the bank shown.
  Rodo_Bank_Module::Cur_InBank = 7;
  Rodo_Banks::Put(2, 7, MakeProg("x", 3));
  // The slot picked last in the bank shown is initialized. Three messages go out: two bank-select
  // controllers, the second naming bank 2, then one program write for slot 7. Its grid row is
  // redrawn.
  BankWindowModel::mnuIni();
  EXPECT_EQ(Rodo_Banks::Slot(2, 7)->getDataStr().substr(5, 143), def->getDataStr().substr(5, 143));
  ASSERT_EQ(out.sent.size(), 3u);
  EXPECT_EQ(out.sent[1], bytes({0xB0, 32, 2}));
  EXPECT_EQ(writes(), std::vector<int>{7});
  EXPECT_EQ(std::set<int64_t>(gridRows.begin(), gridRows.end()), std::set<int64_t>{7});

  // Sorting bank A by the categories in the data (1-5), with a full category 3 and a short record.
  Rodo_Banks::SetCurrentBank(0);
  A_____A.Cur_Cat = 20;
  Rodo_Banks::Put(0, 0, ShortProg("short"));
  fillUp(3);
  dialogs.questionAnswers = {1};
  // Answer 1 files by data category. Slots with s % 5 equal to 0 (26 slots less the short slot 0)
  // give 25 to category 1, and 26 go to category 2. All 26 meant for the full category 3 are left
  // out and told.
  EXPECT_TRUE(BankWindowModel::mnuLFUB());
  EXPECT_EQ(names(1).size(), 25u);  // slot 0 was the short one
  EXPECT_EQ(names(2).size(), 26u);
  EXPECT_EQ(Rodo_Lib_Module::LIB_SIZE[3], 10001);
  EXPECT_EQ(Rodo_Lib_Module::LIB_RODO[2][0]->Cat, 2);
  EXPECT_EQ(dialogs.told,
            std::vector<std::string>{"26 presets did not fit into the category and were left where they were."});
  // NO files every program into the category shown, each keeping the category of its data.
  dialogs.questionAnswers = {2, 0};
  // Answer 2 files into category 20, shown as current. All 128 slots less the short one give 127.
  // Index 6 holds slot 7, with `Cat` 20 but data category 3.
  EXPECT_TRUE(BankWindowModel::mnuLFUB());
  EXPECT_EQ(Rodo_Lib_Module::LIB_SIZE[20], 127);
  EXPECT_EQ(Rodo_Lib_Module::LIB_RODO[20][6]->Cat, 20);
  EXPECT_EQ(Rodo_UnPack_Module::GetCategery(Rodo_Lib_Module::LIB_RODO[20][6]->getDataStr()), 7 % 5 + 1);
  // A third call returns false and adds nothing.
  EXPECT_FALSE(BankWindowModel::mnuLFUB());
  EXPECT_EQ(Rodo_Lib_Module::LIB_SIZE[20], 127);
}

// --- renaming

TEST_F(BankWindowModelTest, RenamingProgramsAndCategories) {
  Rodo_Bank_Module::BankSelectKnown = true;
  const Prog record = Rodo_Banks::Slot(0, 6);
  // The start name is the trimmed name, and a missing record gives an empty one.
  EXPECT_EQ(BankWindowModel::RenameStartName(record), "A-7");
  EXPECT_EQ(BankWindowModel::RenameStartName(nullptr), "");
  auto padded = std::make_shared<Rodo_Program>();
  padded->Name = std::string("\xA0 Pad\t ", 7);
  // The leading 0xA0 byte and space and the trailing tab and space are all removed, leaving "Pad".
  EXPECT_EQ(BankWindowModel::RenameStartName(padded), "Pad");

  struct Case {
    std::string typed, stored;
  };
  for (const Case& c : {Case{"Warm Pad", "Warm Pad                "},
                        Case{"A name far longer than twenty-four", "A name far longer than t"}}) {
    out.sent.clear();
    // The typed name is padded or cut to 24 characters. The data takes category 11, and one write
    // goes out for slot 6.
    BankWindowModel::RenamePanel(c.typed, 0, 6, 11, Rodo_Banks::Slot(0, 6));
    EXPECT_EQ(Rodo_Banks::Slot(0, 6)->Name, c.stored);
    EXPECT_EQ(Rodo_UnPack_Module::GetCategery(Rodo_Banks::Slot(0, 6)->getDataStr()), 11);
    EXPECT_EQ(writes(), std::vector<int>{6});
  }
  // The rename puts a new record in the slot, so the one held before keeps its old name.
  EXPECT_EQ(record->Name.substr(0, 3), "A-7");  // the old record was not touched
  // The program the dialog was opened for has gone: nothing changes.
  out.sent.clear();
  // A stale record, slot 128, or a first argument of 2 (neither the 0 nor the 1 used here) changes
  // nothing and sends nothing.
  BankWindowModel::RenamePanel("Late", 0, 6, 1, record);
  BankWindowModel::RenamePanel("Late", 0, 128, 1);
  BankWindowModel::RenamePanel("Late", 2, 6, 1);
  EXPECT_EQ(Trim(Rodo_Banks::Slot(0, 6)->Name), "A name far longer than t");
  EXPECT_TRUE(out.sent.empty());

  // A library item keeps its Cat and its data's category; nothing is sent.
  fillLib(5, 2);
  A_____A.Cur_Cat = 5;
  Rodo_Lib_Module::LIB_RODO[5][1]->Cat = 9;
  // A library rename keeps `Cat` 9 and data category 5, though a category of 0 is passed, and
  // sends nothing.
  BankWindowModel::RenamePanel("Lib name", 1, 1, 0, Rodo_Lib_Module::LIB_RODO[5][1]);
  EXPECT_EQ(Trim(Rodo_Lib_Module::LIB_RODO[5][1]->Name), "Lib name");
  EXPECT_EQ(Rodo_Lib_Module::LIB_RODO[5][1]->Cat, 9);
  EXPECT_EQ(Rodo_UnPack_Module::GetCategery(Rodo_Lib_Module::LIB_RODO[5][1]->getDataStr()), 5);
  // Item 2 lies past the category's two programs, so nothing is renamed.
  BankWindowModel::RenamePanel("Past the end", 1, 2, 0);
  EXPECT_EQ(names(5), (std::vector<std::string>{"L5-1", "Lib name"}));
  EXPECT_TRUE(out.sent.empty());

  // The record a rename opens for: only inside the current bank and the current category.
  Rodo_Banks::SetCurrentBank(2);
  // Slots -1 and 128 give no record.
  EXPECT_EQ(BankWindowModel::BankRecord(127), Rodo_Banks::Slot(2, 127));
  for (int64_t slot : {-1, 128}) EXPECT_EQ(BankWindowModel::BankRecord(slot), nullptr) << slot;
  for (int64_t bank : {-1, 9, 100}) {
    // Refused banks leave bank 2 current, so `BankRecord` still reads bank 2.
    EXPECT_FALSE(Rodo_Banks::SetCurrentBank(bank)) << bank;  // the current bank stays within the banks
    EXPECT_EQ(BankWindowModel::BankRecord(0), Rodo_Banks::Slot(2, 0)) << bank;
  }
  Rodo_Banks::SetCurrentBank(0);
  EXPECT_EQ(BankWindowModel::LibraryRecord(1), Rodo_Lib_Module::LIB_RODO[5][1]);
  // `Cur_Cat` is still 5 with two items. Items -1, 2 and 10001 give none, and so do categories -1
  // and 32.
  for (int64_t item : {-1, 2, 10001}) EXPECT_EQ(BankWindowModel::LibraryRecord(item), nullptr) << item;
  for (int64_t cat : {-1, 32}) {
    A_____A.Cur_Cat = cat;
    EXPECT_EQ(BankWindowModel::LibraryRecord(0), nullptr) << cat;
  }

  // The category name field edits the category current when it opened.
  A_____A.Cur_Cat = 7;
  // Starting the rename remembers category 7. Changing `Cur_Cat` afterwards does not move the edit
  // away from 7, which the call returns.
  BankWindowModel::StartCategoryRename();
  A_____A.Cur_Cat = 3;
  EXPECT_EQ(BankWindowModel::RenameCategory("Bass"), 7);
  EXPECT_EQ(A_____A.CatLabel[7], "Bass");
  // With `RenTxTNo` at 40, outside 0-31, nothing is renamed and the call returns -1.
  newClassModule::RenTxTNo = 40;
  EXPECT_EQ(BankWindowModel::RenameCategory("Lost"), -1);
  EXPECT_EQ(A_____A.CatLabel[3], "Cat3");
}

// --- help texts and the editing view

TEST_F(BankWindowModelTest, HelpTextsNameTheTargetInCapitals) {
  A_____A.Cur_Cat = 4;
  // The Latin-1 label is shown in upper case as UTF-8 in the tip: the sharp s becomes "SS", and
  // the accented letters keep their accents.
  A_____A.CatLabel[4] = std::string("Stra\xDF" "e \xE9t\xE9 \xFF", 12);  // Latin-1
  EXPECT_EQ(BankWindowModel::ArrowRightTip(false), "Copy Presets from Bank to Library. No presets selected.");
  EXPECT_EQ(BankWindowModel::ArrowRightTip(true), "Copy selected Presets from Bank to STRASSE \xC3\x89T\xC3\x89 \xC5\xB8 category.");
  EXPECT_EQ(BankWindowModel::ArrowLeftTip(2, false), "Copy selected Library Presets to Bank C - no Presets selected.");
  EXPECT_EQ(BankWindowModel::ArrowLeftTip(2, true), "Copy selected Library Presets to Bank C category.");
  // A target equal to the category shown gives the general text even with a selection. Target 9 is
  // named "CAT9".
  model.Cur_MoveTo = 4;
  EXPECT_EQ(model.MoveButtonTip(true), "Move selected Library presets to another category.");
  model.Cur_MoveTo = 9;
  EXPECT_EQ(model.MoveButtonTip(false), "Move selected Library presets to another category - no Presets selected.");
  EXPECT_EQ(model.MoveButtonTip(true), "Move selected Library presets to CAT9 category.");

  A_____A.Edit_Clasic = true;
  // With the classic flag up, passing true returns false. Passing false returns true and clears
  // the flag.
  EXPECT_FALSE(BankWindowModel::ChooseEditingView(true));
  EXPECT_TRUE(BankWindowModel::ChooseEditingView(false));
  EXPECT_FALSE(A_____A.Edit_Clasic);
}

}  // namespace
