// The dialog manager (DG): one include for all of it.
#pragma once

#include "DGDefs.hpp"
#include "DGPanel.hpp"
#include "DGItem.hpp"
#include "DGButton.hpp"
#include "DGCheckItem.hpp"
#include "DGPopUp.hpp"
#include "DGEditControl.hpp"
#include "DGStaticItem.hpp"
#include "DGListBox.hpp"
#include "DGListView.hpp"
#include "DGTreeView.hpp"
#include "DGTabControl.hpp"
#include "DGUserControl.hpp"
#include "DGItemFunctions.hpp"
