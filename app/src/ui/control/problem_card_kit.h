#pragma once
// The small pieces the problem card's parts are built of: its labels, columns, wrapping rows and
// tinted boxes.

#include "theme/tabro_theme.h"

#include <QList>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace problem_kit {

QLabel* label(const QString& text, double size = 14, int weight = 400, bool muted = false);
QWidget* column(const QList<QWidget*>& parts, int spacing = 8);
QWidget* wrapRow(const QList<QWidget*>& parts, int gap = 8);
// A tinted box: tone background, a border of its colour at half strength, rounded corners.
QFrame* toneBox(const StatusColors& tone, const QString& name);
QFrame* softBox(const QString& name);

} // namespace problem_kit
