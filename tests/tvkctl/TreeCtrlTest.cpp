/*
 * Drives a live WTreeCtrl inside a host window and checks the result in its items, on the screen
 * and in the messages it handles. The fixture builds the same small tree before each test, and the
 * tests read its shape back as indented lines. Input goes through `user`, which clicks, drags and
 * presses keys, while Start runs a call that stays busy as long as its menu is open. The dragging
 * test at the end adds two trees of its own, one to drag from and one to drop on.
 */
#include "ControlTest.h"

#include <tvkctl/drawing/Selection.h>
#include <tvkfwk/menus/Menu.h>

using testing::ElementsAre;

namespace
{
// The dragging test gives its trees the next two numbers, so those must stay free among the host's
// children.
constexpr UINT TREE_ID = 77;
constexpr UINT CMD_PICKED = 0x9001;

/// A tree that keeps the commands of its context menu.
class RecordingTree : public WTreeCtrl
{
public:
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The high word holds the notification code, so only the low word is kept; a command
        // expected here must fit in 16 bits.
        commands.push_back(LOWORD(wParam));
        return WTreeCtrl::OnCommand(wParam, lParam);
    }
};

class TreeControl : public ControlTest
{
protected:
    TreeControl()
    {
        tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                    CRect(10, 10, 300, 320), &host, TREE_ID);
        // A, with a1 and a2 (which holds a21); B.
        hA = Add("A", TVI_ROOT);
        ha1 = Add("a1", hA);
        ha2 = Add("a2", hA);
        ha21 = Add("a21", ha2);
        hB = Add("B", TVI_ROOT);
        Settle();
    }

    // Appends an item as the last child of its parent and numbers its data from 1 in call order: A
    // is 1, a1 is 2, a2 is 3, a21 is 4 and B is 5. Tests look for these numbers, so the order of
    // the constructor's calls matters.
    HTREEITEM Add(const char* pszText, HTREEITEM hParent)
    {
        TVINSERTSTRUCT insert{};
        insert.hParent = hParent;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM;
        insert.item.pszText = const_cast<char*>(pszText);
        insert.item.lParam = static_cast<LPARAM>(++nextData);
        return tree.InsertTreeItem(kTreeInsertPlain, insert, 0);
    }

    // Gives one string per item, indented by one space per ancestor, so a21 below a2 below A reads
    // "  a21". Children of collapsed items are expected in the list too.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (HTREEITEM hItem = tree.GetRootItem(); hItem; hItem = tree.GetNextTreeItem(hItem))
        {
            std::string indent;
            for (HTREEITEM hUp = tree.GetParentItem(hItem); hUp; hUp = tree.GetParentItem(hUp))
                indent += " ";
            CString strText;
            tree.GetTreeItemText(hItem, strText);
            lines.push_back(indent + strText.GetString());
        }
        return lines;
    }

    // Returns the centre of the item's text in screen coordinates. The item is brought into view
    // first, because GetItemRect fails for one hidden under a collapsed parent. That may expand or
    // scroll the tree, so points taken earlier can become outdated.
    CPoint PointOf(HTREEITEM hItem)
    {
        tree.EnsureVisible(hItem);
        CRect rect;
        tree.GetItemRect(hItem, &rect, TRUE);
        return ClientOnScreen(tree, rect).CenterPoint();
    }

    RecordingTree tree;
    HTREEITEM hA, ha1, ha2, ha21, hB;
    int nextData = 0;
};
} // namespace

TEST_F(TreeControl, WalksInTreeOrderAndFindsByDataAndWholeText)
{
    EXPECT_THAT(Lines(), ElementsAre("A", " a1", " a2", "  a21", "B"));
    // Far longer than the 260 characters of a common fixed buffer, so a shortened text would show
    // in both the length and the search.
    const std::string strLong(700, 'x');
    const HTREEITEM hLong = Add(strLong.c_str(), hB);
    CString strText;
    tree.GetTreeItemText(hLong, strText);
    EXPECT_EQ(strText.GetLength(), 700);
    EXPECT_EQ(tree.FindItemByText(strLong.c_str()), hLong);
    EXPECT_EQ(tree.FindItemByData(4), ha21);
    EXPECT_EQ(tree.FindItemByData(99), nullptr);
}

