#pragma once
// The branch section: the branch's separately allowed pages as one tabbed section that opens
// at the page the central state asked for.

#include <QWidget>

#include <functional>
#include <vector>

class BusinessController;

struct MergedPage {
    QString id;
    QString label;
    std::function<QWidget*()> page;
};

class MergedSection : public QWidget {
    Q_OBJECT
public:
    MergedSection(BusinessController& controller, std::vector<MergedPage> pages,
                  QString tabKey = QStringLiteral("branchTabs"), QWidget* parent = nullptr);
    // The page asked for when the section was built, taken once.
    const std::optional<QString>& initialPage() const { return _initial; }

private:
    std::optional<QString> _initial;
};
