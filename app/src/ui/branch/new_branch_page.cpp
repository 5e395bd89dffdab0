#include "ui/branch/new_branch_page.h"

#include "i18n/strings.h"
#include "ui/common/form_helpers.h"
#include "ui/common/stand_in_page.h"
#include "widgets/screen_parts.h"

#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

NewBranchPage::NewBranchPage(BusinessController& controller, Done done, QWidget* parent)
    : AppScreen(controller, parent), _done(std::move(done)) {
    setObjectName(u"newBranchPage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString title = Strings::of(this).branches().newBranch();
    auto* back =
        new TabroRoundButton(TabroRoundButton::Glyph::back, Strings::of(this).settings().back(), [this] {
            // The section swaps this page out from the call: it goes once the event loop is back.
            QTimer::singleShot(0, this, [this] {
                if (_done)
                    _done(std::nullopt);
            });
        });
    back->setObjectName(u"newBranchBack"_s);
    layout->addWidget(new TitledBar(title, {}, back, u"newBranchTitle"_s));
    layout->addWidget(new StandInPage(title), 1);
    retranslate();
    apply();
}
