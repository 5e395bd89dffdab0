#pragma once
// Checks of a zone's border as drawn: longitude as x and latitude as y, no projection.

#include "state/delivery/zone_records.h"

#include <QList>

#include <QCoro/QCoroTask>

// The most points a border taken from a file may have: a drawn zone has hundreds, an official
// district border a few thousand; far more is a file nobody can edit by hand and the map would
// repaint on every frame.
inline constexpr qsizetype kMaxFileBorderPoints = 50000;

// True when two sides of the closed border that share no vertex cross or touch (an end on the
// other side, overlapping collinear sides). A border of fewer than four points never does.
bool selfCrossing(const QList<GeoPoint>& points);
// The same for each border, on the thread pool: the page's flows await it, so a border of tens
// of thousands of points never holds the window up.
QCoro::Task<QList<bool>> selfCrossingOffThread(QList<QList<GeoPoint>> borders);
