// The checks every SDK call starts with: no host answers APIERR_NOTINIT, a
// null required argument APIERR_BADPARS, before anything else is looked at.
#include "HostFixture.hpp"

#include "ACAPinc.h"

namespace {

class EntryChecks : public hosttest::HostTest {};

TEST_F(EntryChecks, ANullRequiredArgumentIsRefused)
{
    EXPECT_EQ(ACAPI_Element_Get(nullptr), APIERR_BADPARS);
    EXPECT_EQ(ACAPI_Element_GetDefaults(nullptr, nullptr), APIERR_BADPARS);
    EXPECT_EQ(ACAPI_Attribute_Get(nullptr), APIERR_BADPARS);
    EXPECT_EQ(ACAPI_Attribute_GetNum(API_LayerID, nullptr), APIERR_BADPARS);
    EXPECT_EQ(ACAPI_LibPart_GetNum(nullptr), APIERR_BADPARS);
}

TEST_F(EntryChecks, WithoutAHostEveryCallAnswersNotInitialised)
{
    host.reset();
    API_Element element{};
    element.header.typeID = API_WallID;
    EXPECT_EQ(ACAPI_Element_Get(&element), APIERR_NOTINIT);
    EXPECT_EQ(ACAPI_Element_GetDefaults(&element, nullptr), APIERR_NOTINIT);
    EXPECT_EQ(ACAPI_Element_GetDefaults(nullptr, nullptr), APIERR_NOTINIT);  // the host is checked first
    API_AttributeIndex count = 0;
    EXPECT_EQ(ACAPI_Attribute_GetNum(API_LayerID, &count), APIERR_NOTINIT);
    Int32 parts = 0;
    EXPECT_EQ(ACAPI_LibPart_GetNum(&parts), APIERR_NOTINIT);
}

}  // namespace
