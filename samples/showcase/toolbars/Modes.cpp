/*
 * Counts the active page's selected shapes and turns 0, 1 or more into mode 200, 201 or 202; no
 * active page counts as 0.
 */
#include "Modes.h"

#include "page/PageDocument.h"
#include "ToolBarIds.h"

ShowcaseCustomizeMgr::ShowcaseCustomizeMgr()
{
    RegisterApplicationModes(IDS_MODE_PAGE, IDS_MODE_SHAPES);
}

UINT ShowcaseCustomizeMgr::GetCurrentApplicationMode()
{
    const PageDocument* pPage = PageDocument::Active();
    const int nSelected = pPage ? pPage->CountSelected() : 0;
    if (nSelected == 0)
        return IDS_MODE_PAGE;
    return nSelected == 1 ? IDS_MODE_SHAPE : IDS_MODE_SHAPES;
}
