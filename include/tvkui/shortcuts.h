#pragma once

// Multi-keystroke shortcuts: strokes, sequences, the tables that hold them and their manager.

#include <tvkui/shortcuts/KeySequence.h>
#include <tvkui/shortcuts/KeyStroke.h>
#include <tvkui/shortcuts/KeyTableResource.h>
#include <tvkui/shortcuts/ResourceIds.h>
#include <tvkui/shortcuts/SCKManager.h>
#include <tvkui/shortcuts/SCKTableData.h>
#include <tvkui/shortcuts/SCKTree.h>
#include <tvkui/shortcuts/SCKTreeNode.h>
