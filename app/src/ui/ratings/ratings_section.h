#pragma once
// The section "ratings": the guests' ratings, the review cases, the delivery heat map of the
// current branch and the invitations to review on the map services, each under its right.
// Its tabs are made again for another branch.

#include "ui/app_screen.h"

#include <QString>

#include <optional>

class QVBoxLayout;
class SectionTabs;

class RatingsSection : public AppScreen {
    Q_OBJECT
public:
    explicit RatingsSection(BusinessController& controller, QWidget* parent = nullptr);
    SectionTabs* tabs() const { return _tabs; }
    // The review case the section was opened for, once.
    const std::optional<QString>& focusCase() const { return _focusCase; }

private:
    void _build();
    QStringList _labels() const;

    QVBoxLayout* _layout = nullptr;
    SectionTabs* _tabs = nullptr;
    std::optional<QString> _focusCase;
    std::optional<QString> _builtFor;
    QStringList _shown;
};
