#pragma once
// The mark of a section, a search hit or a page.

#include <QIcon>
#include <QString>

// A neutral mark for a section, by the name of its look.
QIcon sectionIcon(const QString& name);
