#include "ui/reports/drawn_report.h"

void DrawnReport::drawBodyAfresh() {
    _parts.draw([this] { drawBody(); });
}

void DrawnReport::retranslate() {
    _reword();
}

void DrawnReport::restyle() {
    _reword();
}

void DrawnReport::_reword() {
    rewordAround();
    // Nothing drawn (no answer yet, a failure): nothing to word. The same answer at the same
    // width draws the same parts, so every part is found.
    _parts.retext([this] { drawBody(); });
}

#include "moc_drawn_report.cpp"
