#pragma once
// How a recent place reads in lists: a document by its kind and number, a found record by its
// section and name, a page by its section and page.

#include <QString>

class Strings;
struct RecentEntry;

QString recentPlaceLabel(const Strings& strings, const RecentEntry& place);
