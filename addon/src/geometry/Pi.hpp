// The add-on's one value of π.
#pragma once

constexpr double Pi = 3.14159265358979323846;
