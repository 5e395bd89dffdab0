/*
 * Declares the JSON reader that sample_screen.cpp calls.
 */
#pragma once
#include <QJsonObject>

/* A screen calling this counts as reading by key. */
QString textOf(const QJsonObject& object, QStringView key);
