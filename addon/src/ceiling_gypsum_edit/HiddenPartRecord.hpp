// What a hidden ceiling part keeps in its element user data: the name of the
// layer it was on before it was hidden (version 1, sign 0x5757, the name as
// 8-bit text with a closing zero).
#pragma once

#include "ACAPinc.h"

// Stores the former layer's name on the part; the host's error, or an
// allocation failure as APIERR_MEMFULL.
GSErrCode StoreFormerLayer(const API_Guid& part, const GS::UniString& layerName);

// The former layer's name the part keeps. False when it keeps none, or
// user data of another version or sign, or a payload without its closing
// zero: a bad payload counts as none.
bool ReadFormerLayer(const API_Guid& part, GS::UniString& layerName);
