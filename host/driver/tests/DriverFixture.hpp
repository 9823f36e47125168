// Sessions for the driver's tests: a host without the add-on for the file
// formats, with test library parts registered before a model is read.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Session.hpp"

namespace drivertest {

inline headless::ParamDef Param(const char* name, API_AddParID type, double real = 0.0, const char16_t* text = u"")
{
    headless::ParamDef def;
    def.name = name;
    def.type = type;
    def.value.real = real;
    def.value.text = text;
    return def;
}

inline headless::ParamDef ArrayParam(const char* name, Int32 rows, Int32 columns)
{
    headless::ParamDef def;
    def.name = name;
    def.type = APIParT_Length;
    def.isArray = true;
    def.value.dim1 = rows;
    def.value.dim2 = columns;
    def.value.reals.assign(std::size_t(rows * columns), 0.0);
    return def;
}

// A host with two test parts: "TestBox" (an object with parameters) and "TestDoor".
inline std::unique_ptr<driver::Session> PlainSession()
{
    driver::SessionOptions options;
    options.addOnFiles = false;
    options.loadAddOn = false;
    auto session = std::make_unique<driver::Session>(options);
    std::vector<headless::LibraryPart>& parts = session->Host().LibraryParts();
    headless::LibraryPart box;
    box.index = Int32(parts.size()) + 1;
    box.name = GS::UniString("TestBox");
    box.a = 0.6;
    box.b = 0.4;
    box.params = {Param("A", APIParT_Length, 0.6),   Param("B", APIParT_Length, 0.4),
                  Param("len", APIParT_Length, 1.0), Param("mat", APIParT_CString, 0.0, u"石膏"),
                  Param("sw", APIParT_Boolean),      ArrayParam("pos", 2, 2)};
    parts.push_back(box);
    headless::LibraryPart door;
    door.index = Int32(parts.size()) + 1;
    door.type = APILib_DoorID;
    door.name = GS::UniString("TestDoor");
    door.params = {Param("A", APIParT_Length, 0.9), Param("B", APIParT_Length, 2.1)};
    parts.push_back(door);
    return session;
}

}  // namespace drivertest
