#include "ui/common/merged_section.h"

#include "state/business_controller.h"
#include "ui/common/page.h"
#include "ui/common/section_tabs.h"

#include <QVBoxLayout>

MergedSection::MergedSection(BusinessController& controller, std::vector<MergedPage> pages, QString tabKey,
                             QWidget* parent)
    : QWidget(parent) {
    _initial = controller.takeTab();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (pages.size() == 1) {
        layout->addWidget(pages.front().page());
        return;
    }
    SectionTabs::Params params{
        .tabs = {}, .initialIndex = 0, .swipe = false, .openAtOnce = false, .key = tabKey};
    for (size_t i = 0; i < pages.size(); ++i) {
        params.tabs.push_back({pages[i].label, new TabPage(pages[i].page)});
        if (_initial && pages[i].id == *_initial)
            params.initialIndex = int(i);
    }
    layout->addWidget(new SectionTabs(std::move(params), this));
}
