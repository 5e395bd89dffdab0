#pragma once
// The text the page frame shows for a failure.

#include <QString>

#include <exception>

class Strings;

QString errorMessage(std::exception_ptr error, const Strings& strings);
