#include "ceiling_gypsum_edit/HiddenPartRecord.hpp"

#include <cstring>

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
    data.flags = APIUserDataFlag_UndoRelevant | APIUserDataFlag_SkipRecalcAndDraw;
    data.dataHdl = BMAllocateHandle(GSSize(length + 1));
    if (data.dataHdl == nullptr)
        return APIERR_MEMFULL;
    std::memcpy(*data.dataHdl, text.Get(), length + 1);
    API_Elem_Head head;
    BNZeroMemory(head);
    head.guid = part;
    const GSErrCode err = ACAPI_Element_SetUserData(&head, &data);
    BMKillHandle(&data.dataHdl);
    return err;
}

bool ReadFormerLayer(const API_Guid& part, GS::UniString& layerName)
{
    API_Elem_Head head;
    BNZeroMemory(head);
    head.guid = part;
    API_ElementUserData data;
    BNZeroMemory(data);
    if (ACAPI_Element_GetUserData(&head, &data, 0) != NoError) {
        BMKillHandle(&data.dataHdl);
        return false;
    }
    const GSSize size = data.dataHdl != nullptr ? BMGetHandleSize(data.dataHdl) : 0;
    const char* bytes = size > 0 ? *data.dataHdl : nullptr;
    const bool valid = data.dataVersion == RecordVersion && data.platformSign == RecordSign && size > 0 &&
                       std::memchr(bytes, 0, std::size_t(size)) != nullptr;
    if (valid)
        layerName = GS::UniString(bytes, NameCode);
    BMKillHandle(&data.dataHdl);
    return valid;
}
