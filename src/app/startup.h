#pragma once

// The start-up sequence: single-instance test, random seed, update reminder,
// main window, co-brand rotation.

class SingleInstance;

// Returns false when the program must end at once because another instance
// runs (the user has been told); true once the main window is up.
bool startUp(SingleInstance &instance);
