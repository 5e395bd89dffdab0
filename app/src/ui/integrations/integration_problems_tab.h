#pragma once
// The problems centre: the messages the server sends to aggregators and partners with their
// delivery state, filtered by status; a failed or given-up one can be retried or closed.

#include "state/settings/integrations_api.h"
#include "ui/app_screen.h"

#include <optional>

class IntegrationCardList;
class QHBoxLayout;
class QLabel;
class QProgressBar;
struct IntegrationCard;

class IntegrationProblemsTab : public AppScreen {
    Q_OBJECT
public:
    explicit IntegrationProblemsTab(BusinessController& controller, QWidget* parent = nullptr);

    const std::optional<IntegrationEvents>& answer() const { return _answer; }
    const std::optional<QString>& filter() const { return _filter; }
    IntegrationCardList* list() const { return _list; }

    void _load();
    QString _title(const IntegrationEvent& event) const;
    QString _subtitle(const IntegrationEvent& event) const;
    void _dismiss(const IntegrationEvent& event);
    void _retry(const IntegrationEvent& event);
    void setFilter(const std::optional<QString>& status);

protected:
    void apply() override;
    void retranslate() override;
    void firstShow() override;

private:
    // manage: the user's right to retry and close, read once per list shown.
    IntegrationCard _card(const IntegrationEvent& event, bool manage) const;
    void _showChips();
    void _showEvents();
    void _details(const QString& lastError);

    std::optional<IntegrationEvents> _answer;
    std::optional<QString> _filter;
    // What the cards were last laid out from: a call's start or end changes only their presses.
    LazyRecords<IntegrationEvent> _shown;
    bool _shownManage = false;
    bool _shownFresh = false;

    QHBoxLayout* _chips;
    QLabel* _counts;
    QProgressBar* _progress;
    QLabel* _none;
    IntegrationCardList* _list;
};
