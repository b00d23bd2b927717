#pragma once

#include <tvkfwk/strings/String.h>
#include <tvkui/Export.h>

/// Reads a command's texts from the string resource that has the command's ID. The string has one of two forms:
///
///     "Opens a document\nOpen\nOpen"                  status-bar text, tooltip, button text
///     "\001SB Opens a document\001TT Open\001TT2 More"   entries with a key and, optionally, an index
///
/// With an index, the plain form gives its line of that number, counted from 1. A missing text comes back empty.
/// A host with another convention derives from this class and hands its object to TVKUIInit.
class TVKUI_API WCmdStringParser
{
public:
    static constexpr int kNoIndex = -1;

    virtual ~WCmdStringParser() = default;

    virtual void GetStatusBarText(UINT nID, CString& strText, int nIndex = kNoIndex);
    virtual void GetToolTipText(UINT nID, CString& strText, int nIndex = kNoIndex);
    virtual void GetMenuTipText(UINT nID, CString& strText, int nIndex = kNoIndex);
    virtual void GetButtonText(UINT nID, CString& strText);

protected:
    enum TextKind : UINT
    {
        kStatusBarText = 1, ///< Key "SB"; also serves as the menu tip.
        kToolTipText = 2,   ///< Key "TT".
        kButtonText = 3,    ///< Key "BT".
        kMenuTipText = 4,   ///< Key "MT", for derived classes; the plain form has none.
    };

    void GetString(UINT nID, UINT nKind, CString& strText, int nIndex) const;

    /// Takes the text up to the next separator off the front of `strRest`, passing over one leading separator.
    static CString ExtractNextString(CString& strRest, char chSeparator);

    char m_chMarker = '\x01'; ///< Begins each entry of the tagged form.

private:
    static CString FindPlainText(const CString& strFields, UINT nKind);
    CString FindTaggedText(CString strEntries, UINT nKind, int nIndex) const;
};
