#pragma once
// Small pieces the guest card and its blocks share.

#include <QJsonObject>
#include <QString>

#include <functional>

class QColor;
class QLabel;
class QPushButton;
class QWidget;

namespace GuestCard {

// A member that is text, else the empty text.
QString textOf(const QJsonObject& object, const QString& key);
// A label of server or user text: shown as plain text, wrapped.
QLabel* label(QWidget* parent, const QString& text, double size, int weight, const QColor& color);
// A text button in the given colour.
QPushButton* textButton(const QString& text, const QString& key, const QColor& color,
                        std::function<void()> press);

} // namespace GuestCard