TEST_F(TreeControl, MovesAndCopiesWholeBranchesButNotIntoThemselves)
{
    EXPECT_NE(tree.CopyBranch(ha2, hB, TVI_LAST), nullptr);
    EXPECT_THAT(Lines(), ElementsAre("A", " a1", " a2", "  a21", "B", " a2", "  a21"));
    // B's first child is the copied a2, whose first child is the copied a21; from here on two
    // items carry the data 4.
    EXPECT_EQ(tree.GetItemData(tree.GetChildItem(tree.GetChildItem(hB))), 4u) << "the copies keep their data";

    // a21 lies inside A, so this move would hang the branch below itself. It must fail and leave A
    // whole, which the next move relies on.
    EXPECT_EQ(tree.MoveBranch(hA, ha21, TVI_LAST), nullptr);
    const HTREEITEM hMoved = tree.MoveBranch(hA, nullptr, hB);
    ASSERT_NE(hMoved, nullptr);
    EXPECT_THAT(Lines(), ElementsAre("B", " a2", "  a21", "A", " a1", " a2", "  a21"));

    // Without a parent, a branch goes beside the item it is to follow.
    ASSERT_NE(tree.MoveBranch(tree.FindItemByText("a1"), nullptr, tree.GetChildItem(hB)), nullptr);
    EXPECT_THAT(Lines(), ElementsAre("B", " a2", "  a21", " a1", "A", " a2", "  a21"));
}

TEST_F(TreeControl, InsertingCanSelectAndExpand)
{
    TVINSERTSTRUCT insert{};
    insert.hParent = ha2;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<char*>("a22");
    const HTREEITEM hNew = tree.InsertTreeItem(kTreeInsertSelect | kTreeInsertExpand, insert, 0);
    EXPECT_EQ(tree.GetSelectedItem(), hNew);
    // Expanding concerns the parent, as the new item has no children. GetItemState may return
    // other bits as well, hence the second mask.
    EXPECT_TRUE(tree.GetItemState(ha2, TVIS_EXPANDED) & TVIS_EXPANDED);
}

TEST_F(TreeControl, AnItemInsertedWithChildrenToComeHasAButtonWhileItHasChildren)
{
    TVINSERTSTRUCT insert{};
    insert.hParent = hB;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<char*>("b1");
    const HTREEITEM hb1 = tree.InsertTreeItem(kTreeInsertPlain, insert, 0);
    insert.hParent = TVI_ROOT;
    insert.item.pszText = const_cast<char*>("C");
    // Announces children with the last argument but inserts none, so the button has to follow the
    // real children, not the number given.
    const HTREEITEM hC = tree.InsertTreeItem(kTreeInsertPlain, insert, 3);

    // What the control is told when it asks for an item's children, as a system's tree does for such an item.
    const auto answer = [&](HTREEITEM hItem) {
        NMTVDISPINFO info{};
        info.hdr = {tree.m_hWnd, TREE_ID, TVN_GETDISPINFO};
        info.item.mask = TVIF_CHILDREN | TVIF_HANDLE;
        info.item.hItem = hItem;
        // Starts as the callback value, which is neither 0 nor 1, so a notification that nobody
        // answers cannot pass for an answer.
        info.item.cChildren = I_CHILDRENCALLBACK;
        host.SendMessage(WM_NOTIFY, TREE_ID, reinterpret_cast<LPARAM>(&info));
        return info.item.cChildren;
    };
    EXPECT_EQ(answer(hC), 0) << "no children yet";
    EXPECT_EQ(answer(hB), 1);
    tree.DeleteItem(hb1);
    EXPECT_EQ(answer(hB), 0) << "the last child is gone";
}

