#pragma once

// Menus written as words: "File( A - B ) Edit( @Tidy Zoom( ) )". A word that ends in "(" opens a popup, and "-" is a
// separator. "@Tidy" is that command of the category "Scripts". A single letter is a command whose ID is the letter's
// code; "X=x" has the text X and the ID of x.

#include "rig/Files.h"

#include <windows.h>

/// The body of a menu file. "|" stands between the main menu and the context menus.
Bytes MenuFileBody(const std::string& words);

/// A menu in the same words. An ID that is no letter is given as a number.
std::string Describe(HMENU hMenu);
