#pragma once
// The places the search offers, from the rights and sections of this moment: every listed
// section (the hidden ones too), the stock documents and the sections' own pages.

#include "ui/shell/search/search.h"

#include <QList>

class BusinessController;
class Strings;

QList<SearchEntry> searchPlaces(BusinessController& controller, const Strings& strings);
