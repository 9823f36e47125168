// A placed object with its parameters, read together and released together,
// and written back as a parameters-only change.
#pragma once

#include "ceiling_mineral/KMBParamList.hpp"

class KMBObjectMemo {
public:
    explicit KMBObjectMemo(const API_Guid& guid);
    ~KMBObjectMemo();
    KMBObjectMemo(const KMBObjectMemo&) = delete;
    KMBObjectMemo& operator=(const KMBObjectMemo&) = delete;

    // Whether the element and its parameters were read.
    bool IsRead() const { return read; }
    const API_Element& Element() const { return element; }
    KMBParamList Params() const { return KMBParamList(memo.params, Int32(BMTypedCount(memo.params))); }
    // The element change with no element mask and the parameters; its result.
    GSErrCode WriteBack();

private:
    API_Element element;
    API_ElementMemo memo;
    bool read = false;
};

// The library-part index of the ceiling part; -1 when it is not loaded.
Int32 KMBCeilingPartIndex();
// Whether the element is an object of the ceiling part.
bool IsKMBCeilingObject(const API_Element& element);
