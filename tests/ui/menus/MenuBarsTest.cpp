// The menu bars as built, against the entries of each bar written out here
// (parent|name|text|shortcut|kind|index, in the order on screen), and the
// binding of items and shortcuts to handlers by name.

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <string>
#include <vector>

#include "model/core/A_____A.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/banks/MBANK.h"
#include "ui/app/App.h"
#include "ui/app/MenuBarApp.h"
#include "ui/menus/MenuBank.h"
#include "ui/menus/MenuEdit.h"
#include "ui/menus/PhanBar.h"

namespace {

// M: menu or submenu holder, I: item, A: application-menu item.
const std::vector<std::string> kMenuEdit = {
      "|UntitledMenu3|||M|-1",
      "|FileMenu|&File||M|-1",
      "FileMenu|FileShowBanks|Show Banks||I|-1",
      "FileMenu|FilePhantomPresetBanks|Phantom Preset Banks|Cmd+Shift+B|I|-1",
      "FileMenu|CloseMenu|Close|Cmd+E|I|-1",
      "FileMenu|UntitledMenu13|||I|-1",
      "|MidiMenu|MIDI||M|-1",
      "MidiMenu|MidiReceiveCurrentPanel|Receive Current Panel|Cmd+U|I|-1",
      "MidiMenu|UntitledMenu0|-||I|-1",
      "MidiMenu|MidiMidiSetup|MIDI Setup|Cmd+M|I|-1",
      "MidiMenu|UntitledMenu12|||I|-1",
      "|EditMenu|&Edit||M|-1",
      "EditMenu|EditCopy|&Copy|Cmd+C|I|-1",
      "EditMenu|EditPaste|&Paste|Cmd+V|I|-1",
      "EditMenu|EditRename|Rename|Cmd+N|I|-1",
      "EditMenu|UntitledSeparator0|-||I|-1",
      "EditMenu|EditAdvanced|Advanced|Cmd+A|I|-1",
      "EditMenu|UntitledMenu2|-||I|-1",
      "EditMenu|EditWrite|Write|Cmd+W|I|-1",
      "EditMenu|UntitledMenu1|-||I|-1",
      "EditMenu|EditInitialize|Initialize|Cmd+I|I|-1",
      "EditMenu|UntitledMenu11|||I|-1",
      "|GeneratorMenu|Sound Generators||M|-1",
      "GeneratorMenu|SoundGeneratorsPresetGenetics|Preset Genetics|Cmd+Shift+G|I|-1",
      "GeneratorMenu|SoundGeneratorsPresetMorpher|Preset Morpher|Cmd+Shift+M|I|-1",
      "GeneratorMenu|UntitledSeparator1|-||I|-1",
      "GeneratorMenu|GeneratornanoM|rivoV||I|-1",
      "GeneratorMenu|GeneratorPatchGenetics|Preset Genetics|Cmd+G|I|-1",
      "GeneratorMenu|UntitledMenu10|||I|-1",
      "|OptionsMenu|Options||M|-1",
      "OptionsMenu|OptionsResolution|Resolution||M|-1",
      "OptionsResolution|mnuRes0|  8 BIT||I|-1",
      "OptionsResolution|mnuRes1|16  BIT||I|-1",
      "OptionsResolution|UntitledMenu9|||I|-1",
      "OptionsMenu|OptionsShowRodo|Show Rodo||I|-1",
      "OptionsMenu|OptionsDisplaySettings|Display Settings||I|-1",
      "OptionsMenu|UntitledSeparator|-||I|-1",
      "OptionsMenu|OptionsXYPad|X-Y Pad|Cmd+Shift+P|I|-1",
      "OptionsMenu|OptionsVPiano|V-Piano|Cmd+P|I|-1",
      "OptionsMenu|UntitledMenu8|||I|-1",
      "|HelpMenu|Help||M|-1",
      "HelpMenu|HelpContents|Contents||I|-1",
      "HelpMenu|HelpOnLine|On-Line||I|-1",
      "HelpMenu|UntitledMenu7|||I|-1",
      "HelpMenu|FileAbout|About||A|-1",
      "FileAbout|UntitledMenu6|||I|-1",
      "HelpMenu|UntitledMenu5|||A|-1",
      "|UntitledMenu4|||M|-1",
};

// Built skips the app's Quit action in this bar, so Quit has no row here.
const std::vector<std::string> kMenuBank = {
      "|UntitledMenu9|||M|-1",
      "|FileMenu|&Bank||M|-1",
      "FileMenu|mnuLUD|Load User Bank Data|Cmd+L|I|-1",
      "FileMenu|mnuSUD|Save User Bank Data As|Cmd+S|I|-1",
      "FileMenu|UntitledMenu8|-||I|-1",
      "FileMenu|BankNewBank|New Bank||I|-1",
      "FileMenu|UntitledSeparator2|-||I|-1",
      "FileMenu|BankPhantomPresetBanks|Phantom Preset Banks|Cmd+Shift+B|I|-1",
      "FileMenu|BankRodoBanks|Rodo Banks||M|-1",
      "BankRodoBanks|RodoBanksJubileeEdition|Jubilee Edition||I|-1",
      "BankRodoBanks|RodoBanksAutEdPresets|Autograph Edition||I|-1",
      "BankRodoBanks|RodoBanksBrask25|Brask 25||I|-1",
      "BankRodoBanks|RodoBanksQel25|Qel 25||I|-1",
      "BankRodoBanks|RodoBanksCobaltGlow|Cobalt Glow||I|-1",
      "BankRodoBanks|RodoBanksRME|RME||I|-1",
      "BankRodoBanks|RodoBanksChoiceSeries|Choice Series||I|-1",
      "BankRodoBanks|RodoBanksBankUpdate35|Bank Update 3.5||I|-1",
      "BankRodoBanks|UntitledMenu18|||I|-1",
      "FileMenu|UntitledMenu7|-||I|-1",
      "FileMenu|mnuCopy|Copy|Cmd+C|I|-1",
      "FileMenu|mnuPaste|Paste|Cmd+V|I|-1",
      "FileMenu|mnuRen|Rename|Cmd+N|I|-1",
      "FileMenu|mnuIni|Initialize|Cmd+I|I|-1",
      "FileMenu|UntitledMenu6|-||I|-1",
      "FileMenu|BankSingleParameterAdjustment|Single Parameter Adjustment||I|-1",
      "FileMenu|mnuPatcgView|Preset List Viewer||I|-1",
      "FileMenu|UntitledMenu17|||I|-1",
      "|LibrarianMenu|Librarian||M|-1",
      "LibrarianMenu|mnuNEWL|New Library||I|-1",
      "LibrarianMenu|UntitledMenu5|-||I|-1",
      "LibrarianMenu|mnuLibLoad|Load Duvedid File|Cmd+Option+L|I|-1",
      "LibrarianMenu|mnuLibSave|Save Duvedid File As|Cmd+Option+S|I|-1",
      "LibrarianMenu|UntitledMenu4|-||I|-1",
      "LibrarianMenu|mnuLFUB|Load From User Bank Data||I|-1",
      "LibrarianMenu|mnuAFT|Add From Top Offspring||I|-1",
      "LibrarianMenu|UntitledMenu3|-||I|-1",
      "LibrarianMenu|mnuLCopy|Copy|Cmd+Option+C|I|-1",
      "LibrarianMenu|mnuLPaste|Paste|Cmd+Option+V|I|-1",
      "LibrarianMenu|mnuLCut|Cut|Cmd+Option+X|I|-1",
      "LibrarianMenu|mnuLDel|Delete|Cmd+D|I|-1",
      "LibrarianMenu|LibrarianSelectAll|Select All|Cmd+Option+A|I|-1",
      "LibrarianMenu|mnuLRen|Rename Preset|Cmd+Option+N|I|-1",
      "LibrarianMenu|UntitledMenu2|-||I|-1",
      "LibrarianMenu|mnuRenCat|Rename Category||I|-1",
      "LibrarianMenu|EditClearCategory|Clear Category||I|-1",
      "LibrarianMenu|LibrarianDefaultCategoryNames|Default Category Names||I|-1",
      "LibrarianMenu|UntitledMenu16|||I|-1",
      "|MidiMenu|MIDI||M|-1",
      "MidiMenu|mnuMS|MIDI Setup|Cmd+M|I|-1",
      "MidiMenu|UntitledMenu1|-||I|-1",
      "MidiMenu|mnuRC|Receive User Bank|Cmd+R|I|-1",
      "MidiMenu|MidiRaceiveAllBankData|Raceive All Bank Data|Cmd+Shift+R|I|-1",
      "MidiMenu|UntitledSeparator1|-||I|-1",
      "MidiMenu|mnuTR|Transmit User Bank|Cmd+T|I|-1",
      "MidiMenu|MidiTransmitAllBankData|Transmit All Bank Data|Cmd+Shift+T|I|-1",
      "MidiMenu|UntitledMenu0|-||I|-1",
      "MidiMenu|mnuRecC|Receive Preset Sound|Cmd+U|I|-1",
      "MidiMenu|UntitledMenu15|||I|-1",
      "|SoundGeneratorsMenu|Sound Generators||M|-1",
      "SoundGeneratorsMenu|SoundGeneratorsPresetGeneticsnew|Preset Genetics|Cmd+Shift+G|I|-1",
      "SoundGeneratorsMenu|SoundGeneratorsPresetMorpher|Preset Morpher|Cmd+Shift+M|I|-1",
      "SoundGeneratorsMenu|UntitledSeparator3|-||I|-1",
      "SoundGeneratorsMenu|SoundGeneratorsnanoM|rivoV||I|-1",
      "SoundGeneratorsMenu|SoundGeneratorsPresetGenetics|Preset Genetics (Old)|Cmd+G|I|-1",
      "|Options|Options||M|-1",
      "Options|OptionsEditingView|Editing View||M|-1",
      "OptionsEditingView|EditingViewClassic|Classic||I|-1",
      "OptionsEditingView|EditingViewExpert|Expert||I|-1",
      "Options|UntitledSeparator|-||I|-1",
      "Options|OptionsXYPad|X-Y Pad|Cmd+Shift+P|I|-1",
      "Options|OptionsVPiano|V-Piano|Cmd+P|I|-1",
      "Options|UntitledMenu14|||I|-1",
      "|HelpMenu|Help||M|-1",
      "HelpMenu|HelpOnLine|On-Line||I|-1",
      "HelpMenu|UntitledMenu13|||I|-1",
      "HelpMenu|FileAbout|About||A|-1",
      "HelpMenu|UntitledSeparator0|-||I|-1",
      "HelpMenu|HelpRodoDuvedidOSUpdate34|Veza Zidedav OS Update 3.5||A|-1",
      "HelpMenu|mnuUOS|Veza Zidedav OS Update From File||A|-1",
      "mnuUOS|UntitledMenu12|||I|-1",
      "HelpMenu|UntitledMenu11|||A|-1",
      "|UntitledMenu10|||M|-1",
};

// Items that share one name, such as LoadFromProgramBank, differ only in the last field: their
// data index, 0 to 6.
const std::vector<std::string> kPhanBar = {
      "|UntitledMenu2|||M|-1",
      "|FileMenu|&File||M|-1",
      "FileMenu|FileLoadBankData|Load Duvedid Bank Data|Cmd+L|I|-1",
      "FileMenu|FileSaveAs|Save As|Cmd+S|I|-1",
      "FileMenu|FileLoadFrom|Load From||M|-1",
      "FileLoadFrom|LoadFromProgramBank|Program Bank A||I|0",
      "FileLoadFrom|LoadFromProgramBank|Program Bank B||I|1",
      "FileLoadFrom|LoadFromProgramBank|Program Bank C||I|2",
      "FileLoadFrom|LoadFromProgramBank|Program Bank D||I|3",
      "FileLoadFrom|LoadFromProgramBank|Program Bank E||I|4",
      "FileLoadFrom|LoadFromProgramBank|Program Bank F||I|5",
      "FileLoadFrom|LoadFromProgramBank|Program Bank G||I|6",
      "FileLoadFrom|UntitledMenu1|-||I|-1",
      "FileLoadFrom|LoadFromGeneticsTopOffSpring|Genetics Top OffSpring|Cmd+G|I|-1",
      "FileLoadFrom|UntitledMenu8|||I|-1",
      "FileMenu|UntitledMenu0|-||I|-1",
      "FileMenu|FileClose|Close|Cmd+W|I|-1",
      "FileMenu|UntitledMenu7|||I|-1",
      "|EditMenu|&Edit||M|-1",
      "EditMenu|EditCopyX|Copy Program|Cmd+C|I|-1",
      "EditMenu|EditPaste|Paste Program|Cmd+V|I|-1",
      "EditMenu|EditRename|Rename|Cmd+N|I|-1",
      "EditMenu|UntitledSeparator|-||I|-1",
      "EditMenu|EditInsterInitialProgram|Insert Initial Program|Cmd+I|I|-1",
      "EditMenu|EditClearBank|Remove Bank|Cmd+Shift+Option+I|I|-1",
      "EditMenu|UntitledMenu6|||I|-1",
      "|MIDIMenu|MIDI||M|-1",
      "MIDIMenu|MIDIDumpBanktoBank|Dump Bank to Bank A ||I|0",
      "MIDIMenu|MIDIDumpBanktoBank|Dump Bank to Bank B||I|1",
      "MIDIMenu|MIDIDumpBanktoBank|Dump Bank to Bank C||I|2",
      "MIDIMenu|MIDIDumpBanktoBank|Dump Bank to Bank D||I|3",
      "MIDIMenu|MIDIDumpBanktoBank|Dump Bank to Bank E||I|4",
      "MIDIMenu|MIDIDumpBanktoBank|Dump Bank to Bank F||I|5",
      "MIDIMenu|MIDIDumpBanktoBank|Dump Bank to Bank G||I|6",
      "MIDIMenu|UntitledMenu5|||I|-1",
      "MIDIMenu|UntitledMenu4|||A|-1",
      "|UntitledMenu3|||M|-1",
};

// The application's own bar holds one menu.
const std::vector<std::string> kMenuBarApp = {
      "|EditMenu|Edit||M|-1",
      "EditMenu|VoiceMenu|Duvedid Editing Panel||I|-1",
      "EditMenu|EditDuvedidBanks|Duvedid Banks||I|-1",
};

// Menus are "M". Actions with About or application-specific roles are "A", since Qt on macOS may
// move those into the application menu; every other action is "I".
std::string KindOf(const QAction* a, bool isMenu) {
  if (isMenu) return "M";
  return (a->menuRole() == QAction::AboutRole || a->menuRole() == QAction::ApplicationSpecificRole) ? "A" : "I";
}

std::string Row(const QString& parent, const QAction* a, bool isMenu) {
  // Written as the menus write it: Cmd, Shift, Option, then the key.
  std::string shortcut;
  if (!a->shortcut().isEmpty()) {
    // Only the first key combination of the sequence is written.
    const QKeyCombination k = a->shortcut()[0];
    if (k.keyboardModifiers() & Qt::ControlModifier) shortcut += "Cmd+";
    if (k.keyboardModifiers() & Qt::ShiftModifier) shortcut += "Shift+";
    if (k.keyboardModifiers() & Qt::AltModifier) shortcut += "Option+";
    // The key alone, without modifiers, in portable text, e.g. "I".
    shortcut += QKeySequence(k.key()).toString(QKeySequence::PortableText).toStdString();
  }
  // A submenu row takes the submenu's title and object name, not the action's. A separator is
  // written "-" whatever text it has.
  const QString text = isMenu ? a->menu()->title() : (a->isSeparator() ? QString("-") : a->text());
  const QString name = isMenu ? a->menu()->objectName() : a->objectName();
  // The last field is the action's data as an int, or -1 when no data is set.
  return parent.toStdString() + "|" + name.toStdString() + "|" + text.toStdString() + "|" + shortcut + "|" +
         KindOf(a, isMenu) + "|" + std::to_string(a->data().isValid() ? a->data().toInt() : -1);
}

// Walks the bar as Qt holds it: menus, their actions, and entries hung beneath an item.
void Walk(const QString& parent, const QList<QAction*>& actions, std::vector<std::string>& out,
          const QAction* skip) {
  // Entries are listed depth first in on-screen order. A submenu row is followed at once by its
  // entries, whose parent field is the submenu's object name.
  for (QAction* a : actions) {
    // skip removes a single action (the app's Quit) wherever it appears in the menus.
    if (a == skip) continue;
    if (QMenu* m = a->menu()) {
      out.push_back(Row(parent, a, true));
      Walk(m->objectName(), m->actions(), out, skip);
    } else {
      out.push_back(Row(parent, a, false));
      // Actions parented to an item, rather than added to a menu, are listed under that item, like
      // the placeholder under FileAbout in kMenuEdit. Only direct children are listed, and skip is
      // not checked for them.
      for (QAction* child : a->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
        out.push_back(Row(a->objectName(), child, false));
      }
    }
  }
}

// An empty parent marks the bar's own top-level entries.
std::vector<std::string> Built(const QMenuBar& bar, const QAction* skip = nullptr) {
  std::vector<std::string> out;
  Walk("", bar.actions(), out, skip);
  return out;
}

// Entries whose name has a handler: every item but separators, placeholders and menus.
class Recorder : public QObject {
  Q_OBJECT

