/*
 * Zeroes the memo when made and after each release, so the destructor's dispose never meets stale
 * handles; Read releases before reading.
 */
#include "shell/HeldMemo.hpp"

HeldMemo::HeldMemo() { BNZeroMemory(memo); }

HeldMemo::HeldMemo(const API_Guid& guid, UInt64 mask) : HeldMemo() { Read(guid, mask); }

HeldMemo::~HeldMemo() { ACAPI_DisposeElemMemoHdls(&memo); }

GSErrCode HeldMemo::Read(const API_Guid& guid, UInt64 mask)
{
    Release();
    error = ACAPI_Element_GetMemo(guid, &memo, mask);
    return error;
}

void HeldMemo::Release()
{
    ACAPI_DisposeElemMemoHdls(&memo);
    BNZeroMemory(memo);
}
