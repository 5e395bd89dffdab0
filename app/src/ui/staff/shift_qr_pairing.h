#pragma once
// The pairing code of a check-in point just added or renewed: the devices area's pairing code
// dialog, which every device shares.

#include "ui/devices/device_pairing.h"
