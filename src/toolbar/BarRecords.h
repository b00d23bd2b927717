#pragma once

#include <tvkui/toolbar/BarData.h>

#include <functional>
#include <memory>

using BarRecordSink = std::function<void(std::unique_ptr<WBarData>)>;

/// Reads the count and the bar records of a layout file in the version being read, and hands each over as soon as it
/// is complete. A record whose items were cut short is the last. Throws on damage.
void ReadBarRecords(CArchive& ar, WTavikToolBarManager* pManager, const BarRecordSink& take);
