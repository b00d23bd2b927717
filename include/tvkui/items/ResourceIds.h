#pragma once

#define IDS_CANNOT_DROP_ON_TAB 22039
