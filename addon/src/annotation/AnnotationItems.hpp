// The annotation palette's resource and its items that open the dimension
// and label palettes; those palettes uncheck their item when they close.
#pragma once

#include "GSRoot.hpp"

constexpr short AnnotationResourceId = 32533;
constexpr short AnnotationDimensionItem = 1;
constexpr short AnnotationLabelItem = 2;
