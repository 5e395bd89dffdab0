#pragma once
// The wizard's last step: which parts of the setup are done, counted from the record, and the
// checks that matter before the first order, read from the server once per visit.

#include "state/common/onboarding_api.h"
#include "ui/app_screen.h"

#include <optional>

class QVBoxLayout;
class TabroFormSection;

class SummaryStep : public AppScreen {
    Q_OBJECT
public:
    SummaryStep(BusinessController& controller, Onboarding record, int branchCount,
                QWidget* parent = nullptr);

    // The wizard's newest record and branch count: the parts follow them, the checks stay.
    void setRecord(Onboarding record, int branchCount);
    // Parts not done plus checks that failed; checks without a result, or still loading, add nothing.
    int left() const;
    bool checksLoaded() const { return _checks.has_value(); }

private:
    struct Part {
        QString key;
        QString title;
        bool done;
        QString text;
    };
    std::vector<Part> _parts() const;
    Part _part(const QString& key) const;
    void _rebuild();

    Onboarding _record;
    int _branchCount;
    std::optional<FirstOrderChecks> _checks;
    QVBoxLayout* _column;
    TabroFormSection* _ready = nullptr;
    TabroFormSection* _before = nullptr;
};
