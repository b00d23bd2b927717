#pragma once

// What the panels show of the active page.

#include <tvkfwk/strings/String.h>

#include <vector>

class PageDocument;
struct Shape;

namespace panels
{
/// "Box", "Ellipse"... for a shape's kind.
const char* KindName(const Shape& shape);
/// A line of the shape list: its kind and its text's first line.
CString Describe(const Shape& shape);
/// A line for each kind on the page, with its count.
std::vector<CString> Summarise(const PageDocument& page);

/// Tells whether the active page, or what is on it, changed since the last call.
class PageWatch
{
public:
    /// True the first time, and whenever another page became active or the active one changed.
    bool Changed();
    PageDocument* Page() const { return m_pPage; }

private:
    PageDocument* m_pPage = nullptr;
    unsigned m_nRevision = 0;
    bool m_bFirst = true;
};
} // namespace panels
