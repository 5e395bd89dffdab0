#pragma once
// The first-run wizard of a new network: eight steps from its name to what is ready, a side
// list of the steps on wide windows (a step line on narrow ones), forward and back, and a way to
// leave and come back later. Every move saves the step on the server, so the wizard opens again
// where the user stopped.

#include "state/common/onboarding_api.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>

#include <functional>

class PageScope;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class SectionTabs;
class TabroButton;
class TabroStepProgress;
class OnboardingStepList;

// What a step calls after it changed something on the server: the wizard reads its record again.
using OnboardingChanged = std::function<QCoro::Task<void>()>;

class OnboardingScreen : public AppScreen {
    Q_OBJECT
public:
    explicit OnboardingScreen(BusinessController& controller, QWidget* parent = nullptr);

    // The step ids, in their order; the record's step is one of them.
    static const QStringList& stepIds();
    // The step a record opens at: its step, the first for an unknown one, the branches step
    // while the network has no branch.
    static int openingIndex(const Onboarding& record, bool hasBranch);

    int currentIndex() const { return _index; }
    const Onboarding& record() const { return _record; }
    bool busy() const { return _busy; }
    bool wide() const { return _wide; }
    QWidget* stepContent() const { return _content; }

protected:
    void retranslate() override;
    void apply() override;
    void widthChanged(WidthClass now) override;

private:
    QString _title(int index) const;
    // The names of the tabs of a step that has two; none for the others.
    QStringList _tabLabels(int index) const;
    // The tabs of a step, their labels bound as they are made.
    SectionTabs* _boundTabs(int index, SectionTabs* tabs);
    void _go(int target);
    void _finish();
    void _later();
    void _showStep();
    void _layOutFooter();
    QWidget* _makeStep(int index);
    QWidget* _makeNetworkForm();

    Onboarding _record;
    int _index = 0;
    QString _name;
    QString _nameKk;
    QString _zone = QStringLiteral("Asia/Almaty");
    bool _busy = false;
    bool _wide = true;
    std::optional<QString> _zonesBranch;

    OnboardingStepList* _stepList;
    QWidget* _narrowHead;
    QLabel* _stepLine;
    QLabel* _stepTitle;
    TabroStepProgress* _progress;
    QWidget* _page;
    QVBoxLayout* _pageLayout;
    PageScope* _scope;
    QWidget* _content = nullptr;
    QWidget* _footer;
    QGridLayout* _footerLayout;
    TabroButton* _next;
    TabroButton* _back;
    TabroButton* _laterButton;
};
