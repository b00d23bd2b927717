#include "rig/UiTest.h"

#include <tvkfwk/framework.h>

namespace
{
constexpr DWORD visibleChild = WS_CHILD | WS_VISIBLE;
constexpr CRect place(0, 0, 200, 100);
constexpr COLORREF ownColour = RGB(255, 0, 0);
constexpr COLORREF parentsColour = RGB(0, 0, 255);

class PaintingParent : public CWnd
{
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const auto* pDraw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        if (message != WM_DRAWITEM)
            return CWnd::WindowProc(message, wParam, lParam);
        if (!CWnd::WindowProc(message, wParam, lParam))
            CDC::FromHandle(pDraw->hDC)->FillSolidRect(&pDraw->rcItem, parentsColour);
        return TRUE;
    }
};

class PaintingButton : public CButton
{
    void DrawItem(DRAWITEMSTRUCT* pDraw) override
    {
        CDC::FromHandle(pDraw->hDC)->FillSolidRect(&pDraw->rcItem, ownColour);
    }
};

class Controls : public UiTest
{
protected:
    Controls() { parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(100, 100, 500, 400), nullptr, 0); }

    PaintingParent parent;
};
} // namespace

TEST_F(Controls, ItemsKeepLongTextsAndPointerWideData)
{
    const CString text('x', 700);
    const DWORD_PTR data = 0x123456789ABC;

    CListBox box;
    ASSERT_TRUE(box.Create(visibleChild, place, &parent, 1));
    box.SetItemData(box.AddString(text), data);
    EXPECT_EQ(box.GetText(0), text);
    EXPECT_EQ(box.GetText(1), "");
    EXPECT_EQ(box.GetItemData(0), data);

    CComboBox combo;
    ASSERT_TRUE(combo.Create(visibleChild | CBS_DROPDOWNLIST, place, &parent, 2));
    EXPECT_EQ(combo.GetLBText(combo.AddString(text)), text);

    CListCtrl list;
    ASSERT_TRUE(list.Create(visibleChild | LVS_LIST, place, &parent, 3));
    list.SetItemData(list.InsertItem(0, text), data);
    EXPECT_EQ(list.GetItemText(0, 0), text);
    EXPECT_EQ(list.GetItemData(0), data);

    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(visibleChild, place, &parent, 4));
    const HTREEITEM hItem = tree.InsertItem(text);
    tree.SetItemData(hItem, data);
    EXPECT_EQ(tree.GetItemText(hItem), text);
    EXPECT_EQ(tree.GetItemData(hItem), data);
}

TEST_F(Controls, AClickWithinATreeItemsRectangleSelectsIt)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(visibleChild, place, &parent, 1));
    tree.InsertItem("First");
    const HTREEITEM hSecond = tree.InsertItem("Second");
    Show(parent);

    CRect label;
    ASSERT_TRUE(tree.GetItemRect(hSecond, &label, TRUE));
    EXPECT_EQ(tree.HitTest(label.CenterPoint()), hSecond);
    user.Click(PointIn(tree, label.CenterPoint()));
    EXPECT_EQ(tree.GetSelectedItem(), hSecond);
}

TEST_F(Controls, AnOwnerDrawnControlPaintsItselfOrLeavesItToItsParent)
{
    PaintingButton painting;
    CButton plain;
    ASSERT_TRUE(painting.Create("", visibleChild | BS_OWNERDRAW, place, &parent, 1));
    ASSERT_TRUE(plain.Create("", visibleChild | BS_OWNERDRAW, place + CSize(0, 100), &parent, 2));
    Show(parent);
    EXPECT_EQ(ScreenPixel(CentreOf(painting)), ownColour);
    EXPECT_EQ(ScreenPixel(CentreOf(plain)), parentsColour);
}
