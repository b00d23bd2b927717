/*
 * Converts between menus and their word notation in both directions. MenuFileBody turns words into
 * the bytes of a menu file. Describe calls DescribeItem for each position, which calls Describe
 * again for a popup that has items, so nesting is handled by recursion.
 */
#include "MenuNotation.h"

#include <sstream>
#include <tvkui/core.h>

namespace
{
std::string DescribeItem(HMENU hMenu, int nPosition)
{
    const std::string text = GetMenuItemText(hMenu, nPosition).GetString();
    // Popups are dealt with first, since GetMenuItemID returns -1 for them.
    if (const HMENU hPopup = GetSubMenu(hMenu, nPosition))
        return text + "( " + (GetMenuItemCount(hPopup) > 0 ? Describe(hPopup) + " )" : ")");

    const UINT nID = GetMenuItemID(hMenu, nPosition);
    if (nID == 0)
        return "-";
    // Comes before the number test, as a dynamic ID could otherwise be shown as a number.
    if (TVKUIGetIDManager() && TVKUIGetIDManager()->IsAllocatedID(nID))
        return std::string("@") + TVKUIGetIDManager()->GetCmdNameFromID(nID);
    if (nID > 'z')
        return text + '=' + std::to_string(nID);
    // The text "B" with the ID 'b' gives "B=b".
    return text.starts_with(static_cast<char>(nID)) ? text : text + '=' + static_cast<char>(nID);
}
} // namespace

Bytes MenuFileBody(const std::string& words)
{
    Bytes body;
    std::istringstream stream(words);
    for (std::string word; stream >> word;)
    {
        if (word == ")")
            body.U16(0x0D);
        else if (word == "|")
            body.U16(0x0F);
        else if (word == "-")
            body.U16(0x0B).Text("--- Separator ---").U32(0);
        else if (word.ends_with('('))
            body.U16(0x0B).Text(word.substr(0, word.size() - 1)).U32(0);
        else if (word.starts_with('@'))
            body.U16(0x0B).Text(word.substr(1)).U32(0xFFFFFFFF).Text(word.substr(1)).Text("Scripts");
        else
            body.U16(0x0B).Text(word.substr(0, word.find('='))).U32(word.back());
    }
    // This mark ends the last bar.
    return body.U16(0x0D);
}

std::string Describe(HMENU hMenu)
{
    std::string words;
    for (int i = 0; i < GetMenuItemCount(hMenu); ++i)
        words += (i > 0 ? " " : "") + DescribeItem(hMenu, i);
    return words;
}
