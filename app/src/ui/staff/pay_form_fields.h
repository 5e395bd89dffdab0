#pragma once
// The small parts the pay dialogs are made of: a caption, a muted note, a text field that hands
// each edit to the dialog, and the check of a typed rate.

#include "ui/common/form_dialog.h"
#include "ui/common/worded_part.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

class FitSegmentedButton;
class QLabel;
class QLineEdit;
class Strings;
class TabroListRow;
struct TabroListRowParams;

// A rate as typed (spaces dropped, a comma for the point, at most two decimals), normalised; none
// for anything else. A rate is never below zero; zero is a rate.
std::optional<QString> rateAmount(const QString& typed);
// Blank after trimming.
bool blank(const QString& text);

QLabel* payCaption(const QString& text, const QString& key = {});
// Small text in the secondary colour, wrapping.
QLabel* payNote(const QString& text, const QString& key = {}, double pixelSize = 13);
// The field under its caption, 4 apart.
QWidget* payLabelled(const QString& label, QWidget* field);
// The same three, their text read from the catalogue again on each language change.
QLabel* payCaption(std::function<QString(const Strings&)> text, const QString& key = {});
QLabel* payNote(std::function<QString(const Strings&)> text, const QString& key = {}, double pixelSize = 13);
QWidget* payLabelled(std::function<QString(const Strings&)> label, QWidget* field);
// A line field under the key; every edit reaches the dialog through edit and then set.
QLineEdit* payField(const QString& key, const QString& value, const FormEdit& edit,
                    std::function<void(const QString&)> set, bool numeric = false);

// The kind of a rate as a one-of choice (kind, label) under the key, each segment keyed
// key + "-" + its kind; a choice reaches the dialog through edit and then set.
FitSegmentedButton* kindChoice(const QString& key, const QList<QPair<QString, QString>>& kinds, const QString& selected,
                               const FormEdit& edit, std::function<void(const QString&)> set);

// A list row made from parameters in the language of the moment; a new language sets its title,
// subtitle and value again.
TabroListRow* wordedRow(QWidget* owner, std::function<TabroListRowParams(const Strings&)> make);
