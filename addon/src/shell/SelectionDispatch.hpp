// The add-on's one selection handler. The ceiling, floor and wall palettes and
// the other-tools tab install it when they are built and never remove it.
// The handler itself loads the selected object into those palettes' tabs, so
// it sits above the modules (addon/src/dispatcher); the add-on's start-up
// hands it to the shell, and a palette installs it through the shell.
#pragma once

#include "ACAPinc.h"

// The handler that InstallSelectionDispatcher installs.
void SetSelectionDispatcher(APISelectionChangeHandlerProc* handler);

// Installs the handler with the host; nothing when no handler was set.
void InstallSelectionDispatcher();
