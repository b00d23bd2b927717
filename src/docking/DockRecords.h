#pragma once

// The object records of the docking file, shared by the bars and the sheets that hold pages.

#include <memory>

class CArchive;
class WTavikDockObj;

namespace dockrecords
{
/// Writes the fields every object has, then the object's own data.
void Write(CArchive& ar, WTavikDockObj& obj);

/// Reads a record into a new object of the stored class, which has no window yet. Throws CArchiveException when the
/// class is unknown or makes no dock object, or a field has a value the format does not allow.
std::unique_ptr<WTavikDockObj> Read(CArchive& ar);
} // namespace dockrecords
