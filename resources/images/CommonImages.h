#pragma once

// Made from Common.icons by make-images.

/// The image index of each row of the strips.
enum
{
    kImageNew = 1000,
    kImageOpen = 1001,
    kImageSave = 1002,
    kImagePrint = 1003,
    kImageCut = 1004,
    kImageCopy = 1005,
    kImagePaste = 1006,
    kImageUndo = 1007,
    kImageRedo = 1008,
    kImageDelete = 1009,
    kImageFind = 1010,
    kImageHelp = 1011,
    kImageCustomize = 1012,
    kImageToolbars = 1013,
    kImageZoomIn = 1014,
    kImageZoomOut = 1015,
    kImageBold = 1016,
    kImageItalic = 1017,
    kImageUnderline = 1018,
    kImageProperties = 1019,
    kImageClose = 1020,
    kImageLaunch = 1021,
    kImageFirstPresets = 1022,
    kImageSecondPresets = 1023,
    kImageThirdPresets = 1024,
    kImageFourthPresets = 1025,
};
