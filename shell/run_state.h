#pragma once

// The run state stands below the main window, so that every window can
// read it through the main window's interface (data/okno_glowne.h).
#include "data/run_state.h"
