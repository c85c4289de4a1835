/*
 * Gives each test the tables as start-up leaves them. SetUp clears the shared state, detaches the
 * parameter sink, then builds parameters, knob mapping, strings and slider zone in that order, and
 * TearDown clears everything again.
 */
#pragma once
// Fixture that builds the tables the way start-up does, on clean shared state.

#include <gtest/gtest.h>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/ParamSink.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/core/ZZZZA.h"

class CoreTables : public ::testing::Test {
 protected:
  void SetUp() override {
    A_____A.reset();
    ZZZZA.reset();
    Module_New_Module::reset();
    ParamSink::install(nullptr);
    Module_New_Module::ConstructParams();
    ZZZZA.KnobMapping();
    Rodo_Functions_Module::LoadStrings();
    A_____A.SetSliderZone();
  }
  void TearDown() override {
    ParamSink::install(nullptr);
    Module_New_Module::reset();
    A_____A.reset();
    ZZZZA.reset();
  }
};
