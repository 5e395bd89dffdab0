#pragma once
// The branch section: the branch's separately allowed pages as one tabbed section that opens
// at the page the central state asked for.

#include "widgets/kit_control.h"

#include <functional>
#include <vector>

class BusinessController;
class SectionTabs;
class Strings;

struct MergedPage {
    QString id;
    // Read from the catalogue again when the language changes.
    std::function<QString(const Strings&)> label;
    std::function<QWidget*()> page;
};

class MergedSection : public TabroControl {
    Q_OBJECT
public:
    MergedSection(BusinessController& controller, std::vector<MergedPage> pages,
                  QString tabKey = QStringLiteral("branchTabs"), QWidget* parent = nullptr);
    // The page asked for when the section was built, taken once.
    const std::optional<QString>& initialPage() const { return _initial; }

private:
    std::optional<QString> _initial;
};
