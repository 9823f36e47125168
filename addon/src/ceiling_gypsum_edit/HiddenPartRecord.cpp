/*
 * Writes and reads a part's former layer name as element user data. The name is stored in one code
 * page with a closing zero in a memory handle, tagged with a version and sign, so other user data
 * is rejected on read.
 */
#include "ceiling_gypsum_edit/HiddenPartRecord.hpp"

#include <cstring>

#include "shell/HeldHandle.hpp"

namespace {

constexpr Int32 RecordVersion = 1;
constexpr Int32 RecordSign = 0x5757;
// The layer names are kept in the add-on's own code page, whatever the
// default character code is when they are written or read.
constexpr GS::CharCode NameCode = GS::CC_SimpChinese;

}  // namespace

GSErrCode StoreFormerLayer(const API_Guid& part, const GS::UniString& layerName)
{
    const auto text = layerName.ToCStr(NameCode);
    const std::size_t length = std::strlen(text.Get());
    API_ElementUserData data;
    BNZeroMemory(data);
    data.dataVersion = RecordVersion;
    data.platformSign = RecordSign;
    // Undo-relevant, so the record follows undo of the command that writes it.
    data.flags = APIUserDataFlag_UndoRelevant | APIUserDataFlag_SkipRecalcAndDraw;
    // length + 1 keeps the closing zero that ReadFormerLayer requires.
    const HeldHandle<char> bytes(BMAllocateHandle(GSSize(length + 1)));
    if (!bytes)
        return APIERR_MEMFULL;
    std::memcpy(*bytes.Get(), text.Get(), length + 1);
    data.dataHdl = bytes.Get();
    API_Elem_Head head;
    BNZeroMemory(head);
    head.guid = part;
    return ACAPI_Element_SetUserData(&head, &data);
}

bool ReadFormerLayer(const API_Guid& part, GS::UniString& layerName)
{
    API_Elem_Head head;
    BNZeroMemory(head);
    head.guid = part;
    API_ElementUserData data;
    BNZeroMemory(data);
    const GSErrCode err = ACAPI_Element_GetUserData(&head, &data, 0);
    // The handle is taken into HeldHandle before the error check, so it is released on every path.
    const HeldHandle<char> held(data.dataHdl);
    if (err != NoError)
        return false;
    const GSSize size = data.dataHdl != nullptr ? BMGetHandleSize(data.dataHdl) : 0;
    const char* bytes = size > 0 ? *data.dataHdl : nullptr;
    // memchr makes sure a closing zero lies inside the handle before the bytes are read as C text.
    const bool valid = data.dataVersion == RecordVersion && data.platformSign == RecordSign && size > 0 &&
                       std::memchr(bytes, 0, std::size_t(size)) != nullptr;
    if (valid)
        layerName = GS::UniString(bytes, NameCode);
    return valid;
}
