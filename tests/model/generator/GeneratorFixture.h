#pragma once
// Shared state for the generator model's tests: ranges and the message head as
// start-up sets them, a fixed random seed, and programs made from values.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/RandomSource.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/generator/GenConstModule.h"
#include "model/generator/GeneratParClass.h"
#include "model/generator/New_Generat_Module.h"
#include "model/program/Rodo_Program.h"

namespace zidtest {

class GeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    A_____A.reset();
    Module_New_Module::reset();
    Module_New_Module::ConstructParams();
    Rodo_Functions_Module::LoadStrings();
    A_____A.QHEAD = std::string("\xF0\x04\x01", 3);
    GenConstModule::reset();
    New_Generat_Module::Morphers.fill(nullptr);
    RandomSource::instance().seed(1234);
  }

  // The default program with some values changed and category cat.
  static std::shared_ptr<Rodo_Program> program(std::initializer_list<std::pair<int, float>> values, int64_t cat = 0) {
    auto p = std::make_shared<Rodo_Program>();
    p->Initialize();
    Rodo_Values v = p->UnPackMe();
    for (auto [i, x] : values) v[static_cast<size_t>(i)] = x;
    A_____A.CatBit = cat;
    p->PackMe(v);
    A_____A.CatBit = 0;
    return p;
  }
  static Rodo_Values values(const std::shared_ptr<Rodo_Program>& p) {
    const int64_t keep = A_____A.CatBit;
    Rodo_Values v = p->UnPackMe();
    A_____A.CatBit = keep;
    return v;
  }
  static int64_t category(const std::shared_ptr<Rodo_Program>& p) { return p->GetCategory(); }
};

}  // namespace zidtest
