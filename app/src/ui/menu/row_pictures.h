#pragma once
// Pictures that many rows of the menu list share (channel marks, stop buttons, chips): drawn
// once per look into a pixmap and then only copied, on painted rows and row widgets alike.

#include <QRect>
#include <QString>

#include <functional>

class QPainter;
class QRectF;
class QWidget;
class TabroTheme;

// The colours a theme paints the pictures in, as a part of their keys.
QString menuThemeStamp(const TabroTheme& theme);
// Draws the picture of that key at rect, painted into a kept pixmap the first time; the widget
// gives the pixel ratio.
void menuCachedPicture(QPainter& p, const QRect& rect, const QString& key, const QWidget* widget,
                       const std::function<void(QPainter&, const QRectF&)>& paint);
