/*
 * Defines the one PhantomHooks set; each hook starts empty until a window installs it.
 */
#include "model/phantom/Phantom_Hooks.h"

Phantom_Hooks_Set PhantomHooks;
