#pragma once
// The new-branch page of the branch section: the name, city, address and kitchen mode, the
// branch to copy from with the parts and people to copy, a summary of what the new branch will
// hold, and the one creation request, whose every attempt from this page carries the same key.

#include "state/common/city_records.h"
#include "state/settings/branches_api.h"
#include "ui/app_screen.h"
#include "ui/common/bound_texts.h"
#include "widgets/controls.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class CardLeaveGuard;
class NewBranchCopySection;
class QCompleter;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;
class QStringListModel;
class QVBoxLayout;
class TabroButton;
class TabroCallout;
class TabroCard;
class TabroSegmented;

struct NewBranchPoint {
    double lat = 0;
    double lng = 0;
};

// What the page holds while it is open; nothing of it reaches the server before Create.
struct NewBranchPageState {
    QString name;
    QString city;
    QString address;
    std::optional<NewBranchPoint> point;
    QString kitchenMode = QStringLiteral("KDS");
    std::optional<QString> copySource;
    // The parts in the order the form offers them.
    std::vector<std::pair<QString, bool>> copy{
        {QStringLiteral("menu"), true},     {QStringLiteral("warehouses"), true},
        {QStringLiteral("stations"), true}, {QStringLiteral("hours"), true},
        {QStringLiteral("payments"), true}, {QStringLiteral("staff"), false}};
    std::optional<BranchCopyPreview> preview;
    QSet<QString> chosenPeople;
    QList<City> cities;
    std::optional<QString> nameError;
    std::optional<QString> cityError;
    std::optional<QString> modeError;
    std::optional<QString> saveError;
    QString operationKey;

    bool part(const QString& name) const;
    void setPart(const QString& name, bool on);
};

class NewBranchPage : public AppScreen {
    Q_OBJECT
public:
    // done: the new branch's id, or none when the user went back.
    using Done = std::function<void(std::optional<QString> branchId)>;
    NewBranchPage(BusinessController& controller, Done done, QWidget* parent = nullptr);
    ~NewBranchPage() override;

    const NewBranchPageState& state() const { return _state; }
    bool wideLayout() const { return _wide; }

    // The name trimmed, lower-cased, with the Kazakh and "ё" letters folded to their plain ones.
    static QString plainName(const QString& name);
    // The city name the typed one most likely means (one or two edits away), or none.
    static std::optional<QString> similarCity(const QString& typed, const QStringList& names);
    // The optimal string alignment distance on 16-bit code units.
    static int _distance(const QString& a, const QString& b);
    // A person's "employeeId", else its "userId".

protected:
    void retranslate() override;
    void restyle() override;
    void apply() override;
    void widthChanged(WidthClass now) override;
    void firstShow() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Field {
        QWidget* box = nullptr;
        QLineEdit* edit = nullptr;
        QLabel* error = nullptr;
        QLabel* help = nullptr;
    };
    Field _makeField(const QString& key, int maxLength, TextOf caption);
    QWidget* _form();
    QWidget* _summaryCard();
    QWidget* _footer();
    void _arrange(bool wide);
    void _fitSummary();

    void _open();
    void _loadPreview();
    void _chooseSource(const std::optional<QString>& source);
    QList<BranchCopyPerson> _people() const;
    bool _cityIsNew() const;
    std::optional<QString> _branchOfCity() const;
    QStringList _cityNames() const;
    std::optional<QString> _suggestion() const;
    void _cityEdited(const QString& text);
    void _cityChosen(const QString& text);
    void _addressEdited(const QString& text);
    void _hintChosen(int row);
    void _showHints(const QList<AddressHint>& hints);

    QString _summaryLine() const;
    BranchCopy _branch() const;
    bool _dirty() const;
    void _create();
    void _refused(std::exception_ptr failure);
    void _cancel();
    void _finish(std::optional<QString> branchId);

    Done _done;
    NewBranchPageState _state;
    QList<AddressHint> _hints;
    bool _wide = false;
    bool _arranged = false;
    // Style and language changes may reach the page before its widgets are made.
    bool _built = false;

    QStackedWidget* _head;
    QStackedWidget* _frames;
    QWidget* _widePage;
    QScrollArea* _wideScroll;
    QVBoxLayout* _wideFooterSlot;
    QVBoxLayout* _wideSummarySlot;
    QWidget* _narrowPage;
    QScrollArea* _narrowScroll;
    QVBoxLayout* _narrowFormSlot;
    QVBoxLayout* _narrowSummarySlot;
    QVBoxLayout* _narrowFooterSlot;
    std::vector<QWidget*> _relaid;

    QWidget* _formBox;
    Field _name;
    Field _city;
    Field _address;
    TabroButton* _citySimilar;
    QCompleter* _cityCompleter;
    QStringListModel* _cityModel;
    QCompleter* _addressCompleter;
    QStringListModel* _hintModel;
    TabroSegmented* _mode;
    QLabel* _modeHint;
    NewBranchCopySection* _copy;

    QWidget* _summary;
    QLabel* _summaryTitle;
    QLabel* _summaryText;
    TabroCallout* _zoneNote;
    TabroCallout* _screensNote;
    QLabel* _screensText;
    TabroCallout* _recipesNote;
    QLabel* _recipesText;

    QWidget* _footerBox;
    QLabel* _saveError;
    TabroButton* _cancelButton;
    TabroButton* _createButton;
    CardLeaveGuard* _leaveGuard;
};
