#pragma once
// The small pieces the delivery card and its sections are built of.

#include "state/delivery/dispatch_records.h"

#include <QDateTime>
#include <QString>

#include <optional>

class BoundTexts;
class QLabel;
class TextOf;
class QVBoxLayout;
class QWidget;
class TabroTheme;

namespace delivery_card_kit {

// The loaded delivery, or an empty one before it came.
const Delivery& orNone(const std::optional<Delivery>& delivery);
QVBoxLayout* column(QWidget* widget, int spacing = 12);
QWidget* panelOf(QWidget* child, const QString& title, const QString& key, QWidget* parent);
// A panel under a title that follows the language.
QWidget* panelOf(BoundTexts& texts, QWidget* child, const TextOf& title, const QString& key, QWidget* parent);
// A money text of the server in whole tenge; none when absent or not money.
std::optional<QString> tengeOf(const std::optional<QString>& amount);
// No amount at all counts as zero.
bool zeroAmount(const std::optional<QString>& amount);
// A small muted line that wraps.
QLabel* mutedLabel(const QString& text, QWidget* parent);
QLabel* mutedLabel(BoundTexts& texts, const TextOf& text, QWidget* parent);
// HH:MM of a server time in the computer's own zone; empty when it is no time.
QString branchTime(const std::optional<QDateTime>& at);

} // namespace delivery_card_kit
