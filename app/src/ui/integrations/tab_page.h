#pragma once
// The frame the integrations tabs share: a page of one column that scrolls, padded as every
// page, and F5 as the desktop's pull-to-refresh.

#include <QString>

#include <functional>

class QProgressBar;
class QVBoxLayout;
class QWidget;

namespace integrations {

QVBoxLayout* columnOf(QWidget* w, int spacing = 12);
// A thin running bar while something loads.
QProgressBar* loadingLine(const QString& key);
// Puts the page into the tab as its scrolling content; refresh runs on F5.
void scrollingTab(QWidget* tab, QWidget* page, const QString& key, std::function<void()> refresh);

} // namespace integrations
