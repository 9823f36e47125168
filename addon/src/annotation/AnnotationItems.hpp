// The annotation palette's resource and its items that open the dimension
// and label palettes; those palettes uncheck their item when they close.
// The palette's layout has no items yet: they come with the annotation
// module, and until then no code addresses them.
#pragma once

#include "GSRoot.hpp"

constexpr short AnnotationResourceId = 32533;
constexpr short AnnotationDimensionItem = 1;
constexpr short AnnotationLabelItem = 2;