 public:
  // Each handler run, in call order, with the item's index for indexed items.
  std::vector<std::string> calls;
  // Handlers are named _<item name>_Action and are Q_INVOKABLE, so the meta-object system can call
  // them by name. The int parameter receives the item's data index.
  Q_INVOKABLE bool _LoadFromProgramBank_Action(int index) {
    calls.push_back("LoadFromProgramBank " + std::to_string(index));
    return true;
  }
  Q_INVOKABLE bool _EditClearBank_Action() {
    calls.push_back("EditClearBank");
    return true;
  }
  Q_INVOKABLE bool _MIDIDumpBanktoBank_Action(int index) {
    calls.push_back("MIDIDumpBanktoBank " + std::to_string(index));
    return true;
  }
};

TEST(MenuBars, BuiltAsWrittenOut) {
  App app;
  EXPECT_EQ(Built(MenuEdit()), kMenuEdit);
  EXPECT_EQ(Built(PhanBar()), kPhanBar);
  EXPECT_EQ(Built(*app.menuBar()), kMenuBarApp);
  MBANK* w = MBANK::instance();
  // "Quit" aside, which stays last in "&Bank".
  EXPECT_EQ(Built(*w->Bar, app.quitAction()), kMenuBank);
  // Quit is the very last action of FileMenu itself.
  EXPECT_EQ(w->FileMenu->actions().last(), app.quitAction());
  // The row counts pin the tables as well, so a row missing from both a table and its bar still
  // fails.
  EXPECT_EQ(kMenuEdit.size(), 48u);
  EXPECT_EQ(kMenuBank.size(), 82u);
  EXPECT_EQ(kPhanBar.size(), 37u);

  // Texts that must stay exactly so.
  EXPECT_EQ(w->Bar->item("MidiRaceiveAllBankData")->text(), "Raceive All Bank Data");
  // Compared as key sequences; Ctrl here is what Row writes as "Cmd".
  EXPECT_EQ(w->Bar->item("MidiRaceiveAllBankData")->shortcut(), QKeySequence("Ctrl+Shift+R"));
  EXPECT_EQ(w->Bar->item("SoundGeneratorsPresetGenetics")->shortcut(), QKeySequence("Ctrl+G"));
  PhanBar phan;
  // item(name, index) picks among items sharing one name by their data index. The trailing space
  // is part of the expected text.
  EXPECT_EQ(phan.item("MIDIDumpBanktoBank", 0)->text(), "Dump Bank to Bank A ");
  EXPECT_EQ(phan.item("EditClearBank")->shortcut(), QKeySequence("Ctrl+Shift+Alt+I"));

  // Only About and the other application-menu items leave their menus on macOS.
  EXPECT_EQ(w->Bar->item("FileAbout")->menuRole(), QAction::AboutRole);
  // An ordinary item such as MIDI Setup keeps NoRole and so stays in its menu.
  EXPECT_EQ(w->Bar->item("mnuMS")->menuRole(), QAction::NoRole);
  // Placeholders stay in the bar, unshown; separators show.
  EXPECT_FALSE(w->Bar->item("UntitledMenu17")->isVisible());
  // UntitledMenu17 and UntitledMenu9 have empty text, while UntitledMenu8 is a "-" separator.
  EXPECT_FALSE(w->Bar->item("UntitledMenu9")->isVisible());
  EXPECT_TRUE(w->Bar->item("UntitledMenu8")->isVisible());
  // Releases the singleton, so a later test builds a fresh bank window.
  MBANK::release();
}

TEST(MenuBars, ItemsAndShortcutsRunTheHandlerOfTheirName) {
  QMainWindow window;
  auto* bar = new PhanBar(&window);
  window.setMenuBar(bar);
  Recorder rec;
  // Binds each item to rec's handler of its name. Items with no handler are disabled, which is
  // checked below.
  bar->AddMenuHandlers(&rec);
  window.show();
  window.activateWindow();
  // The window must be active for the key click to reach the bar's shortcut.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  bar->item("LoadFromProgramBank", 2)->trigger();  // "Program Bank C"
  bar->item("MIDIDumpBanktoBank", 6)->trigger();
  // This is EditClearBank's shortcut, written "Cmd+Shift+Option+I" in kPhanBar.
  QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  // The order of the calls is the order of the trigger and key steps.
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"LoadFromProgramBank 2", "MIDIDumpBanktoBank 6", "EditClearBank"}));
  // An item without a handler of its name is disabled; placeholders and menus are left alone.
  EXPECT_FALSE(bar->item("FileSaveAs")->isEnabled());
  // FileLoadFrom holds a submenu, so it stays enabled even though Recorder has no handler of that
  // name.
  EXPECT_TRUE(bar->item("FileLoadFrom")->isEnabled());
}

