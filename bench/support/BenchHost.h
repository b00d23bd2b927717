#pragma once

#include "BenchIds.h"

#include <tvkfwk/gdi/DC.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/frames/MainFrames.h>
#include <tvkui/toolbar/ItemData.h>

#include <filesystem>
#include <vector>

/// The library, started with an empty configuration folder and a button for each command, and a main frame on the
/// screen whose handlers enable them all. It has no bars until the case loads some.
class BenchHost
{
public:
    BenchHost();
    ~BenchHost();
    BenchHost(const BenchHost&) = delete;
    BenchHost& operator=(const BenchHost&) = delete;

    /// How many different images the buttons show, one after another from the first of the common strip.
    static constexpr int IMAGE_COUNT = 20;

    CFrameWnd& Frame() const { return *m_pFrame; }
    WCustomizeMgr& CustomizeMgr() { return m_customizeMgr; }

private:
    std::filesystem::path m_folder;
    std::vector<ItemData> m_itemTable;
    WCustomizeMgr m_customizeMgr;
    CFrameWnd* m_pFrame = nullptr; ///< Goes with its window.
};

/// The least that a window can do to paint itself: it copies one bitmap.
class FloorWindow : public CWnd
{
public:
    FloorWindow(CWnd& parent, const CRect& rect);
    ~FloorWindow() override;

private:
    void OnPaint();
    DECLARE_MESSAGE_MAP()

    CBitmap m_picture;
    CDC m_memory;
};

/// Paints a window and its children anew, now.
void Repaint(HWND hWnd);
