#pragma once

#include <tvkctl/hover/Hover.h>
#include <tvkctl/plugins/WndPlugIn.h>
#include <tvkfwk/geometry/Geometry.h>

class CDC;

inline constexpr UINT APPEARANCE_NORMAL = 0;
inline constexpr UINT APPEARANCE_FLAT = 1;

/// Gives a control the flat look: its sunken edge shows, thin, only while the mouse or the focus is in the control or
/// one of its children. It paints over the edge of a combo box and of any window with a client or static edge; other
/// windows are repainted when the border comes or goes, and ask IsBorderVisible.
class TVKCTL_API WWndAppearancePlugIn : public WWndPlugIn, private WHoverObserver
{
public:
    void SetWindowAppearance(UINT nAppearance);
    BOOL IsFlat() const { return m_nAppearance == APPEARANCE_FLAT; }

    /// Always TRUE unless the control is flat.
    BOOL IsBorderVisible() const;

    std::span<const WPlugInTrap> PLGINGetMsgMap() const override;
    void PreUnPlug() override;
    BOOL PLGINHandlePostTrapMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;

protected:
    /// Paints the flat border over what the control drew. `dc` and `rect` are those of the whole window.
    virtual void PaintFlatBorder(CDC& dc, const CRect& rect);

private:
    void OnHoverChanged(HWND hHovered) override;
    void SetHot(bool bHot);
    void SetFocused(bool bFocused);
    void Repaint() const;

    UINT m_nAppearance = APPEARANCE_NORMAL;
    bool m_bHot = false;
    bool m_bFocused = false;
};
