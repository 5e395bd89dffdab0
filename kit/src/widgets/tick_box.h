#pragma once
// The box a row ticks on its own, painted as the table paints it, for painted lists whose rows
// tick too.

class QPainter;
class QRectF;
class TabroTheme;

// An 18-px box centred in the given box: filled with a check mark when ticked, else outlined.
void tabroPaintTick(QPainter& painter, const QRectF& box, bool ticked, const TabroTheme& theme);
