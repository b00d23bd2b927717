#pragma once

#include <tvkui/toolbar/BarInstanceData.h>

#include <memory>
#include <vector>

class CWnd;

/// The frames that have toolbars, each with its record. A frame is only a key here: it may be gone already.
class FrameRegistry
{
public:
    static FrameRegistry& Shared();

    BarInstanceData* Find(const CWnd* pFrame) const;
    void Enter(CWnd* pFrame, std::unique_ptr<BarInstanceData> pData);
    void Remove(const CWnd* pFrame);

    /// In the order in which they were entered.
    std::vector<CWnd*> GetFrames() const;

private:
    struct Entry
    {
        CWnd* pFrame;
        std::unique_ptr<BarInstanceData> pData;
    };

    std::vector<Entry> m_ToolBarData;
};
