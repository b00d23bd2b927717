#pragma once

#include <tvkfwk/collections/Map.h>
#include <tvkui/shortcuts/KeySequence.h>

#include <memory>

class CArchive;
class WSCKCmdMap;
class WSCKManager;
class WSCKTree;
class WShortcutKey;

/// Which shortcuts a look-up sees.
enum SCKLookupMode
{
    SCK_MODE_ALL = 0,
    SCK_MODE_IN_PLACE = 1, ///< Those of container commands count as free: the in-place accelerators serve them.
};

/// What a table makes of a key sequence.
enum SCKLookupResult
{
    SCK_TAKEN = 0,  ///< A shortcut equals the sequence or begins it.
    SCK_PREFIX = 1, ///< The sequence is the beginning of longer shortcuts.
    SCK_FREE = 2,
};

/// A node of a shortcut table, which is a trie of strokes: the root (WSCKTree) is the empty sequence, an inner node
/// the beginning of longer shortcuts, a leaf (WShortcutKey) one shortcut. A node owns its children. Every change
/// marks the table's manager modified.
class TVKUI_API WSCKTreeNode
{
public:
    /// No shortcut is longer than this, and a file that nests deeper is damaged.
    static constexpr int MaxStrokes = 256;

    virtual ~WSCKTreeNode();
    WSCKTreeNode(const WSCKTreeNode&) = delete;
    WSCKTreeNode& operator=(const WSCKTreeNode&) = delete;

    BOOL IsShortcutKey() const { return m_nCommand != 0; }
    BOOL IsRoot() const { return m_pParent == nullptr; }
    BOOL IsContainerShortcut() const { return m_bContainer; }
    WSCKTreeNode* GetParent() const { return m_pParent; }
    const WKeyStroke& GetKeyStroke() const { return m_stroke; }

    /// 0 unless the node is a leaf.
    UINT GetCommandID() const { return m_nCommand; }

    WSCKTree* GetTree();
    const WSCKTree* GetTree() const;
    WSCKCmdMap* GetCmdMap();
    WSCKManager* GetManager() const;

    BOOL HasChildren() const { return GetChildCount() > 0; }
    int GetChildCount() const;
    WSCKTreeNode* FindChild(const WKeyStroke& stroke) const;
    POSITION GetFirstChildPosition() const;
    void GetNextChild(POSITION& pos, WKeyStroke& stroke, WSCKTreeNode*& pChild) const;

    /// How many shortcuts below the node are not those of container commands.
    int GetOrdinaryShortcutCount() const { return m_nLeaves - m_nContainerLeaves; }

    /// Adds an inner node (command 0) or a shortcut; for kDynamicCommandID the names give the command.
    /// Adds nothing and returns nullptr below a leaf, for a stroke that is there, and when no dynamic ID is left.
    WSCKTreeNode* AddChildNode(const WKeyStroke& stroke, UINT nCommand, const CString& strCategory,
                               const CString& strName);
    WSCKTreeNode* AddChild(const WKeyStroke& stroke, UINT nCommand);
    WSCKTreeNode* AddDynamicChild(const WKeyStroke& stroke, const CString& strCategory, const CString& strName);

    /// With `bPrune` the inner nodes left empty go too, this one among them. Always TRUE.
    BOOL RemoveChild(const WKeyStroke& stroke, BOOL bPrune);
    void DeleteAllChildren();

    /// `*pCommand`, when given, receives the command of a sequence that is taken.
    SCKLookupResult Lookup(const WKeySequence* pSequence, int nMode, UINT* pCommand) const;

    /// FALSE, and nothing changes, unless the sequence is free, is not too long, and the command has an ID or can be
    /// given one.
    BOOL InsertSequence(const WKeySequence* pSequence, UINT nCommand, const CString& strCategory,
                        const CString& strName);

    /// Removes the shortcut that equals the sequence or begins it, if there is one. Always TRUE.
    BOOL RemoveSequence(const WKeySequence* pSequence);

    /// Writes the children, or adds those that the archive holds, with their commands upgraded from
    /// `nLayoutVersion`. Throws on damage. FALSE, doing nothing, on a leaf.
    BOOL Serialize(CArchive& ar, UINT nLayoutVersion);

protected:
    using ChildMap = CMapOf<UINT, std::unique_ptr<WSCKTreeNode>>;

    explicit WSCKTreeNode(UINT nCommand = 0);

    /// Makes `m_pChildren`, for the first child.
    virtual void CreateChildMap();

    std::unique_ptr<ChildMap> m_pChildren; ///< By key word; absent while there are no children.

private:
    static std::unique_ptr<WSCKTreeNode> MakeNode(UINT nCommand, const CString& strCategory, const CString& strName);
    WSCKTreeNode* Attach(const WKeyStroke& stroke, std::unique_ptr<WSCKTreeNode> pChild);
    void Detach(WSCKTreeNode& child);
    void CountLeaf(const WSCKTreeNode& leaf, int nChange);
    void MarkModified();
    WSCKTreeNode* Descend(const WKeySequence& sequence) const;
    void WriteChildren(CArchive& ar);
    void ReadChildren(CArchive& ar, UINT nLayoutVersion);
    void ReadShortcut(CArchive& ar, const WKeyStroke& stroke, UINT nLayoutVersion);
    void ReadInnerNode(CArchive& ar, const WKeyStroke& stroke, UINT nLayoutVersion);

    WSCKTreeNode* m_pParent = nullptr;
    WKeyStroke m_stroke;
    const UINT m_nCommand;
    const BOOL m_bContainer;
    int m_nLeaves = 0;
    int m_nContainerLeaves = 0;
};

/// One shortcut: a leaf of a table. It lives until it is removed or the tables are loaded again.
class TVKUI_API WShortcutKey : public WSCKTreeNode
{
public:
    ~WShortcutKey() override;

    /// The text shown to the user, such as "Ctrl+K,C".
    void GetKeyText(CString& strText) const;
    void GetKeySequence(WKeySequence* pSequence) const;

    /// The ID of the shortcut's table, which is also that of the string with the table's name.
    UINT GetTableNameID() const;

    /// Deletes this object.
    void RemoveFromTree();

private:
    friend class WSCKTreeNode;

    explicit WShortcutKey(UINT nCommand);

    /// Takes a reference to the dynamic command's ID. The command ID is 0 when there was none to be had.
    WShortcutKey(const CString& strCategory, const CString& strName);

    const bool m_bHoldsDynamicID;
};
