#pragma once
// The frame of the finance reference pages (categories, cash operation types): a page that
// scrolls, padded, with its content at most 960 px wide; and the small parts their forms share.

#include <QString>

#include <functional>

class QLabel;
class Strings;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Lays the page out and gives the column its parts go into, 16 px apart; it ends in a stretch,
// so parts go in with referenceAdd.
QVBoxLayout* referencePage(QWidget* page, const QString& scrollKey);
void referenceAdd(QVBoxLayout* column, QWidget* part, Qt::Alignment alignment = {});
// The page's note, at most 560 px wide, in a row that measures its height at that width.
QWidget* referenceNote(QLabel* note);
// After a part's height for its width changed (a painted list given new rows): the layouts
// above it drop the heights they kept, up to the page that scrolls.
void referenceRelayout(QWidget* part);
// A field's muted caption over it.
QLabel* fieldCaption(const QString& text);
// The same, read from the catalogue again when the language changes.
QLabel* fieldCaption(std::function<QString(const Strings&)> text);
// A filter chip: a checkable button whose owner sets whether it is chosen.
