#pragma once
// The frame of the finance reference pages (categories, cash operation types): a page that
// scrolls, padded, with its content at most 960 px wide; and the small parts their forms share.

#include <QString>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Lays the page out and gives the column its parts go into, 16 px apart.
QVBoxLayout* referencePage(QWidget* page, const QString& scrollKey);
// A field's muted caption over it.
QLabel* fieldCaption(const QString& text);
// A filter chip: a checkable button whose owner sets whether it is chosen.
QPushButton* filterChip(const QString& key, const QString& text, QWidget* parent = nullptr);
