#include "PanelContent.h"

#include "page/PageDocument.h"

#include <array>

namespace panels
{
namespace
{
constexpr std::array<const char*, 5> kKindNames = {"Box", "Rounded box", "Ellipse", "Diamond", "Note"};
} // namespace

const char* KindName(const Shape& shape)
{
    return kKindNames[static_cast<size_t>(shape.kind)];
}

CString Describe(const Shape& shape)
{
    CString strText = shape.strText;
    const int nBreak = strText.FindOneOf("\r\n");
    if (nBreak >= 0)
        strText = strText.Left(nBreak) + "...";
    return strText.IsEmpty() ? CString(KindName(shape)) : CString::Formatted("%s: %s", KindName(shape), strText);
}

std::vector<CString> Summarise(const PageDocument& page)
{
    std::array<int, kKindNames.size()> counts{};
    for (const Shape& shape : page.GetShapes())
        ++counts[static_cast<size_t>(shape.kind)];
    std::vector<CString> lines;
    for (size_t i = 0; i < counts.size(); ++i)
    {
        if (counts[i])
            lines.push_back(CString::Formatted("%s: %d", kKindNames[i], counts[i]));
    }
    lines.push_back(
        CString::Formatted("Selected: %d of %d", page.CountSelected(), static_cast<int>(page.GetShapes().size())));
    return lines;
}

bool PageWatch::Changed()
{
    PageDocument* pPage = PageDocument::Active();
    const unsigned nRevision = pPage ? pPage->GetRevision() : 0;
    const bool bChanged = m_bFirst || pPage != m_pPage || nRevision != m_nRevision;
    m_bFirst = false;
    m_pPage = pPage;
    m_nRevision = nRevision;
    return bChanged;
}
} // namespace panels
