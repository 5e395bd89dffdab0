#include "ui/common/segment_strip.h"

#include "widgets/components.h"

#include <QVBoxLayout>

namespace {
// The strip scrolls the choice at its own one-line width, from the start of the line.
TabroSegmented* atItsWidth(TabroSegmented* segmented) {
    segmented->resize(segmented->sizeHint());
    return segmented;
}
} // namespace

SegmentStrip::SegmentStrip(TabroSegmented* segmented, QWidget* parent)
    : TabroControl(parent), _segmented(atItsWidth(segmented)), _fade(new TabroScrollFade(segmented, 32, this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_fade);
}

#include "moc_segment_strip.cpp"
