#pragma once

#include <tvkctl/plugins/AppearancePlugIn.h>
#include <tvkctl/plugins/WndPlugInClient.h>
#include <tvkfwk/controls/Edit.h>

/// An edit box that can take the flat look: it has a WWndAppearancePlugIn.
class TVKCTL_API WTavikEdit : public WPlugInWindow<CEdit>
{
    DECLARE_DYNAMIC(WTavikEdit)

protected:
    void AddPlugIns() override;
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};

/// The edit box inside a WAutoSizeCombo, which the combo subclasses when it is created.
class TVKCTL_API WTavikComboEdit : public WPlugInWindow<CEdit>
{
    DECLARE_DYNAMIC(WTavikComboEdit)
};
