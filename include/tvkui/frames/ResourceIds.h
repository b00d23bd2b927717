#pragma once

// The Close entry of a floating toolbar's system menu.
#define IDS_TAVIK_HIDE_TOOLBAR 21751

// What a multiple-document template is constructed with, to keep it from loading its own menu. A host leaves it unused.
#define IDR_TAVIK_NO_DOCUMENT_TYPE 22002
