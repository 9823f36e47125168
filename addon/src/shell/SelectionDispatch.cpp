/*
 * Holds the single selection handler given at start-up and registers it with the host on request.
 */
#include "shell/SelectionDispatch.hpp"

namespace {

APISelectionChangeHandlerProc* dispatcher = nullptr;

}  // namespace

void SetSelectionDispatcher(APISelectionChangeHandlerProc* handler) { dispatcher = handler; }

void InstallSelectionDispatcher()
{
    if (dispatcher != nullptr)
        ACAPI_Notify_CatchSelectionChange(dispatcher);
}
