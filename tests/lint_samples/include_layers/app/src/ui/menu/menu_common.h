#pragma once
#include "ui/common/page.h"
