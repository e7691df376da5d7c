// The computation module library: everything a module includes.
#pragma once

#include "modules/lib/codepage.h"
#include "modules/lib/export.h"
#include "modules/lib/files.h"
#include "modules/lib/format.h"
#include "modules/lib/geometry.h"
#include "modules/lib/listing.h"
#include "modules/lib/messages.h"
#include "modules/lib/readers.h"
#include "modules/lib/settings.h"
#include "modules/lib/splitters.h"
#include "modules/lib/state.h"
#include "modules/lib/text.h"
#include "modules/lib/textutil.h"
#include "modules/lib/units.h"
#include "modules/lib/writers.h"
