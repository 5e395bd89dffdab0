#pragma once
// Which food score earns a guest the offer to review the branch on the map services, and the
// links of the network's and each branch's map cards. Only "crm.manage" changes them.

#include "state/guests/rating_records.h"
#include "ui/app_screen.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

class LabeledField;
class PageLoading;
class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class TabroButton;
class TabroPanel;
class TabroSegmented;

// A link as it is saved: trimmed, none when nothing is left.
std::optional<QString> inviteLink(const QString& typed);
// A link a guest may be sent to: an absolute http or https address with a host.
bool inviteLinkValid(const std::optional<QString>& link);

class ReviewInviteTab : public AppScreen {
    Q_OBJECT
public:
    explicit ReviewInviteTab(BusinessController& controller, QWidget* parent = nullptr);

    const std::optional<ReviewInviteSettings>& settings() const { return _settings; }
    int minFood() const { return _minFood; }
    void save();

protected:
    void retranslate() override;
    void restyle() override;
    void apply() override;

private:
    struct Pair {
        QString restaurantId;
        QWidget* block;
        QLabel* heading;
        QLineEdit* gis;
        QLineEdit* google;
    };
    void _load();
    void _fillFrom(const ReviewInviteSettings& settings);
    QLineEdit* _linkField(const QString& key);
    bool _canManage() const;
    std::optional<ReviewInviteSettings> _body();

    std::optional<ReviewInviteSettings> _settings;
    int _minFood = 5;
    std::vector<Pair> _branches;

    TabroLabelStyles _styles;
    QStackedWidget* _stack = nullptr;
    PageLoading* _loading = nullptr;
    TabroSegmented* _score = nullptr;
    QLineEdit* _networkGis = nullptr;
    QLineEdit* _networkGoogle = nullptr;
    QVBoxLayout* _branchColumn = nullptr;
    TabroButton* _save = nullptr;
    QLabel* _error = nullptr;
};
