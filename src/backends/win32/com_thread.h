// SPDX-License-Identifier: MIT
// COM on the calling thread, for the shell objects and dialogs.
#pragma once

namespace win32backend {

// Initialises COM (single-threaded apartment) on the calling thread once, for the thread's
// lifetime. A thread that already has COM keeps its own model.
void EnsureComOnThisThread();

}  // namespace win32backend
