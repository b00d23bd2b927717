#pragma once

#include "Feature.h"

/// A dialog with a tab strip on each side of its page: to choose tabs, to refuse a change, to scroll a strip that
/// overflows, and to see the flat and the raised look.
class TabSides : public Feature
{
public:
    /// Nothing of it is kept.
    void Save() override {}

private:
    void OnTabSides();
    DECLARE_MESSAGE_MAP()
};
