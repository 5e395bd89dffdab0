#pragma once
// The words the page frame shows for a failure: in a message, in a save bar, in a load panel.

#include "api/api_exception.h"

#include <QString>

#include <exception>

class Strings;

// What a page's load-failure panel says: a 403 is the missing right to the section, anything
// else its errorMessage.
QString loadFailure(std::exception_ptr error, const Strings& strings);