TEST_F(TreeControl, TheContextMenuConcernsTheItemUnderTheMouseOrTheCaretItem)
{
    tree.Expand(hA, TVE_EXPAND);
    // The caret item differs from the item clicked below, so the result shows which of the two the
    // menu was opened for.
    tree.SelectItem(hB);
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, CMD_PICKED, "Pick");

    HTREEITEM hConcerned = nullptr;
    // hConcerned is written when the call returns, after the menu has closed, so it is checked
    // only after the click.
    Start([&] { hConcerned = tree.InvokeTreeContextMenu(menu, PointOf(ha1)); });
    EXPECT_EQ(tree.GetDropHilightItem(), ha1) << "marked while the menu is open";
    user.Click(MenuEntry("Pick"));
    EXPECT_EQ(hConcerned, ha1);
    EXPECT_EQ(tree.GetItemState(ha1, TVIS_DROPHILITED), 0u);
    EXPECT_THAT(tree.commands, ElementsAre(CMD_PICKED));

    // Windows passes -1, -1 when a context menu is asked for by keyboard; the caret item then
    // stands in for the mouse position.
    Start([&] { hConcerned = tree.InvokeTreeContextMenu(menu, {-1, -1}); });
    const CPoint ptEntry = MenuEntry("Pick");
    EXPECT_GT(ptEntry.y, PointOf(hB).y) << "below the caret item";
    user.Key(VK_ESCAPE);
    EXPECT_EQ(hConcerned, hB);
    EXPECT_THAT(tree.commands, ElementsAre(CMD_PICKED));
}

TEST_F(TreeControl, LooksDisabledWhileItIs)
{
    // 60 pixels right of the centre of the one-letter label lies empty background, so no text
    // colour is sampled.
    const COLORREF enabled = ScreenPixel(PointOf(hB) + CPoint(60, 0));
    tree.EnableWindow(FALSE);
    Settle();
    EXPECT_EQ(ScreenPixel(PointOf(hB) + CPoint(60, 0)), GetSysColor(COLOR_BTNFACE));
    tree.EnableWindow(TRUE);
    Settle();
    EXPECT_EQ(ScreenPixel(PointOf(hB) + CPoint(60, 0)), enabled);
}

TEST_F(TreeControl, TheSelectionStaysMarkedWhileAnotherWindowHasTheFocus)
{
    tree.SelectItem(hB);
    // The selection would disappear here without TVS_SHOWSELALWAYS, which the fixture sets.
    host.SetFocus();
    CRect label;
    tree.GetItemRect(hB, &label, TRUE);
    const CPoint background = ClientOnScreen(tree, label).TopLeft() + CSize(1, 1);
    EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(background) == UnfocusedSelectionColour(); }))
        << std::hex << ScreenPixel(background);
}

TEST_F(TreeControl, TheLabelEditorKeepsEnterInsideADialog)
{
    // Labels can be edited only with this style, and the tree must have the focus before EditLabel
    // is called.
    tree.ModifyStyle(0, TVS_EDITLABELS);
    tree.SetFocus();
    tree.EditLabel(hB);
    CWnd* pEdit = WTreeEdit::Attach(tree);
    ASSERT_NE(pEdit, nullptr);
    // The dialog manager asks this before it handles Enter or Escape itself; with this flag the
    // keys go to the editor.
    EXPECT_TRUE(pEdit->SendMessage(WM_GETDLGCODE) & DLGC_WANTALLKEYS);
    EXPECT_EQ(WTreeEdit::Attach(tree), pEdit) << "wrapped once";
    user.Key(VK_ESCAPE);
    EXPECT_EQ(tree.GetEditControl(), nullptr);
}

