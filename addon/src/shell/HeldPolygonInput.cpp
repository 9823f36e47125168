/*
 * Frees the record's three handles with KillHandle and zeroes it, on release and on destruction.
 */
#include "shell/HeldPolygonInput.hpp"

#include "shell/HeldHandle.hpp"

HeldPolygonInput::HeldPolygonInput() { BNZeroMemory(record); }

HeldPolygonInput::~HeldPolygonInput() { Release(); }

API_GetPolyType HeldPolygonInput::Give()
{
    const API_GetPolyType given = record;
    // Zeroed so that the destructor frees nothing the taker now owns.
    BNZeroMemory(record);
    return given;
}

void HeldPolygonInput::Release()
{
    const KillHandle kill;
    kill(record.coords);
    kill(record.parcs);
    kill(record.zCoords);
    BNZeroMemory(record);
}
