#pragma once

// The showcase's panels: a dialog about the selection, and two pages about the whole page.

#include "PanelContent.h"

#include <tvkui/docking.h>

/// The active page's name and selection; its text box renames the selected shapes.
class PropertiesPanel : public WTavikDockDialog
{
    DECLARE_DYNCREATE(PropertiesPanel)

public:
    PropertiesPanel();
    BOOL CreateDockingObj(CWnd* pParent, CPoint* pPoint) override;
    BOOL OnInitDialog() override;

protected:
    void OnTimer(UINT_PTR nEvent);
    void OnApply();
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void Refresh();

    panels::PageWatch m_watch;
};

/// The shapes of the active page, front last; choosing one selects it on the page.
class ShapesPanel : public WTavikDockPPage
{
    DECLARE_DYNCREATE(ShapesPanel)

public:
    ShapesPanel();
    BOOL OnInitDialog() override;
    void OnPageActivated(DWORD dwReason) override;

protected:
    void OnTimer(UINT_PTR nEvent);
    void OnSize(UINT nType, int cx, int cy);
    void OnChoose();
    DECLARE_MESSAGE_MAP()

private:
    void Refresh();

    panels::PageWatch m_watch;
};

/// How many shapes of each kind the active page has.
class SummaryPanel : public WTavikDockPPage
{
    DECLARE_DYNCREATE(SummaryPanel)

public:
    SummaryPanel();
    BOOL OnInitDialog() override;

protected:
    void OnTimer(UINT_PTR nEvent);
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void Refresh();

    panels::PageWatch m_watch;
};
