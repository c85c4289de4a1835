/*
 * Holds the genetics menu bar as a static table that is built once and read in order. Each entry
 * names its parent menu, its own name, its caption, its shortcut and its kind. Entries with an
 * empty parent open a top-level menu, and the items under it follow in the table.
 */
#include "ui/generator/MenuGen.h"

const std::vector<Menus::Entry>& MenuGen::Table() {
  using Menus::Kind;
  constexpr Kind M = Kind::Menu;
  constexpr Kind I = Kind::Item;
  // Every item name except the two UntitledMenu entries has a matching Gene::_<name>_Action
  // handler. Renaming an item without renaming its handler breaks that pairing.
  static const std::vector<Menus::Entry> t = {
      {"", "FileMenu", "&File", "", M, -1},
      {"FileMenu", "mnuST", "Save Top OffSpring As Library File", "Cmd+S", I, -1},
      {"FileMenu", "mnuPasteLib", "Paste Top Offspring To Library", "Cmd+Option+V", I, -1},
      {"FileMenu", "UntitledMenu1", "-", "", I, -1},
      {"FileMenu", "mnuCT", "Clear Top Offspring", "", I, -1},
      {"FileMenu", "FileRefreshParentBanks", "Refresh Parent Banks", "", I, -1},
      {"FileMenu", "FileReplaceDuvedidBankwithKids", "Replace Duvedid Bank with The Kids Bank", "", I, -1},
      {"FileMenu", "UntitledMenu0", "-", "", I, -1},
      {"FileMenu", "FileClose", "Close", "Cmd+W", I, -1},
      {"", "MommyMenu", "Mommy", "", M, -1},
      {"MommyMenu", "MommyBankA", "Bank A", "", I, -1},
      {"MommyMenu", "MommyBankB", "Bank B", "", I, -1},
      {"MommyMenu", "MommyBankC", "Bank C", "", I, -1},
      {"MommyMenu", "MommyBankD", "Bank D", "", I, -1},
      {"MommyMenu", "MommyBankE", "Bank E", "", I, -1},
      {"MommyMenu", "MommyBankF", "Bank F", "", I, -1},
      {"MommyMenu", "MommyBankG", "Bank G", "", I, -1},
      {"", "DaddyMenu", "Daddy", "", M, -1},
      {"DaddyMenu", "DaddyBankA", "Bank A", "", I, -1},
      {"DaddyMenu", "DaddyBankB", "Bank B", "", I, -1},
      {"DaddyMenu", "DaddyBankC", "Bank C", "", I, -1},
      {"DaddyMenu", "DaddyBankD", "Bank D", "", I, -1},
      {"DaddyMenu", "DaddyBankE", "Bank E", "", I, -1},
      {"DaddyMenu", "DaddyBankF", "Bank F", "", I, -1},
      {"DaddyMenu", "DaddyBankG", "Bank G", "", I, -1},
  };
  return t;
}
