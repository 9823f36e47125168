// An element memo owned by one scope.
#pragma once

#include "ACAPinc.h"

// An element memo, zeroed when made; its handles are released when it goes,
// whatever path leaves the scope, and before it is read again. A memo the host
// fills (the defaults of a new element, the parent of a notified change) is
// filled through Get().
class HeldMemo {
public:
    HeldMemo();
    // Reads the parts of the element's memo that the mask names.
    HeldMemo(const API_Guid& guid, UInt64 mask);
    ~HeldMemo();
    HeldMemo(const HeldMemo&) = delete;
    HeldMemo& operator=(const HeldMemo&) = delete;

    // Releases what was held and reads the element's memo; the host's error.
    GSErrCode Read(const API_Guid& guid, UInt64 mask);
    // The host's error of the last read; NoError when none was made.
    GSErrCode Error() const { return error; }

    API_ElementMemo* Get() { return &memo; }
    const API_ElementMemo* Get() const { return &memo; }
    API_ElementMemo* operator->() { return &memo; }
    const API_ElementMemo* operator->() const { return &memo; }
    API_ElementMemo& operator*() { return memo; }
    const API_ElementMemo& operator*() const { return memo; }

    // Releases the handles now and zeroes the memo.
    void Release();

private:
    API_ElementMemo memo;
    GSErrCode error = NoError;
};
