#pragma once
// A segmented choice that keeps its one line on a narrow page: it scrolls sideways in the kit's
// fading strip instead of wrapping, and stands at the start of its line.

#include "widgets/kit_control.h"
#include "widgets/screen_parts.h"

class TabroScrollFade;

class SegmentStrip : public TabroControl {
    Q_OBJECT
public:
    explicit SegmentStrip(TabroSegmented* segmented, QWidget* parent = nullptr);
    TabroSegmented* segmented() const { return _segmented; }
    TabroScrollFade* fade() const { return _fade; }

private:
    TabroSegmented* _segmented;
    TabroScrollFade* _fade;
};
