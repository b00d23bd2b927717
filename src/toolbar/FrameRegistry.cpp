/*
 * Keeps the frames' records in one shared list, which owns them and finds them by comparing frame
 * pointers.
 */
#include "toolbar/FrameRegistry.h"

#include <algorithm>

FrameRegistry& FrameRegistry::Shared()
{
    static FrameRegistry registry;
    return registry;
}

BarInstanceData* FrameRegistry::Find(const CWnd* pFrame) const
{
    const auto found = std::ranges::find(m_ToolBarData, pFrame, &Entry::pFrame);
    return found == m_ToolBarData.end() ? nullptr : found->pData.get();
}

void FrameRegistry::Enter(CWnd* pFrame, std::unique_ptr<BarInstanceData> pData)
{
    // Dropping the old entry first keeps one entry per frame, so Find may stop at its first match.
    // A frame entered again moves to the end, and pointers to its former record become invalid.
    Remove(pFrame);
    m_ToolBarData.push_back({pFrame, std::move(pData)});
}

void FrameRegistry::Remove(const CWnd* pFrame)
{
    std::erase_if(m_ToolBarData, [pFrame](const Entry& entry) { return entry.pFrame == pFrame; });
}

std::vector<CWnd*> FrameRegistry::GetFrames() const
{
    std::vector<CWnd*> frames;
    for (const Entry& entry : m_ToolBarData)
        frames.push_back(entry.pFrame);
    return frames;
}
