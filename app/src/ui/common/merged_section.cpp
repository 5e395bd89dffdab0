/*
 * Puts several pages into one section, with tabs when there is more than one. The constructor
 * takes the requested page id from the controller, turns each MergedPage into a tab, and picks the
 * starting tab by that id. The tab labels are bound to the language and set again when it changes.
 */
#include "ui/common/merged_section.h"

#include "ui/common/bound_texts.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "ui/common/page.h"
#include "ui/common/section_tabs.h"

#include <QVBoxLayout>

MergedSection::MergedSection(BusinessController& controller, std::vector<MergedPage> pages, QString tabKey,
                             QWidget* parent)
    : TabroControl(parent) {
    // Taken before the single-page return, so initialPage reports it in that case too.
    _initial = controller.takeTab();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (pages.size() == 1) {
        layout->addWidget(pages.front().page());
        return;
    }
    const Strings& strings = Strings::of(this);
    SectionTabs::Params params{
        .tabs = {}, .initialIndex = 0, .swipe = false, .openAtOnce = false, .key = tabKey};
    for (size_t i = 0; i < pages.size(); ++i) {
        params.tabs.push_back({pages[i].label(strings), new TabPage(pages[i].page)});
        // An id that matches no page leaves the first tab open.
        if (_initial && pages[i].id == *_initial)
            params.initialIndex = int(i);
    }
    auto* tabs = new SectionTabs(std::move(params), this);
    layout->addWidget(tabs);
    // The binding outlives the constructor's pages, so it gets its own copies of the label
    // functions.
    std::vector<std::function<QString(const Strings&)>> labels;
    for (const MergedPage& page : pages)
        labels.push_back(page.label);
    boundTexts(this).bind(tabs, [tabs, labels = std::move(labels)](const Strings& s) {
        QStringList words;
        for (const auto& label : labels)
            words << label(s);
        tabs->setLabels(words);
    });
}

#include "moc_merged_section.cpp"
