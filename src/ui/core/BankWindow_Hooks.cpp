/*
 * Defines the one global hook set, each hook empty until assigned.
 */
#include "ui/core/BankWindow_Hooks.h"

BankWindow_Hooks_Set BankWindowHooks;