TEST(MenuBars, ResolutionMarks) {
  MenuEdit bar;
  struct Case {
    int64_t bitres;
    bool sixteen;
  };
  // Only a BITRES of 1 checks "16 BIT"; other values such as 256 and 7 check "8 BIT". The two
  // marks are always opposite.
  for (Case c : {Case{1, true}, Case{256, false}, Case{7, false}}) {
    A_____A.BITRES = c.bitres;
    bar.BitResCheck();
    EXPECT_EQ(bar.item("mnuRes1")->isChecked(), c.sixteen) << c.bitres;
    EXPECT_EQ(bar.item("mnuRes0")->isChecked(), !c.sixteen) << c.bitres;
  }
  // Restores the BITRES changed above, so later tests start from reset globals.
  A_____A.reset();
}

TEST(MenuBars, BankWindowBindsEveryCommandAndTheOpeningState) {
  App app;
  // With Edit_Clasic false the window must open with Expert checked and Classic not.
  A_____A.Edit_Clasic = false;
  // Clearing the hooks before the window is made means BankPhantomPresetBanks starts disabled.
  BankWindowHooks.reset();
  MBANK* w = MBANK::instance();
  int commands = 0;
  // Only commands are counted: a row is skipped if it is a menu, has empty text (a placeholder) or
  // is "-" (a separator). Each command must have a handler on the window, looked up by its name.
  for (const std::string& row : kMenuBank) {
    const QString r = QString::fromStdString(row);
    const QStringList f = r.split('|');
    if (f[4] == "M" || f[2].isEmpty() || f[2] == "-") continue;
    ++commands;
    EXPECT_TRUE(MenuBarBuilt::hasHandler(w, f[1], false)) << row;
  }
  // 50 of the 82 rows are commands.
  EXPECT_EQ(commands, 50);
  // At open: both Paste items off, the view of Edit_Clasic checked.
  EXPECT_FALSE(w->mnuPaste->isEnabled());
  EXPECT_FALSE(w->mnuLPaste->isEnabled());
  EXPECT_TRUE(w->EditingViewExpert->isChecked());
  EXPECT_FALSE(w->EditingViewClassic->isChecked());
  // The items opening windows not built yet wait for their hooks.
  EXPECT_FALSE(w->Bar->item("BankPhantomPresetBanks")->isEnabled());
  // Setting the hook and then calling UpdateHookItems enables the item. The shortcut and trigger()
  // should each reach the hook once.
  int shown = 0;
  BankWindowHooks.showPhantomBanks = [&shown] { ++shown; };
  w->UpdateHookItems();
  w->show();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  // Ctrl+Shift+B is the item's "Cmd+Shift+B".
  QTest::keyClick(w, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(shown, 1);
  w->Bar->item("BankPhantomPresetBanks")->trigger();
  EXPECT_EQ(shown, 2);
  // Hooks, window and globals are all reset, so later tests start clean.
  BankWindowHooks.reset();
  MBANK::release();
  A_____A.reset();
}

}  // namespace

#include "MenuBarsTest.moc"
