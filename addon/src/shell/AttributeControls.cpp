/*
 * Registers a dialog user control with the host so that it shows one of the host's attribute
 * lists.
 */
#include "shell/AttributeControls.hpp"

void BindAttributeControl(short dialogId, short item, API_UCTypeID listType)
{
    API_UCCallbackType binding;
    BNZeroMemory(binding);
    binding.type = listType;
    binding.dialogID = dialogId;
    binding.itemID = item;
    ACAPI_Interface(APIIo_SetUserControlCallbackID, &binding);
}
