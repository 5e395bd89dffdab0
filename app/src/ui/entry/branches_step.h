#pragma once
// The wizard's branches step: the network's branches, and one form that adds a branch (city,
// name, address, one pair of hours) or changes one of them.

#include "ui/app_screen.h"
#include "ui/entry/onboarding_screen.h"

#include <optional>
#include <utility>

class QLineEdit;
class QVBoxLayout;
class TabroButton;
class TabroFormSection;

class BranchesStep : public AppScreen {
    Q_OBJECT
public:
    BranchesStep(BusinessController& controller, OnboardingChanged changed, QWidget* parent = nullptr);

    // Hours as the form takes them: two-digit hours 00 to 23, a colon, two-digit minutes.
    static bool isTime(const QString& text);
    bool busy() const { return _busy; }
    const std::optional<QString>& changing() const { return _changing; }

protected:
    void retranslate() override;
    void apply() override;

private:
    void _save();
    void _edit(const QString& id);
    void _clear();
    void _rebuildList();

    OnboardingChanged _changed;
    QLineEdit* _city;
    QLineEdit* _name;
    QLineEdit* _address;
    QLineEdit* _opens;
    QLineEdit* _closes;
    std::optional<QString> _changing;
    std::pair<QString, QString> _loadedTimes;
    bool _busy = false;
    QStringList _listed;
    TabroFormSection* _list = nullptr;
    QVBoxLayout* _listRows = nullptr;
    QVBoxLayout* _column;
    TabroFormSection* _form;
    TabroButton* _cancel;
    TabroButton* _add;
};
