#pragma once
// What the first-run steps and the network settings pages share: a named text field, a column
// of sections no wider than a form in the page's padding, and a red message of a fixed text.

#include <QString>

#include <vector>

class QLineEdit;
class QVBoxLayout;
class QWidget;

QLineEdit* setupField(QWidget* parent, const QString& key, const QString& text = {});
// A scrolling column no wider than 720 within the page padding; its layout is given back to
// fill, with 16 between sections.
QWidget* setupColumn(QWidget* parent, QVBoxLayout** column);
// The red message of the page frame for a text of the page's own.
void showRedText(QWidget* context, const QString& text);
