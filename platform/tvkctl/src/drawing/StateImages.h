#pragma once

#include "drawing/Picture.h"

#include <commctrl.h>
#include <span>

/// What a state bitmap draws from, in the system colours of the time it was made.
struct StateImages
{
    /// `picture` is in its final colours.
    explicit StateImages(Picture picture);

    /// The picture with its face colour transparent.
    Picture normal;

    /// Its darker pixels, in the shadow colour.
    Picture disabled;

    /// The bitmap that the picture was read from, if any.
    HGDIOBJ hSource = nullptr;
    bool bFromResource = false;
    UINT nColorGeneration;
};

/// Replaces colours as WStateBitmap::Initialize describes.
void MapColors(Picture& picture, std::span<const COLORMAP> colorMap);
