#pragma once
// What the first-run steps and the network settings pages share: a named text field, a column
// of sections no wider than a form in the page's padding, a red message of a fixed text, and
// sections and fields whose texts follow the language.

#include "ui/common/bound_texts.h"

#include <QString>

#include <vector>

class QLineEdit;
class QVBoxLayout;
class QWidget;
class TabroFieldGroup;
class TabroFormSection;

QLineEdit* setupField(QWidget* parent, const QString& key, const QString& text = {});
// A scrolling column no wider than 720 within the page padding; its layout is given back to
// fill, with 16 between sections.
QWidget* setupColumn(QWidget* parent, QVBoxLayout** column);
// The red message of the page frame for a text of the page's own.
void showRedText(QWidget* context, const QString& text);

// A field's caption, and its note when it has one, bound as the group is made.
TabroFieldGroup* boundField(BoundTexts& texts, TextOf label, QWidget* child, TextOf note = {});
// A section's title, and its note when it has one, bound as the section is made.
TabroFormSection* boundSection(BoundTexts& texts, TextOf title, TextOf note, std::vector<QWidget*> fields);
