// Error names, debug output and alerts.
#include <gtest/gtest.h>

#include "AddOnFixture.hpp"
#include "shell/Reports.hpp"

using zarvotest::AddOnHost;

namespace {

// A host with no add-on loaded and no object library installed, so these tests reach only the
// reporting functions and the host's debug, alert and beep logs.
zarvotest::HostOptions BareHost()
{
    zarvotest::HostOptions options;
    options.loadAddOn = false;
    options.installObjectLibrary = false;
    return options;
}

}  // namespace

TEST(ApiErrorNames, FirstAndLastCodeOfEveryRunAndCodesOutsideTheTable)
{
    struct Case {
        GSErrCode code;
        const char* name;
    };
    const Case cases[] = {
        {GSErrCode(0x81060001), "APIERR_GENERAL"},
        {GSErrCode(0x81060003), "APIERR_CANCEL"},
        {GSErrCode(0x81060065), "APIERR_BADID"},
        {GSErrCode(0x81060072), "APIERR_IRREGULARPOLY"},
        {GSErrCode(0x810600C9), "APIERR_NO3D"},
        {GSErrCode(0x810600D3), "APIERR_NOTEAMWORKPROJECT"},
        {GSErrCode(0x810600DC), "APIERR_NOUSERDATA"},
        {GSErrCode(0x810600E4), "APIERR_NAMEALREADYUSED"},
        {GSErrCode(0x8106012D), "APIERR_ATTREXIST"},
        {GSErrCode(0x81060135), "APIERR_BADCLASSIFICATIONFORELEM"},
        {GSErrCode(0x81060191), "APIERR_MODULNOTINSTALLED"},
        {GSErrCode(0x81060195), "APIERR_NOMODULEDATA"},
        {GSErrCode(0x810601F5), "APIERR_PAROVERLAP"},
        {GSErrCode(0x810601F8), "APIERR_PARIMPLICIT"},
        {GSErrCode(0x810601FE), "APIERR_RUNOVERLAP"},
        {GSErrCode(0x81060202), "APIERR_RUNPROTECTED"},
        {GSErrCode(0x81060208), "APIERR_EOLOVERLAP"},
        {GSErrCode(0x81060212), "APIERR_TABOVERLAP"},
        {GSErrCode(0x81060385), "APIERR_NOTINIT"},
        {GSErrCode(0x8106038D), "APIERR_NEEDSUNDOSCOPE"},
        {GSErrCode(0x810603E9), "APIERR_MISSINGCODE"},
        {GSErrCode(0x810603EA), "APIERR_MISSINGDEF"},
        {GSErrCode(0x810600CE), "APIERR_NOSEL"},
        {GSErrCode(0x810600DE), "APIERR_LINKEXIST"},
        {GSErrCode(0x8106012F), "APIERR_LOCKEDLAY"},
        {GSErrCode(0x81060387), "APIERR_NOTSUPPORTED"},
        {NoError, "???"},
        {GSErrCode(0x81060004), "???"},
        {GSErrCode(0x81060073), "???"},
        {GSErrCode(0x810603EB), "???"},
        {-1, "???"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(GetApiErrorName(c.code), c.name) << std::hex << c.code;
}

// Percent signs inside an argument are copied as they are, "%%" in the format gives one "%", and
// each call ends its text with a newline.
TEST(DebugOutput, TextWithPercentSignsIsWrittenLiterally)
{
    AddOnHost env(BareHost());
    DebugPrintf("%s", "100% done, %d %s %n");
    DebugPrintf("level %d%%", 5);
    EXPECT_EQ(env.Debug(), "100% done, %d %s %n\nlevel 5%\n");
}

TEST(DebugOutput, LongTextIsCutTo511BytesAtACharacterBoundary)
{
    AddOnHost env(BareHost());
    DebugPrintf("%s", std::string(600, 'x').c_str());
    // The 600 bytes are cut to the 511-byte limit, and the newline is added after the cut.
    EXPECT_EQ(env.Debug(), std::string(511, 'x') + "\n");

    // The log is cleared so the next expectation sees only the second call.
    env.Log().Clear();
    // A three-byte character would straddle byte 511: it is left out whole.
    DebugPrintf("%s%s", std::string(509, 'a').c_str(), "中文");
    // Only the 509 'a' bytes remain, so the cut falls short of 511 rather than splitting a
    // character.
    EXPECT_EQ(env.Debug(), std::string(509, 'a') + "\n");
}

TEST(DebugOutput, BeepApiErrorRunsTogetherAndBeeps)
{
    AddOnHost env(BareHost());
    BeepApiError("ACAPI_Element_Get", APIERR_BADID);
    BeepApiError("ACAPI_Selection_Get", GSErrCode(0x12345678));
    EXPECT_EQ(env.Debug(), "ACAPI_Element_Get: APIERR_BADIDACAPI_Selection_Get: ???");
    // Each call beeps once, so two calls give two beeps.
    EXPECT_EQ(env.Log().Count("beep"), 2u);
}

TEST(DebugOutput, DebugPrintResult)
{
    AddOnHost env(BareHost());
    DebugPrintResult(NoError);
    DebugPrintResult(APIERR_NOSEL);
    // DebugPrintResult writes a newline first, then "OK" for NoError or "Error: " and the error
    // name.
    EXPECT_EQ(env.Debug(), "\nOK\n\nError: APIERR_NOSEL\n");
}

TEST(Alerts, OutsideTextIsAnArgumentNeverAFormat)
{
    AddOnHost env(BareHost());
    AlertPrintf("%s", "50% %s %n %d");
    AlertApiError("Unable to get the layer definition", APIERR_BADINDEX);
    AlertPrintf("图层 %d", 3);
    EXPECT_EQ(env.Alerts(),
              (std::vector<std::string>{"50% %s %n %d", "Unable to get the layer definition: APIERR_BADINDEX", "图层 3"}));
    // Alerts go only to the alert list and never to the reports.
    EXPECT_TRUE(env.Reports().empty());
}
