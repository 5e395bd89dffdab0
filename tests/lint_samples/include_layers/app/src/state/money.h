#pragma once
#include "api/api_exception.h"
