#pragma once

#include <tvkui/core/CustomizeMgr.h>

/// Tells the inspector bar what is selected: nothing, one shape or several.
class ShowcaseCustomizeMgr : public WCustomizeMgr
{
public:
    ShowcaseCustomizeMgr();

    using WCustomizeMgr::GetCurrentApplicationMode;
    UINT GetCurrentApplicationMode() override;
};
