/*
 * Wraps a button's work in one undoable "create TJ" command, and runs the start-point dialog and
 * the record's start-point command together in that step.
 */
#include "floor/FloorPageCommands.hpp"

#include "ACAPinc.h"
#include "floor/FloorAnchorPointInput.hpp"
#include "floor/FloorPaving.hpp"

void RunCreateTJ(const std::function<void()>& body)
{
    // The body's outcome is not reported, so the step always ends with NoError.
    ACAPI_CallUndoableCommand(GS::UniString("create TJ"), [&]() -> GSErrCode {
        body();
        return NoError;
    });
}

void RunStartPoint(FloorPaving& record)
{
    RunCreateTJ([&] {
        FloorAnchorPointInput dialog;
        if (dialog.Invoke())
            record.SetStartPoint(dialog.GetAnchor());
    });
}
