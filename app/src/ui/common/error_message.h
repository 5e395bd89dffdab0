#pragma once
// The words the page frame shows for a failure: in a message, in a save bar, in a load panel.

#include "api/api_exception.h"

#include <QString>

#include <exception>
#include <optional>

class Strings;

// What a page's load-failure panel says: a 403 is the missing right to the section, a lock-out
// its own text, any other refusal the program's own general server-error text; anything that
// is no refusal its errorMessage.
QString loadFailure(std::exception_ptr error, const Strings& strings);
// Whether the failure is the server refusing the user's rights (403).
bool refusedForRights(std::exception_ptr error);
// The server's own account of a refused load, for the panel's details: status and code, its
// message and the correlation id support asks for; none for anything that is no refusal.
std::optional<QString> loadFailureDetails(std::exception_ptr error);
