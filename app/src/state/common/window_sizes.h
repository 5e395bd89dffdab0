#pragma once
// The sizes the user gave the floating windows, one per kind, as the preferences keep them:
// {kind: [width, height]} in whole pixels.

#include <QHash>
#include <QSizeF>
#include <QString>

// Remembered sizes from their stored text; other shapes are skipped, and a non-number in a pair
// ends the reading with what came before.
QHash<QString, QSizeF> readWindowSizes(const QString& text);
QString writeWindowSizes(const QHash<QString, QSizeF>& sizes);
