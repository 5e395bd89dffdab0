#pragma once
// The frame the integrations tabs share: a page of one column that scrolls, padded as every
// page, and F5 as the desktop's pull-to-refresh.

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class IntegrationCardList;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QVBoxLayout;
class QWidget;

namespace integrations {

QVBoxLayout* columnOf(QWidget* w, int spacing = 12);
// A thin running bar while something loads.
QProgressBar* loadingLine(const QString& key);
// Puts the page into the tab as its scrolling content; refresh runs on F5.
void scrollingTab(QWidget* tab, QWidget* page, const QString& key, std::function<void()> refresh);

// A list tab's parts: a row of status chips, a line under them, the loading bar, the text for
// an empty list and the painted cards, at most 960 wide.
struct FilteredList {
    QHBoxLayout* chips;
    QLabel* caption;
    QProgressBar* progress;
    QLabel* none;
    IntegrationCardList* list;
};
struct FilteredListKeys {
    QString page, caption, progress, none, list;
};
FilteredList filteredList(QWidget* tab, const FilteredListKeys& keys, std::function<void()> refresh);

// The chips again: the first (no status) under allKey, then one per status; the one of the
// filter selected. Choosing one, the selected one too, calls choose.
struct StatusChips {
    QString keyPrefix;
    QString allKey;
    QString allLabel;
    QList<std::pair<QString, QString>> statuses; // status, label
};
void showChips(QHBoxLayout* row, const StatusChips& chips, const std::optional<QString>& filter,
               const std::function<void(const std::optional<QString>&)>& choose);

} // namespace integrations
