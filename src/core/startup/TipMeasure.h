#pragma once

/// Has the tip width measured again with the tip font as it is now, which a change of the system's fonts replaces.
void ForgetTipFontMeasure();
