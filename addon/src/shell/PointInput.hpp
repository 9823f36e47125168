// The one point input every input operation starts with.
#pragma once

#include "ACAPinc.h"

// How an input error other than a cancel is shown to the user.
enum class PointInputAlert { ErrorName, ErrorNumber, Silent };

// Zeroes the record, sets its prompt (cut to 255 bytes at a character
// boundary) and asks for one point. The host's result; a cancel is never alerted.
GSErrCode GetPointInput(const char* prompt, API_GetPointType& point, PointInputAlert alert,
                        Get3DComponentProc componentProc = nullptr, const Int32* option = nullptr);

// Copies a prompt into an input record's prompt field, cut at a character boundary.
template <std::size_t N>
void SetInputPrompt(char (&field)[N], const char* prompt)
{
    CHTruncate(prompt != nullptr ? prompt : "", field, Int32(N));
}
