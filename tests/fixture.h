// SPDX-License-Identifier: MIT
// The whole main window on the simulated platform, built fresh for every test.
#pragma once

#include "app/main.h"
#include "sim_window_test.h"

using MainFormTest = SimWindowTest<Tmainform>;
