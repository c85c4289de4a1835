#pragma once
// Shared set-up of the generator windows' tests: seven user banks of distinct
// named programs, the recording fake port at full speed, scripted dialogs, a
// fixed random seed, no state files, an empty top-offspring store; helpers to
// read the dumps sent and to click list rows.

#include <QAbstractItemView>
#include <QTest>
#include <filesystem>

#include "GeneratorUiSupport.h"
#include "model/banks/Rodo_Banks.h"
#include "model/core/Additions_Module.h"
#include "model/core/RandomSource.h"
#include "model/generator/New_Generat_Module.h"
#include "model/generator/TopOffspring.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_Program.h"
#include "port/MidiOutputQueue.h"
#include "support/ScriptedDialogs.h"
#include "ui/controls/VdrGridCont.h"
#include "ui/generator/AddToWin.h"
#include "ui/generator/OffspringList.h"
#include "ui/generator/S_H.h"
#include "ui/generator/SndGen.h"
#include "ui/generator/TopOffspringModel.h"
#include "ui/tools/WriteSnd.h"

namespace gentest {

class GenWindowTest : public WithFakeMidi {
 protected:
  void SetUp() override {
    WithFakeMidi::SetUp();
    RODO_Midi_Module::InstallSeams();
    Midi_OSX_Module::SetPace(1e9);
    RandomSource::instance().seed(77);
    dialogs = std::make_unique<zidtest::ScriptedDialogs>();
    for (int i = 0; i < 32; ++i) A_____A.CatLabel[static_cast<size_t>(i)] = "Category " + std::to_string(i);
    for (int b = 0; b < 7; ++b)
      for (int p = 0; p < 128; ++p) Rodo_Banks::Put(b, p, makeProgram(b, p));
    New_Generat_Module::EVL_EDIT = std::make_shared<Rodo_Program>();
    New_Generat_Module::Morphers.fill(nullptr);
    MorpherModule::UseCurMph.fill(0);
    TopOffspringModel::instance().sync();
    for (const char* f : {"soundGen.prfn", "soundMorph.prfn"})
      std::filesystem::remove(Additions_Module::Path_Pref_Folder() + f);
    OffspringList::setDragStarter(nullptr);
    fake->clearSent();
  }
  void TearDown() override {
    OffspringList::setDragStarter(nullptr);
    SndGen::destroyInstance();
    S_H::destroyInstance();
    delete AddToWin::instance();
    delete WriteSnd::instance();
    A_____A.TopKidsCount = 0;
    TopOffspringModel::instance().sync();
    dialogs.reset();
    WithFakeMidi::TearDown();
  }

  // Program p of bank b: named "B<b> Prog <p>", its values spread over each range.
  static std::shared_ptr<Rodo_Program> makeProgram(int b, int p, int64_t cat = 0) {
    auto prog = std::make_shared<Rodo_Program>();
    prog->Initialize();
    Rodo_Values v = prog->UnPackMe();
    for (int i = 0; i < 112; ++i) {
      const auto lo = static_cast<int64_t>(A_____A.SlidMin[static_cast<size_t>(i)]);
      const auto hi = static_cast<int64_t>(A_____A.SlidMax[static_cast<size_t>(i)]);
      if (hi > lo) v[static_cast<size_t>(i)] = static_cast<float>(lo + (b * 131 + p * 7 + i * 3) % (hi - lo + 1));
    }
    const int64_t keep = A_____A.CatBit;
    A_____A.CatBit = cat;
    prog->PackMe(v);
    A_____A.CatBit = keep;
    prog->Rename("B" + std::to_string(b) + " Prog " + std::to_string(p));
    prog->Cat = cat;
    return prog;
  }

  // The messages sent since the last call, as byte strings.
  std::vector<std::string> sent() {
    if (auto* q = Midi_OSX_Module::Output()) q->flush(2000);
    std::vector<std::string> out = fake->sent();
    fake->clearSent();
    return out;
  }
  // Only the panel dumps among them.
  std::vector<std::string> dumps() {
    std::vector<std::string> out;
    for (const std::string& m : sent())
      if (m.size() == 149 && static_cast<unsigned char>(m[0]) == 0xF0) out.push_back(m);
    return out;
  }
  // The dump that sending program p makes.
  static std::string dumpOf(const std::shared_ptr<Rodo_Program>& p) {
    return Rodo_Sysex::PanelDump(A_____A.Dev_ID, Rodo_Sysex::Data143(p->getDataStr()));
  }
  static Rodo_Values valuesOf(const std::string& data) {
    Rodo_Program p;
    p.setDataStr(data);
    const int64_t keep = A_____A.CatBit;
    Rodo_Values v = p.UnPackMe();
    A_____A.CatBit = keep;
    return v;
  }

  // A click on row of a list view.
  static void clickRow(QAbstractItemView* list, int row) {
    list->scrollTo(list->model()->index(row, 0));
    const QRect r = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
  }
  // A click on row of a program grid (22-pixel rows).
  static void clickGridRow(VdrGridCont* grid, int row) {
    grid->setTopIndex(row);
    grid->SetPosition(grid->TopIndex);
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(60, (row - grid->TopIndex) * 22 + 11));
  }

  std::unique_ptr<zidtest::ScriptedDialogs> dialogs;
};

}  // namespace gentest