namespace
{
const CLIPFORMAT cfBranch = static_cast<CLIPFORMAT>(::RegisterClipboardFormat("Tree Test Branch"));

/// Items of this tree may be dragged onto items of another, except onto "a21".
class DraggingTree : public RecordingTree
{
public:
    HTREEITEM hDragged = nullptr;
    // Means that no drag has ended yet. Zero would not do, because it is DROPEFFECT_NONE, the
    // result of a refused drag.
    DWORD dwEnded = ~DWORD{0};
    HTREEITEM hDroppedOn = nullptr;

    BOOL OnDragBegin(HTREEITEM hItem, COleDataSource*& pSource, DWORD& dwEffects, WDragSourceManager*&) override
    {
        // The content is never read; the target only asks whether the format is present.
        static const BYTE mark[] = {1};
        pSource->CacheBytes(cfBranch, mark);
        dwEffects = DROPEFFECT_MOVE;
        hDragged = hItem;
        return TRUE;
    }

    void OnDragEnd(HTREEITEM, DWORD dwEffect, const WDragSourceManager&) override { dwEnded = dwEffect; }

    DROPEFFECT DropHitTest(HTREEITEM hOver) override
    {
        CString strText;
        GetTreeItemText(hOver, strText);
        return hOver && strText != "a21" ? DROPEFFECT_MOVE : DROPEFFECT_NONE;
    }

protected:
    BOOL IsDataAcceptable(COleDataObject* pData) override { return pData->IsDataAvailable(cfBranch); }

    BOOL OnDrop(COleDataObject*, DROPEFFECT, CPoint point) override
    {
        hDroppedOn = HitTest(point);
        // The base class gets no data and no effect, but is still called so that it can finish the
        // drop; the test expects the item's mark to be gone afterwards.
        WTreeCtrl::OnDrop(nullptr, DROPEFFECT_NONE, point);
        return TRUE;
    }
};
} // namespace

TEST_F(TreeControl, ItemsAreDraggedOntoTheItemsThatTakeThem)
{
    DraggingTree source;
    DraggingTree target;
    source.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(310, 10, 480, 160), &host, TREE_ID + 1);
    target.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(310, 170, 480, 320), &host, TREE_ID + 2);
    TVINSERTSTRUCT insert{};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    const auto add = [&](WTreeCtrl& tree, const char* pszText) {
        insert.item.pszText = const_cast<char*>(pszText);
        return tree.InsertTreeItem(kTreeInsertPlain, insert, 0);
    };
    const HTREEITEM hGoing = add(source, "going");
    const HTREEITEM hTaker = add(target, "taker");
    add(target, "a21");
    // Registering needs an existing window, so it follows Create. Only this tree takes drops.
    target.Register(&target);
    Settle();

    const auto centreOf = [](WTreeCtrl& tree, HTREEITEM hItem) {
        CRect rect;
        tree.GetItemRect(hItem, &rect, TRUE);
        return ClientOnScreen(tree, rect).CenterPoint();
    };
    user.Drag(centreOf(source, hGoing), centreOf(target, hTaker));
    ASSERT_TRUE(WaitUntil([&] { return source.dwEnded != ~DWORD{0}; }));
    EXPECT_EQ(source.hDragged, hGoing);
    EXPECT_EQ(source.dwEnded, DROPEFFECT_MOVE);
    EXPECT_EQ(target.hDroppedOn, hTaker);
    EXPECT_EQ(target.GetItemState(hTaker, TVIS_DROPHILITED), 0u) << "the mark goes with the drop";

    // Without this reset the next wait would end at once with the first drag's result. The item is
    // still in the source, since OnDragEnd merely records the effect.
    source.dwEnded = ~DWORD{0};
    user.Drag(centreOf(source, hGoing), centreOf(target, target.FindItemByText("a21")));
    ASSERT_TRUE(WaitUntil([&] { return source.dwEnded != ~DWORD{0}; }));
    EXPECT_EQ(source.dwEnded, DROPEFFECT_NONE);
}
