#pragma once
// Small pieces the stock editors build their forms from: plain-text labels, holders that are
// emptied and filled again, field buttons and the day texts they send.

#include "ui/common/theme_inks.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QColor;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class StockTexts;

// A label of plain text (never markup) in the kit's font, with its key when given.
QLabel* styledLabel(QWidget* parent, const QString& text, double size, int weight, const QColor& color,
                    const QString& key = {});
// The same in an ink of the theme, coloured again on every change of theme.
QLabel* styledLabel(QWidget* parent, const QString& text, double size, int weight, ThemeInk ink,
                    const QString& key = {});
// The label, its text read from the function now and again on each change of language.
QLabel* followingText(QLabel* label, std::function<QString()> text);
// A column without margins whose widgets are replaced as a whole.
QWidget* holder(QWidget* parent, int spacing = 12);
// Empties a holder (its widgets go later: the press that changed it may sit in one) and fills it.
void refill(QWidget* holder, const QList<QWidget*>& widgets);
QPushButton* fieldButton(const QString& text, const QString& key);
QLineEdit* lineField(const QString& text, const QString& key, int maxLength);
// yyyy-MM-dd, the year padded to four digits.
QString isoDate(const QDate& day);
// The same month and day a year back; 29 February has none and becomes 28 February.
QDate yearBack(const QDate& day);
// The expiry day's button "lineExpiry": it reads the chosen day, or asks for one, and opens the
// date picker from 1 January of last year to 1 January five years ahead, at the day or today.
// A chosen day (yyyy-MM-dd) goes to set.
QPushButton* expiryButton(const StockTexts& texts, std::function<std::optional<QString>()> chosen,
                          std::function<void(const QString&)> set, std::function<QDate()> today);
