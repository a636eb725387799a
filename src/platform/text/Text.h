#pragma once

// Text in records and files is Windows-1252 bytes in std::string; QString
// appears only where a widget needs it. This header gathers the whole text
// layer.

#include "platform/text/Ansi.h"
#include "platform/text/DateText.h"
#include "platform/text/Format.h"
#include "platform/text/NumberEntry.h"
