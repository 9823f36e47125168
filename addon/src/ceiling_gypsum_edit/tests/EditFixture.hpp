// A driver session with the object library loaded, on a model with layers to
// place parts on, and the editor's commands run as the host runs them: inside
// one undoable command.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Session.hpp"

namespace edittest {

// The add-on's object library, where the add-on installs it.
constexpr const char* ObjectLibrary =
    R"(C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\ZARVO-Add-Ons\\ZARVO24图库\\ZARVO图库.lcf)";

// A model with the object library, layers 吊顶 (3) and 龙骨 (4), and the
// given elements; `extra` adds members ending with a comma.
inline std::string ModelWith(const std::string& elements, const std::string& extra = "")
{
    return R"({"libraries": [")" + std::string(ObjectLibrary) +
           R"("], "layers": [{"index": 1, "name": "默认"}, {"index": 3, "name": "吊顶"}, {"index": 4, "name": "龙骨"}],)" +
           extra + R"("elements": [)" + elements + "]}";
}

// A placed "Ceil_" part as model-file JSON.
inline std::string Part(const std::string& id, const std::string& part, double x, double y, const std::string& more = "")
{
    return R"({"type": "object", "id": ")" + id + R"(", "part": ")" + part + R"(", "pos": [)" + std::to_string(x) + "," +
           std::to_string(y) + "]" + (more.empty() ? "" : ", " + more) + "}";
}

class EditSession : public ::testing::Test {
protected:
    void Start(const std::string& modelJson)
    {
        session.reset();
        session = std::make_unique<driver::Session>(modelJson);
    }

    // Runs the body as the undoable command "Create".
    void InCommand(const std::function<void()>& body)
    {
        ACAPI_CallUndoableCommand("Create", [&]() -> GSErrCode {
            body();
            return NoError;
        });
    }

    // The layer the Object tool places new objects on.
    static void SetObjectDefaultLayer(short layer)
    {
        API_Element defaults, mask;
        BNZeroMemory(defaults);
        defaults.header.typeID = API_ObjectID;
        ACAPI_Element_GetDefaults(&defaults, nullptr);
        defaults.header.layer = layer;
        ACAPI_ELEMENT_MASK_CLEAR(mask);
        ACAPI_ELEMENT_MASK_SET(mask, API_Elem_Head, layer);
        ACAPI_Element_ChangeDefaults(&defaults, nullptr, &mask);
    }

    std::vector<API_Guid> Objects(const char* part) { return session->ObjectsOfPart(part); }
    double Real(const API_Guid& guid, const char* name) { return session->ParamsOf(guid)[name].real; }
    std::string Text(const API_Guid& guid, const char* name) { return session->ParamText(GuidText(guid), name); }
    std::vector<double> Numbers(const API_Guid& guid, const char* name) { return session->ParamsOf(guid)[name].reals; }
    API_Element Element(const API_Guid& guid) { return session->Element(guid).Record(); }
    static std::string GuidText(const API_Guid& guid) { return APIGuidToString(guid).ToCStr().Get(); }

    std::unique_ptr<driver::Session> session;
};

inline void ExpectAllNear(const std::vector<double>& actual, const std::vector<double>& expected, const char* what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << what << " #" << i;
}

}  // namespace edittest
