#pragma once
// Knob and switch movements on the instrument's panel, received as control
// changes, turned into parameter values; and the queue that carries them to the
// bank window's timer.

#include <cstdint>
#include <memory>

#include "model/midi/ColClass.h"

namespace Rodo_Edit_Module {

// The keys of the queue's pairs that are not parameters: the value is the
// program (a program change) or the bank (a bank select) the instrument chose.
constexpr int64_t kProgramChangeKey = -1;
constexpr int64_t kBankChangeKey = -2;

// The one queue of incoming (key, value) pairs: keys 0 and up are parameters
// (value already stored), kProgramChangeKey a program change, kBankChangeKey a
// bank change. PRMC and PRMCR name the same object once CreateQueue has run.
extern std::shared_ptr<ColClass> PRMC;
extern std::shared_ptr<ColClass> PRMCR;

// Creates the queue (start-up).
void CreateQueue();

// Controllers 3-31 remember a knob's coarse value; all others go to ActiveSenSort.
void ActiveSensing(int64_t controller, int64_t value);
// Fine controllers 35-63 complete the knob; 65 and 67-89 are switches and selectors.
void ActiveSenSort(int64_t controller, int64_t value);

// Adds a pair to the queue and starts the bank window's timer (always, or only
// when it is not running). False when there is no queue or it is full.
bool QueuePair(int64_t key, int64_t value, bool onlyWhenIdle);

void reset();

}  // namespace Rodo_Edit_Module
