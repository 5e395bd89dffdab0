/*
 * Puts the ratings tabs together by the user's rights and the current branch. _build picks the
 * tabs, filling _shown and the pages in step, and wraps them in SectionTabs; it runs at
 * construction and again when the branch's id is no longer the one built for. _labels names the
 * tabs from _shown, for a build and for a change of language.
 */
#include "ui/ratings/ratings_section.h"

#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "ui/common/bound_texts.h"
#include "ui/common/section_tabs.h"
#include "ui/ratings/delivery_heatmap_tab.h"
#include "ui/ratings/ratings_tab.h"
#include "ui/ratings/review_cases_tab.h"
#include "ui/ratings/review_invite_tab.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

RatingsSection::RatingsSection(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"ratingsSection"_s);
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
    // Has to come before the first _build, which passes the case on to its tab.
    if (RightsTable::listsFor(controller, u"ratings"_s, u"ratings"_s))
        _focusCase = controller.takeFocus(u"review_case"_s);
    _build();
    // Another branch: every tab starts afresh for it.
    connect(&controller, &BusinessController::changed, this, [this] {
        const std::optional<Branch>& branch = this->controller().currentBranch();
        const std::optional<QString> id = branch ? std::optional(branch->id) : std::nullopt;
        // Changes that leave the branch's id alone keep the tabs and what is open in them. Going
        // from a branch to none counts as a change.
        if (id != _builtFor)
            _build();
    });
}

QStringList RatingsSection::_labels() const {
    const Strings& strings = Strings::of(this);
    QStringList labels;
    // The last case takes whatever name is left, here "invite", so a new tab needs a case of its
    // own.
    for (const QString& tab : _shown) {
        if (tab == u"ratings")
            labels.append(strings.sectionName(u"ratings"_s));
        else if (tab == u"cases")
            labels.append(strings.bonus().inWork());
        else if (tab == u"map")
            labels.append(strings.settings().deliveryMap());
        else
            labels.append(strings.settings().mapReviews());
    }
    return labels;
}

void RatingsSection::_build() {
    BusinessController& c = controller();
    const std::optional<Branch>& branch = c.currentBranch();
    _builtFor = branch ? std::optional(branch->id) : std::nullopt;
    // Deleting the old tabs also takes them out of the layout.
    delete _tabs;
    _tabs = nullptr;
    _shown.clear();
    // Grows in step with _shown, since labels and the initial index go by position.
    std::vector<QWidget*> pages;
    // Each tab's rights stand in the one table of rights.
    const auto listed = [&c](const QString& tab) { return RightsTable::listsFor(c, u"ratings"_s, tab); };
    if (listed(u"ratings"_s)) {
        _shown.append(u"ratings"_s);
        pages.push_back(new RatingsTab(c));
    }
    if (listed(u"cases"_s)) {
        _shown.append(u"cases"_s);
        pages.push_back(new ReviewCasesTab(c, _focusCase));
    }
    // The heatmap is drawn for a branch, so the right alone isn't enough.
    if (listed(u"map"_s) && branch) {
        _shown.append(u"map"_s);
        pages.push_back(new DeliveryHeatmapTab(c));
    }
    if (listed(u"invite"_s)) {
        _shown.append(u"invite"_s);
        pages.push_back(new ReviewInviteTab(c));
    }
    const QStringList labels = _labels();
    std::vector<SectionTab> tabs;
    for (size_t i = 0; i < pages.size(); ++i)
        tabs.push_back({.label = labels[int(i)], .page = pages[i]});
    // The case asked for opens its tab the first time only.
    const bool toCase = _focusCase && _shown.contains(u"cases"_s);
    _tabs = new SectionTabs({.tabs = std::move(tabs),
                             .initialIndex = toCase ? int(_shown.indexOf(u"cases"_s)) : 0,
                             .key = u"ratingsTabs"_s},
                            this);
    // Cleared so that a rebuild for another branch doesn't ask for the case again.
    _focusCase.reset();
    SectionTabs* made = _tabs;
    // The function holds this build's widget, as _tabs points to another one after the next build.
    boundTexts(this).bind(made, [this, made](const Strings&) { made->setLabels(_labels()); });
    _layout->addWidget(_tabs);
}

#include "moc_ratings_section.cpp"
