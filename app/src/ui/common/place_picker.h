#pragma once
// The list in which the user picks where the views show data: the network, a city or a branch,
// with a search field when there are more than 8 places. It closes its dialog with the place.

#include "ui/common/view_bar.h"

#include <optional>

class QLayout;
class QLineEdit;
class QVBoxLayout;
class TabroRoute;

// A picker's head: its title in the large title style and a close button that dismisses it.
QLayout* pickerHead(QWidget* picker, const QString& title, TabroRoute* route, const QString& closeKey);

class PlacePicker : public TabroControl {
    Q_OBJECT
public:
    // A note, when given, stands under the title.
    PlacePicker(QList<PlaceChoice> choices, ViewPlace current, TabroRoute* route,
                std::optional<QString> note = std::nullopt, QWidget* parent = nullptr);
    QLineEdit* search() const { return _search; }
    // The rows listed for a query: all with their depth when it is empty, else the matches at 0.
    static QList<PlaceChoice> listed(const QList<PlaceChoice>& choices, const QString& query);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();
    QList<PlaceChoice> _choices;
    ViewPlace _current;
    TabroRoute* _route;
    QLineEdit* _search = nullptr;
    QVBoxLayout* _rows;
};
