#pragma once
#include "ui/shell/workplace.h"
